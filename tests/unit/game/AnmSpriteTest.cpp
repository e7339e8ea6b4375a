// The frame-animated sprite, tick by tick on 0.01 s frames.
#include "game/sprites/AnmSprite.h"

#include <gtest/gtest.h>

#include <functional>

#include "support/SpriteTestSupport.h"

using namespace engine;
using enginetest::frames;
using spritetest::pictureChanges;
using Changes = std::vector<std::string>;

namespace {

// Steps an animated sprite frame by frame and checks at which frame its picture or opacity
// changes. The fixture puts one sprite in a running scene; pictureChanges then runs a number of
// frames and lists each change as "frame:picture", counted from its own call, so 0.2 s is 20
// frames. The modes (loop, one pass, blink, flash) share one timer, and much of the checking is
// about which start sets that timer afresh, which leaves it running and which may not displace it.
// FinishLog notes the engine frame at which a one-pass run reports its end.
struct FinishLog : AnmSpriteDelegate {
    std::vector<uint64_t> frames;
    void telFinAnm() override { frames.push_back(Director::instance().frameNumber()); }
};

class AnmSpriteTest : public ::testing::Test {
protected:
    // Also called by hand after a Director reset, when a table row needs a new scene and a new
    // sprite.
    void SetUp() override {
        Scene* scene = enginetest::runScene();
        s = Node::make<AnmSprite>("start.png");
        scene->addChild(s);
    }
    void TearDown() override { Director::instance().reset(); }
    AnmSprite* s = nullptr;
};

}  // namespace

TEST_F(AnmSpriteTest, CreationShowsThePictureStill) {
    EXPECT_EQ(s->picture(), "start.png");
    EXPECT_EQ(s->position(), Vec2(0, 0));
    EXPECT_EQ(pictureChanges(s, 500), Changes{});
}

TEST_F(AnmSpriteTest, ALoopShowsFrameOneForTwoIntervalsAtTheStartOnly) {
    s->startAnm(3, 0.2f, "x");
    EXPECT_EQ(s->picture(), "x1.png");
    // An interval of 0.2 s ticks every 20 frames. The tick at 20 shows frame 1 again, which is no
    // change, so x2 comes at 40, x3 at 60 and x1 again at 80, one interval apart from then on.
    EXPECT_EQ(pictureChanges(s, 130),
              (Changes{"40:x2.png", "60:x3.png", "80:x1.png", "100:x2.png", "120:x3.png"}));
}

TEST_F(AnmSpriteTest, AOnePassStopsOnItsLastFrameAndTellsOnce) {
    FinishLog log;
    s->setDelegate(&log);
    // Taken before the start, because the log holds absolute engine frame numbers while
    // pictureChanges counts from its own call.
    uint64_t start = Director::instance().frameNumber();
    s->startAnmOnce(3, 0.1f, "x");
    EXPECT_EQ(s->picture(), "x1.png");
    EXPECT_EQ(pictureChanges(s, 300), (Changes{"20:x2.png", "30:x3.png"}));
    // Ticks at 10, 20 and 30 show x1, x2 and x3. The fourth, at 40, finds no frame left, stops and
    // tells the delegate, so the last picture has stood for a full interval by then.
    EXPECT_EQ(log.frames, std::vector<uint64_t>{start + 40});
}

TEST_F(AnmSpriteTest, AOnePassWithoutADelegateJustStops) {
    s->startAnmOnce(2, 0.1f, "x");
    EXPECT_EQ(pictureChanges(s, 100), Changes{"20:x2.png"});
}

TEST_F(AnmSpriteTest, ARestartCountsItsIntervalAfreshAndNeverDoublesTheTimer) {
    struct Case {
        const char* name;
        std::function<void(AnmSprite*)> first, second;
        // The gap is no whole number of the first run's intervals, so a timer that kept its old
        // count, or a second one beside it, would change the picture at other frames than those
        // listed. In the "blink" row a kept count would shut the eyes at 150 instead of 300.
        int gap;  // frames between the two starts
        int run;  // frames watched after the second
        Changes expected;
    } cases[] = {
        {"loop",
         [](AnmSprite* a) { a->startAnm(2, 0.1f, "x"); },
         [](AnmSprite* a) { a->startAnm(2, 0.1f, "y"); },
         5,
         50,
         {"20:y2.png", "30:y1.png", "40:y2.png", "50:y1.png"}},
        {"once",
         [](AnmSprite* a) { a->startAnmOnce(2, 0.1f, "x"); },
         [](AnmSprite* a) { a->startAnmOnce(2, 0.1f, "y"); },
         5,
         100,
         {"20:y2.png"}},
        {"blink",
         [](AnmSprite* a) { a->startAnmMabataki("x"); },
         [](AnmSprite* a) { a->startAnmMabataki("y"); },
         150,
         350,
         {"300:y2.png", "350:y1.png"}},
        {"loop, then blink",
         [](AnmSprite* a) { a->startAnm(2, 0.3f, "x"); },
         [](AnmSprite* a) { a->startAnmMabataki("y"); },
         25,
         350,
         {"300:y2.png", "350:y1.png"}},
    };
    for (auto& c : cases) {
        c.first(s);
        frames(c.gap);
        c.second(s);
        EXPECT_EQ(pictureChanges(s, c.run), c.expected) << c.name;
        // Starts the next row on a new scene and sprite, so no timer of this row carries over.
        Director::instance().reset();
        SetUp();
    }
}

TEST_F(AnmSpriteTest, TheTwoVariantsStepAtTheIntervalAlreadyRunning) {
    s->startAnm(2, 0.1f, "x");
    frames(5);  // ticks come at 5, 15, 25, … frames from here
    // Changes the pictures and leaves the timer alone. Its next tick, 5 frames on, shows y1 again,
    // so y2 follows at 15, y3 at 25 and y1 at 35.
    s->startAnm2(3, "y");
    EXPECT_EQ(s->picture(), "y1.png");
    EXPECT_EQ(pictureChanges(s, 40), (Changes{"15:y2.png", "25:y3.png", "35:y1.png"}));

    FinishLog log;
    s->setDelegate(&log);
    // The 40 frames just watched are four whole intervals, so the next tick is again 5 frames
    // away: z1 at 5, z2 at 15, and the end is told at 25.
    s->startAnmOnce2(2, "z");
    EXPECT_EQ(pictureChanges(s, 100), (Changes{"15:z2.png"}));
    EXPECT_EQ(log.frames.size(), 1u);
}

TEST_F(AnmSpriteTest, WithoutATimerTheVariantsStandStillAndChgImageStepsByHand) {
    s->startAnm2(3, "x");
    EXPECT_EQ(pictureChanges(s, 100), Changes{});
    std::vector<std::string> shown;
    for (int i = 0; i < 4; ++i) {
        // The first step shows frame 1 rather than frame 2, the same rule that makes a timed loop
        // hold its first picture for two intervals. After the third picture the count wraps to the
        // first.
        s->chgImage();
        shown.push_back(s->picture());
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"x1.png", "x2.png", "x3.png", "x1.png"}));
}

TEST_F(AnmSpriteTest, BlinkingIsThreeSecondsOpenAndHalfASecondShut) {
    s->startAnmMabataki("cat1_");
    EXPECT_EQ(s->picture(), "cat1_1.png");
    // One cycle is 300 frames open and 50 shut, so the second blink falls at 350 + 300 = 650.
    EXPECT_EQ(pictureChanges(s, 700),
              (Changes{"300:cat1_2.png", "350:cat1_1.png", "650:cat1_2.png", "700:cat1_1.png"}));
}

TEST_F(AnmSpriteTest, ADelayedBlinkStandsStillForTheDelayWhateverRanBefore) {
    struct Case {
        const char* name;
        std::function<void(AnmSprite*)> before;
    } cases[] = {
        {"fresh sprite", [](AnmSprite*) {}},
        {"walking", [](AnmSprite* a) { a->startAnm(2, 0.1f, "w"); }},
        {"blinking", [](AnmSprite* a) { a->startAnmMabataki("b"); }},
    };
    for (auto& c : cases) {
        c.before(s);
        // Stops the earlier animation in the middle of an interval, so a count left over from it
        // would shift the frames expected below.
        frames(15);
        s->startAnmMabataki2("cat1_", 2.0f);
        EXPECT_EQ(s->picture(), "cat1_1.png") << c.name;
        // The 2 s delay is added to the usual 3 s with open eyes: 200 + 300 = 500, and the eyes
        // open again at 550.
        EXPECT_EQ(pictureChanges(s, 560), (Changes{"500:cat1_2.png", "550:cat1_1.png"})) << c.name;
        Director::instance().reset();
        SetUp();
    }
}

TEST_F(AnmSpriteTest, AStillPictureEndsBlinkingAndFrameLoops) {
    struct Case {
        const char* name;
        std::function<void(AnmSprite*)> start;
    } cases[] = {
        {"blink", [](AnmSprite* a) { a->startAnmMabataki("cat1_"); }},
        {"loop", [](AnmSprite* a) { a->startAnm(2, 0.1f, "w"); }},
    };
    for (auto& c : cases) {
        c.start(s);
        // The blink is still 200 frames away from shutting its eyes here, well inside the 1000
        // frames watched next. There is no reset between the rows, so the loop also starts on a
        // sprite that has just been stopped.
        frames(100);
        s->chgImgNoAnm("still.png");
        EXPECT_EQ(pictureChanges(s, 1000), Changes{}) << c.name;
        EXPECT_EQ(s->picture(), "still.png") << c.name;
    }
}

TEST_F(AnmSpriteTest, FlashingStartingHiddenFadesInAfterOneSecondAndOutAfterTwo) {
    s->startFlash(true);
    EXPECT_EQ(s->opacity(), 0);
    struct Sample {
        int frame;
        // A fade starts each second and takes half a second. From hidden it fades in during 100 to
        // 150 and out during 200 to 250, and so repeats every 200 frames: 1050 matches 250, and
        // 1150 matches 350.
        int opacity;
    } samples[] = {{100, 0},   {150, 255}, {200, 255}, {250, 0},   {300, 0},
                   {350, 255}, {1050, 0},  {1100, 0},  {1150, 255}};
    int at = 0;
    for (auto sample : samples) {
        // Sample frames are counted from the start of the flash, so only the distance from the
        // previous sample is run.
        frames(sample.frame - at);
        at = sample.frame;
        EXPECT_EQ(s->opacity(), sample.opacity) << "frame " << sample.frame;
    }
    frames(75);  // half way through the fade-out that starts at 12 s
    EXPECT_GT(s->opacity(), 0);
    EXPECT_LT(s->opacity(), 255);
}

TEST_F(AnmSpriteTest, FlashingStartingVisibleFadesOutFirst) {
    s->startFlash(false);
    EXPECT_EQ(s->opacity(), 255);
    frames(150);
    EXPECT_EQ(s->opacity(), 0);
    frames(100);
    EXPECT_EQ(s->opacity(), 255);
}

TEST_F(AnmSpriteTest, FlashingOutlastsLaterStartsWhichOnlyChangeItsInterval) {
    s->startFlash(false);
    s->startAnmMabataki("b");  // blinking may not take over either
    // The flash keeps the timer, and this start only shortens its interval from 1 s to 0.5 s. The
    // fade-out then runs from 50 to 100 and the fade-in from 100 to 150, while the picture stays
    // on x1 because no tick reaches the loop.
    s->startAnm(2, 0.5f, "x");
    EXPECT_EQ(s->picture(), "x1.png");
    frames(100);  // faded out by 1.0 s: a 0.5 s interval
    EXPECT_EQ(s->opacity(), 0);
    EXPECT_EQ(pictureChanges(s, 50), Changes{});
    EXPECT_EQ(s->opacity(), 255);
}
