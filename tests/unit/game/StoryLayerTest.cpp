// The story player: first viewing and re-reading, leaving a chapter, a chapter without pages,
// chapter 10's opening, taps held by a staging, and the steps the stagings are made of.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Label.h"
#include "engine/scene/MenuItemImage.h"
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

// The player with its state and its staging steps in reach of the tests.
class StoryProbe : public StoryLayer {
public:
    using StoryLayer::after;
    using StoryLayer::chrLabel;
    using StoryLayer::chrTime;
    using StoryLayer::fadeIn;
    using StoryLayer::footSprite;
    using StoryLayer::isAnm;
    using StoryLayer::isFootDisp;
    using StoryLayer::isTextDisp;
    using StoryLayer::nameLabel;
    using StoryLayer::pageCount;
    using StoryLayer::pageMax;
    using StoryLayer::placeChr;
    using StoryLayer::rainOn;
    using StoryLayer::walkTo;
};

class StoryLayerTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        files.setRoot(NEKONIWA_TEST_DATA "/story");
        files.addSearchPath("layer");
        app.setgIsSound(true);
    }

    // Opens chapter `storyNum` as the running scene, as the play scene or the menu would.
    StoryProbe* open(int storyNum, bool rereading) {
        app.setgStoryNum(storyNum);
        app.setgIsStoryMenu(rereading);
        auto* scene = engine::Node::make<engine::Scene>();
        StoryProbe* layer = engine::Node::make<StoryProbe>();
        scene->addChild(layer);
        Director::instance().replaceScene(scene);
        frames(1);
        return layer;
    }
    static void tap() { spritetest::tap({320, 600}); }
    static bool playSceneRuns() {
        auto* scene = Director::instance().runningScene();
        return scene && !scene->children().empty() &&
               scene->children()[0]->className() == "GameLayer";
    }
    static std::vector<std::string> buttons(engine::Node* layer) {
        std::vector<std::string> out;
        for (engine::Node* menu : layer->children()) {
            for (engine::Node* item : menu->children()) {
                if (auto* b = dynamic_cast<engine::MenuItemImage*>(item))
                    out.push_back(b->picture());
            }
        }
        return out;
    }
    int labelsShown(StoryProbe* layer) {
        int n = 0;
        for (auto& line : layer->chrLabel) {
            for (auto* cell : line) n += cell->isVisible();
        }
        return n;
    }

    AppController app;
};

}  // namespace

TEST_F(StoryLayerTest, OnlyAFirstViewingResetsProgressAndOnlyARereadingOffersSkip) {
    struct Case {
        bool rereading;
        int expAfter;
        bool dispTtlAfter;
        std::vector<std::string> buttons;
    } cases[] = {
        {false, 0, true, {"settei.png"}},
        {true, 7, false, {"skip.png", "settei.png"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rereading ? "re-reading" : "first viewing");
        store.setInt("exp_point", 7);
        store.setBool("disp_ttl", false);
        store.flush();
        StoryProbe* layer = open(3, c.rereading);
        EXPECT_EQ(store.flushed().at("exp_point"), engine::StoredValue(c.expAfter));
        EXPECT_EQ(store.flushed().at("disp_ttl"), engine::StoredValue(c.dispTtlAfter));
        EXPECT_EQ(buttons(layer), c.buttons);
        EXPECT_NE(std::find(audio.calls.begin(), audio.calls.end(), "music play story.mp3 loop=1"),
                  audio.calls.end());
        Director::instance().reset();
    }
}

TEST_F(StoryLayerTest, LeavingByTheLastTapOrBySkipStopsMusicAndRainAndReturnsToPlay) {
    enum class Way { LastTap, Skip };
    struct Case {
        Way way;
        bool rain;
    } cases[] = {
        {Way::LastTap, false}, {Way::LastTap, true}, {Way::Skip, false}, {Way::Skip, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.way == Way::Skip ? "skip" : "last tap") +
                     (c.rain ? ", raining" : ""));
        StoryProbe* layer = open(3, true);
        if (c.rain) layer->rainOn();
        audio.calls.clear();
        if (c.way == Way::Skip) {
            spritetest::tap({640 - 180, 1136 - 50});
        } else {
            for (int i = 0; i < 3; ++i) tap();  // complete page 1, turn, complete page 2
            ASSERT_FALSE(playSceneRuns());
            EXPECT_TRUE(audio.calls.empty());
            tap();
        }
        EXPECT_TRUE(playSceneRuns());
        ASSERT_FALSE(audio.calls.empty());
        EXPECT_EQ(audio.calls[0], "music stop release=1");
        bool rainStopped = std::any_of(audio.calls.begin(), audio.calls.end(), [](auto& call) {
            return call.rfind("effect stop", 0) == 0;
        });
        EXPECT_EQ(rainStopped, c.rain);
        Director::instance().reset();
        audio.calls.clear();
    }
}

TEST_F(StoryLayerTest, AChapterWithoutPagesIsOneLogLineAndEndsAtTheFirstTap) {
    struct Case {
        const char* what;
        const char* folder;  // searched too; the fixture folder tests/data/story/FOLDER
        int storyNum;
    } cases[] = {{"a file that cannot be read", nullptr, 4}, {"an empty array", "empty", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.folder) files.addSearchPath(c.folder);
        std::vector<std::string> logged;
        engine::setLogSink([&](const std::string& line) {
            if (line.rfind("story:", 0) == 0) logged.push_back(line);
        });
        StoryProbe* layer = open(c.storyNum, false);
        engine::setLogSink({});
        EXPECT_EQ(logged.size(), 1u);
        EXPECT_EQ(layer->pageMax, 0);
        EXPECT_EQ(labelsShown(layer), 0);
        EXPECT_TRUE(layer->footSprite->isVisible());
        tap();
        EXPECT_TRUE(playSceneRuns());
    }
}

TEST_F(StoryLayerTest, Chapter10ShowsPage1AfterItsOpeningAndHoldsTapsUntilTheWalkEnds) {
    // Times count from the frame the chapter opened in; a tap is delivered at the start of its
    // frame, before that frame's timed steps.
    StoryProbe* layer = open(10, false);
    frames(149);  // 1.49 s
    EXPECT_EQ(labelsShown(layer), 0);
    EXPECT_EQ(layer->nameLabel->string(), "ネコ");
    EXPECT_FALSE(layer->footSprite->isVisible());
    tap();  // 1.50 s: no text yet, so this tap must not turn the page; then page 1 starts
    EXPECT_EQ(layer->pageCount, 1);
    EXPECT_EQ(labelsShown(layer), 3);
    EXPECT_TRUE(layer->isTextDisp);
    tap();  // a tap during the reveal completes it, even while the opening holds taps
    EXPECT_FALSE(layer->isTextDisp);
    EXPECT_FALSE(layer->footSprite->isVisible());
    frames(48);  // 1.99 s
    tap();       // 2.00 s: the hold ends in this frame, after the tap
    EXPECT_EQ(layer->pageCount, 1);
    frames(6);  // the marker timer notices within 0.05 s
    EXPECT_TRUE(layer->footSprite->isVisible());
    tap();
    EXPECT_EQ(layer->pageCount, 2);
    EXPECT_EQ(layer->nameLabel->string(), "ユイ");
}

TEST_F(StoryLayerTest, WhileAStagingHoldsTapsTheMarkerWaitsAndTapsChangeNothing) {
    StoryProbe* layer = open(3, false);
    layer->isAnm = true;
    tap();  // completes the reveal, but the marker waits
    EXPECT_FALSE(layer->isTextDisp);
    EXPECT_FALSE(layer->footSprite->isVisible());
    frames(20);
    tap();
    EXPECT_EQ(layer->pageCount, 1);
    EXPECT_FALSE(layer->footSprite->isVisible());
    layer->isAnm = false;
    frames(5);
    EXPECT_TRUE(layer->footSprite->isVisible());
    EXPECT_TRUE(layer->isFootDisp);
    tap();
    EXPECT_EQ(layer->pageCount, 2);
}

TEST_F(StoryLayerTest, AStoryNumberWithoutStagingStillShowsEveryPage) {
    StoryProbe* layer = open(11, false);
    tap();
    tap();
    EXPECT_EQ(layer->pageCount, 2);
    EXPECT_EQ(labelsShown(layer), 2);
    EXPECT_EQ(layer->chrLabel[0][1]->string(), "お");
}

TEST_F(StoryLayerTest, TheRevealStepAndStagingWaitsFollowTheStoredSpeed) {
    struct Case {
        int textSpd;
        float step;
        int framesFor10Steps;
    } cases[] = {{1, 0.2f, 200}, {2, 0.15f, 150}, {3, 0.1f, 100}, {0, 0.1f, 100}, {-1, 0.1f, 100}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.textSpd);
        store.setInt("text_spd", c.textSpd);
        StoryProbe* layer = open(3, false);
        EXPECT_FLOAT_EQ(layer->getSpeed(), c.step);
        int fired = -1, frame = 0;
        layer->after(layer->chrTime(10), [&] { fired = frame; });
        for (frame = 1; frame <= 300 && fired < 0; ++frame) frames(1);
        EXPECT_EQ(fired, c.framesFor10Steps);
        Director::instance().reset();
    }
}

TEST_F(StoryLayerTest, FadeInAndWalkEndOnTimeAndCallTheirCompletionOnce) {
    StoryProbe* layer = open(3, false);
    engine::Sprite* prop = engine::Node::make<engine::Sprite>("item6.png");
    layer->addChild(prop, 4);
    prop->setVisible(false);
    int faded = 0;
    layer->fadeIn(prop, 0.8, [&] { ++faded; });
    EXPECT_TRUE(prop->isVisible());
    EXPECT_EQ(prop->opacity(), 0);
    frames(79);
    EXPECT_LT(prop->opacity(), 255);
    EXPECT_EQ(faded, 0);
    frames(1);
    EXPECT_EQ(prop->opacity(), 255);
    EXPECT_EQ(faded, 1);

    AnmSprite* walker = layer->placeChr("c_cat1_1.png", 760, 420, 2);
    int arrived = 0;
    layer->walkTo(walker, "c_cat1_", {500, 420}, 1.2, [&] { ++arrived; });
    std::vector<std::string> pictures = spritetest::pictureChanges(walker, 120);
    // Frame 1 shows at the start and again at the first tick (0.3 s), then the frames alternate.
    EXPECT_EQ(pictures,
              (std::vector<std::string>{"60:c_cat1_2.png", "90:c_cat1_1.png", "120:c_cat1_2.png"}));
    EXPECT_EQ(walker->position(), (engine::Vec2{500, 420}));
    EXPECT_EQ(arrived, 1);
    frames(100);
    EXPECT_EQ(arrived, 1);
}

// Two taps can arrive in one frame, before the scene change takes effect. Each play scene
// built on the way shows the greeting once and clears its flag, so building two would leave the
// play scene that runs without its greeting.
TEST_F(StoryLayerTest, TwoTapsInOneFrameOnTheLastPageBuildOnePlayScene) {
    using Phase = engine::InputDispatcher::Phase;
    open(3, false);
    for (int i = 0; i < 3; ++i) tap();  // complete page 1, turn, complete page 2
    auto& in = Director::instance().input();
    for (int i = 0; i < 2; ++i) {
        in.queueTouch(Phase::Began, {320, 600});
        in.queueTouch(Phase::Ended, {320, 600});
    }
    frames(1);
    ASSERT_TRUE(playSceneRuns());
    engine::Node* field = Director::instance().runningScene()->children()[0];
    bool greeting = std::any_of(field->children().begin(), field->children().end(),
                                [](engine::Node* n) { return n->className() == "DialogLayer"; });
    EXPECT_TRUE(greeting);
    EXPECT_EQ(std::count(audio.calls.begin(), audio.calls.end(), "music stop release=1"), 1);
}
