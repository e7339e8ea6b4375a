// The stage-9 cat: its own timer, 0.8 s moves, walking frames from the real direction,
// fetching an item, and taps.
#include "game/sprites/S9NecoSprite.h"

#include <gtest/gtest.h>

#include "game/sprites/MyChrSprite.h"
#include "support/SpriteTestSupport.h"

using namespace engine;
using enginetest::frames;
using spritetest::pictureChanges;
using Changes = std::vector<std::string>;

namespace {

struct Reports : S9NecoDelegate {
    int taps = 0;
    std::vector<uint64_t> fetched;  // frame numbers of tellFingetS9
    void tellTapS9() override { ++taps; }
    void tellFingetS9() override { fetched.push_back(Director::instance().frameNumber()); }
};

// There is no play clock here: the cat is driven by its own timer, so running frames is enough to
// carry a move through to its report.
class S9NecoSpriteTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene = enginetest::runScene();
        cat = Node::make<S9NecoSprite>("unused.png");
        cat->setDelegate(&reports);
        scene->addChild(cat, 20);
    }
    void TearDown() override { Director::instance().reset(); }
    uint64_t now() const { return Director::instance().frameNumber(); }

    spritetest::Pictures pictures;
    Scene* scene = nullptr;
    S9NecoSprite* cat = nullptr;
    Reports reports;
};

}  // namespace

TEST_F(S9NecoSpriteTest, CreationShowsTheStandingCatWhateverTheName) {
    EXPECT_EQ(cat->picture(), "cat1_1.png");
    EXPECT_EQ(cat->position(), Vec2(0, 0));
    EXPECT_EQ(cat->getstate(), CMV_STOP);
    // Unlike the player's cat, this one does not blink until startAnmMabataki is called.
    EXPECT_EQ(pictureChanges(cat, 500), Changes{});
}

TEST_F(S9NecoSpriteTest, SetPosPlacesAtOnceWithTheStartScale) {
    cat->setPos(320, 550);
    EXPECT_EQ(cat->position(), Vec2(320, 550));
    EXPECT_NEAR(cat->scaleX(), 1 - 250.0 / 700, 1e-6);
    EXPECT_EQ(cat->scaleX(), cat->scaleY());
}

// The walking frames come from the target's x against the cat's: 200 is left of 320, 400 is right,
// and an equal x counts as right, where the player's cat turns left. The scale on arrival is 1 −
// (y − 380) / 650, so exactly 1 at y = 380.
TEST_F(S9NecoSpriteTest, AMoveTakesPointEightSecondsWithFramesFromItsRealDirection) {
    struct Case {
        int toX, toY;
        const char* frames;
    } cases[] = {{200, 430, "cat_wkl"}, {400, 600, "cat_wkr"}, {320, 380, "cat_wkr"}};
    for (auto c : cases) {
        cat->setPos(320, 550);
        cat->moveAnmXY(c.toX, c.toY);
        std::string prefix = c.frames;
        EXPECT_EQ(cat->picture(), prefix + "1.png") << c.toX;
        // Stops one frame short of the 80 that make 0.8 s, so that the next frame can be seen to
        // be the arrival.
        EXPECT_EQ(pictureChanges(cat, 79), Changes{"60:" + prefix + "2.png"}) << c.toX;
        EXPECT_NE(cat->position(), Vec2(c.toX, c.toY)) << c.toX;
        frames(1);
        EXPECT_EQ(cat->position(), Vec2(c.toX, c.toY)) << c.toX;
        EXPECT_NEAR(cat->scaleX(), 1 - (c.toY - 380) / 650.0, 1e-6) << c.toX;
        EXPECT_EQ(cat->getstate(), CMV_STOP) << c.toX;
    }
    EXPECT_TRUE(reports.fetched.empty());
}

// The side is chosen by dx as for the player's cat, measured to the point 60 left or right of the
// item. From x = 350, 400 + 60 − 350 = 110 is positive, so the stop is 400 − 60 = 340. That lies
// to the left, and the frames follow the walk, not dx.
TEST_F(S9NecoSpriteTest, FetchingAnItemStopsBesideItAndReportsOnArrival) {
    struct Case {
        int catX;
        Vec2 item;
        bool left;
        Vec2 stop;
        const char* frames;
    } cases[] = {
        {320, {200, 400}, true, {260, 450}, "cat_wkl"},   // dx = −180
        {100, {200, 400}, true, {140, 450}, "cat_wkr"},   // dx = 40
        {350, {400, 400}, false, {340, 450}, "cat_wkl"},  // dx = 110, yet the walk goes left
        {600, {400, 400}, false, {460, 450}, "cat_wkl"},  // dx = −140
    };
    for (auto c : cases) {
        reports.fetched.clear();
        cat->setPos(c.catX, 550);
        uint64_t start = now();
        cat->startMoveGet(c.item, c.left);
        EXPECT_EQ(cat->getstate(), CMV_GET_MOVE) << c.catX;
        EXPECT_EQ(cat->picture(), std::string(c.frames) + "1.png") << c.catX;
        frames(80);
        EXPECT_EQ(cat->position(), c.stop) << c.catX;
        EXPECT_EQ(reports.fetched, std::vector<uint64_t>{start + 80}) << c.catX;
        EXPECT_EQ(cat->getstate(), CMV_STOP) << c.catX;
    }
}

// moveAnmXY leaves CMV_GET_MOVE in place, so reaching (500, 500) reports the fetch, 80 frames
// after the second move began. The 200 frames run well past the time the first move was due, which
// must add no report.
TEST_F(S9NecoSpriteTest, AMoveDuringAFetchReplacesItAndReportsOnItsOwnArrival) {
    cat->setPos(320, 550);
    cat->startMoveGet({200, 400}, true);
    frames(40);
    uint64_t start = now();
    cat->moveAnmXY(500, 500);  // the episode's moves leave the state alone
    frames(200);
    EXPECT_EQ(cat->position(), Vec2(500, 500));
    EXPECT_EQ(reports.fetched, std::vector<uint64_t>{start + 80});
}

TEST_F(S9NecoSpriteTest, BlinkingDuringAWalkTakesOverUntilTheNextMove) {
    cat->setPos(320, 550);
    cat->moveAnmXY(100, 500);
    frames(10);
    cat->startAnmMabataki("cat3_");
    EXPECT_EQ(cat->picture(), "cat3_1.png");
    EXPECT_EQ(pictureChanges(cat, 650),
              (Changes{"300:cat3_2.png", "350:cat3_1.png", "650:cat3_2.png"}));
    // The blink's next change, due 50 frames from here, must not break into this walk; the 60
    // frames checked below would show it.
    cat->moveAnmXY(300, 500);
    EXPECT_EQ(cat->picture(), "cat_wkr1.png");
    EXPECT_EQ(pictureChanges(cat, 60), Changes{"60:cat_wkr2.png"});
}

TEST_F(S9NecoSpriteTest, AStillPictureEndsTheWalkingFrames) {
    cat->setPos(320, 550);
    cat->moveAnmXY(100, 500);
    frames(10);
    cat->chgImgNoAnm("cat15.png");
    EXPECT_EQ(pictureChanges(cat, 500), Changes{});
    EXPECT_EQ(cat->picture(), "cat15.png");
}

TEST_F(S9NecoSpriteTest, EveryTapOnTheCatIsReportedEvenWhileItWalks) {
    cat->setPos(320, 550);  // 80 × 100 scaled by 0.643: about 51 × 64 around (320, 550)
    spritetest::tap({340, 570});
    spritetest::tap({380, 550});  // outside
    cat->moveAnmXY(330, 560);
    frames(20);
    // The touch starts on the cat in mid-walk and ends at the corner, and it still counts, which
    // together with the first tap makes 2.
    spritetest::touch(cat->position(), {0, 0});  // ends far away
    EXPECT_EQ(reports.taps, 2);
}

TEST_F(S9NecoSpriteTest, ParkedOffTheScreenItCannotBeTouched) {
    cat->setPos(-999, -999);
    for (float x : {0.f, 320.f, 639.f}) spritetest::tap({x, 0});
    EXPECT_EQ(reports.taps, 0);
}
