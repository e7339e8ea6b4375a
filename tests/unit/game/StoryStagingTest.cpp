// The chapter stagings with the game's own pictures and chapter files: chapter 1, which only the
// prologue and the story menu open; the rain's flag and sound; a skip in the middle of a step;
// and whose holds count once the reader has turned the page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "game/app/AppController.h"
#include "game/sprites/AnmSprite.h"
#include "game/story/StoryLayer.h"
#include "support/EngineTestSupport.h"
#include "support/ShellFixture.h"
#include "support/SpriteTestSupport.h"

using engine::Director;
using enginetest::frames;

namespace {

class StagingProbe : public StoryLayer {
public:
    using StoryLayer::after;
    using StoryLayer::chr1;
    using StoryLayer::chr2;
    using StoryLayer::chr3;
    using StoryLayer::chrLabel;
    using StoryLayer::holdTaps;
    using StoryLayer::isAnm;
    using StoryLayer::isRain;
    using StoryLayer::isTextDisp;
    using StoryLayer::item1;
    using StoryLayer::item2;
    using StoryLayer::item3;
    using StoryLayer::item4;
    using StoryLayer::pageCount;
    using StoryLayer::subBg;
};

class StoryStagingTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        files.setRoot(NEKONIWA_RES_DIR);
        store.setBool("fst_play", false);
        store.setInt("text_spd", 3);
        ASSERT_TRUE(app.didFinishLaunching());
        frames(1);
    }

    // Opens chapter `storyNum` as the running scene, as the prologue or the story menu would.
    StagingProbe* open(int storyNum, bool rereading) {
        app.setgStoryNum(storyNum);
        app.setgIsStoryMenu(rereading);
        auto* scene = engine::Node::make<engine::Scene>();
        StagingProbe* layer = engine::Node::make<StagingProbe>();
        scene->addChild(layer);
        Director::instance().replaceScene(scene);
        frames(1);
        return layer;
    }
    static void tap() { spritetest::tap({320, 600}); }
    static void skip() { spritetest::tap({640 - 180, 1136 - 50}); }
    // Completes the page on show if it is still revealing, and turns to the next one.
    static void nextPage(StagingProbe* layer) {
        if (layer->isTextDisp) tap();
        tap();
    }
    static bool playSceneRuns() {
        auto* scene = Director::instance().runningScene();
        return scene && !scene->children().empty() &&
               scene->children()[0]->className() == "GameLayer";
    }
    bool rainEffect(const std::string& call) const {
        for (const auto& c : audio.calls) {
            if (c.rfind(call, 0) == 0) return true;
        }
        return false;
    }

    AppController app;
};

}  // namespace

TEST_F(StoryStagingTest, Chapter1ShowsEachThoughtOnItsPageAndHoldsNoTap) {
    StagingProbe* layer = open(1, false);
    EXPECT_EQ(layer->item1->anchorPoint(), (engine::Vec2{0.5f, 1.0f}));
    // Who is visible once each page's fades are over: the cat, its waiting pose, the tear, the
    // fish, the yarn (after the fish) and the home.
    const std::string expected[] = {"",           "chr1", "chr1",       "chr1", "chr1",
                                    "chr2",       "chr2", "chr2 item1", "chr2", "chr2 item2 item3",
                                    "chr2 item4", "chr2"};
    for (int page = 1; page <= 11; ++page) {
        SCOPED_TRACE(page);
        if (page > 1) {
            nextPage(layer);
            ASSERT_EQ(layer->pageCount, page);
        }
        EXPECT_FALSE(layer->isAnm);
        frames(200);
        std::string shown;
        auto note = [&](engine::Node* n, const char* name) {
            if (n->isVisible() && n->opacity() == 255)
                shown += std::string(shown.empty() ? "" : " ") + name;
        };
        note(layer->chr1, "chr1");
        note(layer->chr2, "chr2");
        note(layer->item1, "item1");
        note(layer->item2, "item2");
        note(layer->item3, "item3");
        note(layer->item4, "item4");
        EXPECT_EQ(shown, expected[page]);
    }
    EXPECT_EQ(layer->chr2->picture().rfind("cat5_", 0), 0u);
    nextPage(layer);
    EXPECT_TRUE(playSceneRuns());
}

// Chapter 1 holds no tap, so the reader may leave page 9 before the fish's fade has ended and
// started the yarn's. The yarn's late fade must not bring it back on page 10, where nothing would
// ever hide it again.
TEST_F(StoryStagingTest, Chapter1sYarnLeftBehindOnPage9StaysAwayFromLaterPages) {
    StagingProbe* layer = open(1, false);
    for (int page = 2; page <= 9; ++page) nextPage(layer);
    frames(40);  // the fish is half in
    nextPage(layer);
    ASSERT_EQ(layer->pageCount, 10);
    for (int page = 10; page <= 11; ++page) {
        SCOPED_TRACE(page);
        if (page > 10) nextPage(layer);
        frames(200);
        bool yarnShown = layer->item3->isVisible() && layer->item3->opacity() > 0 &&
                         layer->item3->worldBoundingBox().intersects(
                             {{0, 0}, engine::Director::instance().visibleSize()});
        EXPECT_FALSE(yarnShown);
        EXPECT_FALSE(layer->item2->isVisible());
    }
}

// The same for the other chapters' props that a timed step fades in and a later page hides
// again: a reader quicker than the step must not find the prop back after that page.
TEST_F(StoryStagingTest, APropFadedInLateStaysAwayAfterThePageThatHidesIt) {
    struct Case {
        const char* what;
        int chapter;
        int fadePage;  // the page whose timed step fades the prop in
        int hidePage;  // the page that hides it, reached with taps only
        engine::Sprite* StagingProbe::*prop;
    } cases[] = {
        {"chapter 3, the game's name", 3, 10, 12, &StagingProbe::item2},
        {"chapter 5, the nice home", 5, 12, 14, &StagingProbe::item3},
        {"chapter 7, the hum in the sun", 7, 1, 2, &StagingProbe::item1},
        {"chapter 9, the cat's wonder", 9, 13, 15, &StagingProbe::item2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StagingProbe* layer = open(c.chapter, true);
        for (int page = 2; page <= c.fadePage; ++page) {
            nextPage(layer);
            if (page < c.fadePage) frames(600);  // past the earlier pages' holds
        }
        while (layer->pageCount < c.hidePage) {
            ASSERT_FALSE(layer->isAnm);
            nextPage(layer);
        }
        frames(600);
        engine::Sprite* prop = layer->*c.prop;
        bool shown = prop->isVisible() && prop->opacity() > 0 &&
                     prop->worldBoundingBox().intersects(
                         {{0, 0}, engine::Director::instance().visibleSize()});
        EXPECT_FALSE(shown);
        Director::instance().reset();
    }
}

TEST_F(StoryStagingTest, RainSetsItsFlagWithSoundOnOrOffAndPlaysOnlyWithSoundOn) {
    // Sound off first: stopRainSe stops the last loop ever started, even one of an earlier
    // chapter, so a skip with sound off stops nothing only while no loop has been played.
    for (bool sound : {false, true}) {
        SCOPED_TRACE(sound ? "sound on" : "sound off");
        app.setgIsSound(sound);
        StagingProbe* layer = open(4, true);
        for (int page = 2; page <= 5; ++page) nextPage(layer);
        EXPECT_TRUE(layer->isRain);
        EXPECT_EQ(layer->subBg->picture(), "bg_rain1.png");
        EXPECT_EQ(rainEffect("effect play rain1.mp3 loop=1"), sound);
        audio.calls.clear();
        skip();
        EXPECT_TRUE(playSceneRuns());
        EXPECT_EQ(rainEffect("effect stop"), sound);
        audio.calls.clear();
    }
}

TEST_F(StoryStagingTest, RainStopsOnPage15) {
    StagingProbe* layer = open(4, true);
    for (int page = 2; page <= 14; ++page) {
        nextPage(layer);
        frames(600);  // past the holds of pages 9 and 11
    }
    audio.calls.clear();
    tap();
    EXPECT_EQ(layer->pageCount, 15);
    EXPECT_FALSE(layer->isRain);
    EXPECT_TRUE(rainEffect("effect stop"));
    EXPECT_EQ(layer->subBg->picture(), "background6.png");
}

// The skip replaces the scene at once: the step under way stops where it is, and neither its
// completion nor a pending wait runs later, so the hold, the walker and the text stay as they
// were. The layer is kept alive here only to look at it.
TEST_F(StoryStagingTest, ASkipDuringAStepLeavesNoCompletionRunning) {
    struct Case {
        const char* what;
        int chapter;
        int page;               // the page whose step is under way
        int framesIn;           // frames after the turn (or the opening) when the reader skips
        const char* firstCell;  // the first character on show then ("" for none)
    } cases[] = {
        {"chapter 4, the cat running out into the rain", 4, 9, 150, "ま"},
        {"chapter 3, the boys walking in before the page's text", 3, 5, 150, "ま"},
        {"chapter 10, the dog walking in before page 1", 10, 1, 100, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StagingProbe* layer = open(c.chapter, true);
        for (int page = 2; page <= c.page; ++page) {
            nextPage(layer);
            if (page < c.page) frames(300);  // past the earlier pages' holds
        }
        frames(c.framesIn);
        ASSERT_TRUE(layer->isAnm);
        AnmSprite* walker = c.chapter == 4 ? layer->chr1 : layer->chr2;
        layer->retain();
        skip();
        ASSERT_TRUE(playSceneRuns());
        engine::Vec2 at = walker->position();
        std::string picture = walker->picture();
        frames(1000);
        EXPECT_TRUE(layer->isAnm);
        EXPECT_EQ(walker->position(), at);
        EXPECT_EQ(walker->picture(), picture);
        engine::Label* cell = layer->chrLabel[0][0];
        EXPECT_EQ(cell->isVisible() ? cell->string() : "", c.firstCell);
        layer->release();
    }
}

// A fast reader can leave a page before its delayed step starts. That step still plays, but it
// neither holds the page now on show nor releases that page's own hold.
TEST_F(StoryStagingTest, AStepLeftBehindNeitherHoldsNorReleasesTheNewPage) {
    StagingProbe* layer = open(1, false);
    layer->after(0.5, [layer] { layer->holdTaps(); });
    layer->after(1.0, [layer] { layer->AnmFinCallback(); });
    nextPage(layer);
    frames(60);
    EXPECT_FALSE(layer->isAnm) << "a step of page 1 held page 2";
    layer->holdTaps();
    frames(60);
    EXPECT_TRUE(layer->isAnm) << "a step of page 1 released page 2's hold";
    layer->after(0.5, [layer] { layer->AnmFinCallback(); });
    frames(50);
    EXPECT_FALSE(layer->isAnm) << "page 2's own step did not release it";
}
