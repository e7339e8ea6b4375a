// The player cat: perspective scale, approach offsets, walking frames, the eating and
// picking-up phases on the play clock, the walk to the middle, and the reports in order.
#include "game/sprites/MyChrSprite.h"

#include <gtest/gtest.h>

#include "engine/services/Audio.h"
#include "game/app/AppController.h"
#include "game/sprites/AnmSprite.h"
#include "support/SpriteTestSupport.h"

using namespace engine;
using enginetest::frames;
using Lines = std::vector<std::string>;

namespace {

// Notes the cat's reports and the effects played, each with its frame counted from `start`.
struct Recorder : MyChrDelegate, Audio {
    Lines lines;
    uint64_t start = 0;
    MyChrSprite* cat = nullptr;
    // Set inside the two end-of-errand reports, so a test can tell that the cat was already back
    // at CMV_STOP when its delegate was called; -1 means that neither report has come yet.
    int stateAtReport = -1;

    void note(const std::string& what) {
        lines.push_back(what + "@" + std::to_string(Director::instance().frameNumber() - start));
    }
    void tellFinMoveAtk() override { note("tellFinMoveAtk"); }
    void tellFinAtack() override {
        stateAtReport = cat->getstate();
        note("tellFinAtack");
    }
    void tellFinGet() override {
        stateAtReport = cat->getstate();
        note("tellFinGet");
    }

    void preloadMusic(const std::string&) override {}
    void playMusic(const std::string&, bool) override {}
    void stopMusic(bool) override {}
    void pauseMusic() override {}
    void resumeMusic() override {}
    void setMusicVolume(float) override {}
    unsigned playEffect(const std::string& file, bool, float, float, float) override {
        note("effect " + file);
        return 1;
    }
    void stopEffect(unsigned) override {}
    void setEffectsVolume(float) override {}
};

// Runs one cat at (320, 550) in a bare scene, with the recorder serving as both its delegate and
// the audio service. Frames last 0.01 s, so 50 of them make the half second that a walk takes.
class MyChrSpriteTest : public ::testing::Test {
protected:
    void SetUp() override {
        Director::instance().services().audio = &rec;
        app.setgIsSound(true);
        app.setgMyLebel(1);
        scene = enginetest::runScene();
        // The play scene's cat, as it sets it up.
        cat = Node::make<MyChrSprite>("cat1_1.png");
        cat->setPos(320, 550);
        cat->setDelegate(&rec);
        cat->setMyLebel(1);
        scene->addChild(cat, 20);
        rec.cat = cat;
        // The play clock: one tick a frame.
        Node* clock = Node::make<Node>();
        // The closing phase of an errand is counted in these calls: 16 of them after the arrival
        // bring the report. The walk itself does not need them, as a second cat without a clock
        // also reaches its stop.
        clock->schedule("callTimer", 0.01f, [this](float) { cat->moveAnimation(); });
        scene->addChild(clock);
    }
    void TearDown() override {
        Director::instance().reset();
        // The audio service points at the recorder, which dies with the fixture, so the Director
        // must not keep that pointer for the next test.
        Director::instance().services() = {};
    }
    void level(int n) {
        app.setgMyLebel(n);
        cat->setMyLebel(n);
    }
    // Starts counting report frames from now.
    void mark() { rec.start = Director::instance().frameNumber(); }
    AnmSprite* body() const { return cat->getBody(); }

    AppController app;
    Recorder rec;
    Scene* scene = nullptr;
    MyChrSprite* cat = nullptr;
};

}  // namespace

TEST_F(MyChrSpriteTest, CreationShowsTheBaseAndABlinkingBody) {
    EXPECT_EQ(cat->picture(), "cat_0.png");
    EXPECT_EQ(cat->getstate(), CMV_STOP);
    ASSERT_EQ(cat->children(), std::vector<Node*>{body()});
    EXPECT_EQ(body()->localZOrder(), 20);
    EXPECT_EQ(body()->position(), Vec2(0, 0));
    EXPECT_EQ(body()->picture(), "cat1_1.png");
    EXPECT_EQ(spritetest::pictureChanges(body(), 300), Lines{"300:cat1_2.png"});
}

// Nobody calls setMyLebel on this cat, so its stop gives away the level it took: level 2 shifts x
// by −40 to 160, where level 1 would add 70 and end at 270.
TEST_F(MyChrSpriteTest, CreationTakesTheControllersLevelForItsApproach) {
    app.setgMyLebel(2);
    MyChrSprite* other = Node::make<MyChrSprite>("cat1_1.png");
    scene->addChild(other);
    other->setPos(320, 550);
    other->startMoveAtk({200, 300}, true);
    frames(50);
    EXPECT_EQ(other->position(), Vec2(160, 350));
}

TEST_F(MyChrSpriteTest, SetPosAndMovesUseTheirOwnScaleRules) {
    EXPECT_EQ(cat->position(), Vec2(320, 550));
    EXPECT_NEAR(cat->scaleX(), 1 - 250.0 / 700, 1e-6);  // about 0.643
    // The cat walks to the spot it already stands on, so only the scale changes: setPos gave 1 −
    // 250 / 700, the arrival gives 1 − (550 − 380) / 650.
    cat->moveAnmXY(320, 550);
    frames(50);
    EXPECT_NEAR(cat->scaleX(), 1 - 170.0 / 650, 1e-6);  // about 0.738
    EXPECT_EQ(cat->scaleX(), cat->scaleY());
}

TEST_F(MyChrSpriteTest, TheLevelHidesTheCatOnlyAtLevelNineAndOnlyFromTheController) {
    struct Case {
        int level;
        bool visible;
    } cases[] = {{1, true}, {8, true}, {9, false}, {10, true}};
    for (auto c : cases) {
        app.setgMyLebel(c.level);
        cat->setMyLebel();
        EXPECT_EQ(cat->isVisible(), c.visible) << c.level;
        EXPECT_EQ(cat->picture(), "cat_0.png");
        // The overload with a number leaves visibility as it is: once level 9 has hidden the cat,
        // passing 1 does not bring it back.
        cat->setMyLebel(1);
        EXPECT_EQ(cat->isVisible(), c.visible) << c.level;
    }
}

TEST_F(MyChrSpriteTest, ACatWalksToItsLevelsPlaceBesideTheFood) {
    struct Case {
        int level;
        Vec2 food;
        Vec2 stop;
        const char* walk;
    } cases[] = {
        // A target at y = 300: k = 1.
        {1, {200, 300}, {270, 350}, "cat_wkl"},
        {1, {260, 300}, {330, 350}, "cat_wkr"},  // right of the cat once shifted
        {2, {200, 300}, {160, 350}, "cat_wkl"},
        {2, {340, 300}, {300, 350}, "cat_wkl"},  // left of the cat once shifted
        // A target at y = 575: k = 1 − 275 / 650, and the stop is truncated.
        {1, {345, 575}, {385, 608}, "cat_wkr"},
        {2, {345, 575}, {321, 608}, "cat_wkr"},
        {3, {345, 575}, {350, 608}, "cat_wkr"},
        {4, {345, 575}, {345, 585}, "cat_wkr"},
        {5, {345, 575}, {350, 585}, "cat_wkr"},
        {6, {345, 575}, {345, 610}, "cat_wkr"},
        {7, {345, 575}, {384, 566}, "cat_wkr"},
        {8, {345, 575}, {333, 596}, "cat_wkr"},
        {9, {345, 575}, {345, 585}, "cat_wkr"},
        {0, {345, 575}, {345, 585}, "cat_wkr"},
        {4, {320, 575}, {320, 585}, "cat_wkl"},  // no way to go: left
    };
    for (auto c : cases) {
        level(c.level);
        cat->setPos(320, 550);
        cat->startMoveAtk(c.food, true);
        EXPECT_EQ(cat->getstate(), CMV_EAT_MOVE);
        EXPECT_EQ(body()->picture(), std::string(c.walk) + "1.png") << c.level << " " << c.food.x;
        frames(50);
        EXPECT_EQ(cat->position(), c.stop) << c.level << " " << c.food.x;
        EXPECT_NEAR(cat->scaleX(), 1 - (c.stop.y - 380) / 650, 1e-6);
        // Ends the eating that the arrival began, so that the next case starts from a standing
        // cat.
        cat->stopMyChr();
    }
}

// The arrival is on frame 50, and in that one frame the cat enters CMV_EAT, changes its picture,
// reports the end of the walk and plays the sound. Sixteen ticks later, on frame 66, it stands
// again and reports the end of the meal.
TEST_F(MyChrSpriteTest, EatingTakesHalfASecondsWalkAndSixteenTicks) {
    mark();
    cat->startMoveAtk({200, 300}, true);
    frames(49);
    EXPECT_EQ(cat->getstate(), CMV_EAT_MOVE);
    EXPECT_TRUE(rec.lines.empty());
    frames(1);
    EXPECT_EQ(cat->getstate(), CMV_EAT);
    EXPECT_EQ(body()->picture(), "cat11.png");
    frames(15);
    EXPECT_EQ(cat->getstate(), CMV_EAT);
    frames(1);
    EXPECT_EQ(rec.lines, (Lines{"tellFinMoveAtk@50", "effect st1.mp3@50", "tellFinAtack@66"}));
    EXPECT_EQ(rec.stateAtReport, CMV_STOP);
    EXPECT_EQ(body()->picture(), "cat1_1.png");
    EXPECT_EQ(spritetest::pictureChanges(body(), 300), Lines{"300:cat1_2.png"});
    frames(500);
    EXPECT_EQ(rec.lines.size(), 3u);
}

TEST_F(MyChrSpriteTest, TheEatingPictureAndSoundFollowTheControllersLevel) {
    struct Case {
        int level;
        const char* picture;  // null: the walking frames go on
    } cases[] = {{1, "cat11.png"}, {2, "cat10.png"}, {3, "cat7.png"},
                 {4, nullptr},     {5, "cat9.png"},  {6, "cat8.png"},
                 {7, "cat14.png"}, {8, "cat12.png"}, {9, nullptr}};
    for (auto c : cases) {
        app.setgMyLebel(c.level);
        cat->setMyLebel();  // hidden at level 9; the errand runs all the same
        cat->setPos(320, 550);
        rec.lines.clear();
        mark();
        cat->startMoveAtk({100, 300}, true);
        frames(50);
        if (c.picture) {
            EXPECT_EQ(body()->picture(), c.picture) << c.level;
            EXPECT_EQ(spritetest::pictureChanges(body(), 15), Lines{}) << c.level;
        } else {
            // Levels 4 and 9 have no eating picture. The walking frames change 60 frames after the
            // walk began, which is 10 frames after the arrival on frame 50.
            EXPECT_EQ(body()->picture(), "cat_wkl1.png") << c.level;
            EXPECT_EQ(spritetest::pictureChanges(body(), 15), Lines{"10:cat_wkl2.png"}) << c.level;
        }
        // pictureChanges has already run 15 frames, so this one is the 66th: 50 + 15 + 1.
        frames(1);
        std::string sound = "effect st" + std::to_string(c.level) + ".mp3@50";
        EXPECT_EQ(rec.lines, (Lines{"tellFinMoveAtk@50", sound, "tellFinAtack@66"})) << c.level;
    }
}

// With the two levels apart, each shows its part: 200 + 70 = 270 is level 1's place, while
// cat7.png and st3.mp3 belong to level 3.
TEST_F(MyChrSpriteTest, TheCatsOwnLevelPlacesItAndTheControllersFeedsIt) {
    app.setgMyLebel(3);
    cat->setMyLebel(1);
    mark();
    cat->startMoveAtk({200, 300}, true);
    frames(50);
    EXPECT_EQ(cat->position(), Vec2(270, 350));
    EXPECT_EQ(body()->picture(), "cat7.png");
    EXPECT_EQ(rec.lines, (Lines{"tellFinMoveAtk@50", "effect st3.mp3@50"}));
}

TEST_F(MyChrSpriteTest, WithSoundOffTheCatStillEats) {
    app.setgIsSound(false);
    mark();
    cat->startMoveAtk({200, 300}, true);
    frames(66);
    EXPECT_EQ(rec.lines, (Lines{"tellFinMoveAtk@50", "tellFinAtack@66"}));
}

// dx runs from the cat to a point 60 left of the item when `left` is true, else 60 right of it. A
// negative dx picks the stop at item + 60 with cat_wkl, a positive one item − 60 with cat_wkr.
// From x = 230, 200 − 60 − 230 = −90, so the cat moves right to 260 while showing the left-hand
// frames.
TEST_F(MyChrSpriteTest, PickingUpStopsBesideTheItemOnTheSideItComesFrom) {
    struct Case {
        int catX;
        Vec2 item;
        bool left;
        Vec2 stop;
        const char* walk;
    } cases[] = {
        {230, {200, 400}, true, {260, 450}, "cat_wkl"},   // dx = −90
        {100, {200, 400}, true, {140, 450}, "cat_wkr"},   // dx = 40
        {320, {400, 400}, false, {340, 450}, "cat_wkr"},  // dx = 140
        {500, {400, 400}, false, {460, 450}, "cat_wkl"},  // dx = −40
    };
    for (auto c : cases) {
        cat->setPos(c.catX, 550);
        rec.lines.clear();
        mark();
        cat->startMoveGet(c.item, c.left);
        EXPECT_EQ(cat->getstate(), CMV_GET_MOVE);
        EXPECT_EQ(body()->picture(), std::string(c.walk) + "1.png") << c.catX;
        frames(50);
        EXPECT_EQ(cat->position(), c.stop) << c.catX;
        EXPECT_EQ(cat->getstate(), CMV_GET) << c.catX;
        EXPECT_EQ(body()->picture(), "cat4_1.png");
        frames(16);
        EXPECT_EQ(rec.lines, Lines{"tellFinGet@66"}) << c.catX;
        EXPECT_EQ(rec.stateAtReport, CMV_STOP);
        EXPECT_EQ(body()->picture(), "cat1_1.png");
    }
}

// The walking frames are chosen against x = 345, but the stop is 345 − 40 · s, about 310.8. So the
// cats from 346 and 345 both move left, the second with cat_wkr. This stop is not cut to whole
// numbers, unlike the one beside the food.
TEST_F(MyChrSpriteTest, TheWalkToTheMiddleBlinksTwiceLaterAndReportsNothing) {
    struct Case {
        int fromX;
        const char* walk;
    } cases[] = {{500, "cat_wkl"}, {346, "cat_wkl"}, {345, "cat_wkr"}, {100, "cat_wkr"}};
    float s = 1 - 95.0f / 650;
    for (auto c : cases) {
        cat->setPos(c.fromX, 550);
        rec.lines.clear();
        cat->startMoveCenter();
        EXPECT_EQ(body()->picture(), std::string(c.walk) + "1.png") << c.fromX;
        frames(50);
        EXPECT_NEAR(cat->position().x, 345 - 40 * s, 1e-4);
        EXPECT_EQ(cat->position().y, 475);
        EXPECT_NEAR(cat->scaleX(), s, 1e-6);
        frames(9);  // still walking on the spot after the arrival
        EXPECT_EQ(body()->picture(), std::string(c.walk) + "1.png") << c.fromX;
        frames(1);  // 0.6 s
        EXPECT_EQ(body()->picture(), "cat1_1.png");
        EXPECT_EQ(cat->getstate(), CMV_STOP);
        frames(40);  // 1.0 s
        EXPECT_EQ(body()->picture(), "cat4_1.png");
        EXPECT_EQ(spritetest::pictureChanges(body(), 300), Lines{"300:cat4_2.png"});
        EXPECT_TRUE(rec.lines.empty());
        cat->stopMyChr();
    }
}

// The errand's state outlives the change of course, so the arrival on frame 70 (20 + 50) still
// counts as reaching the food. The walk's own step at 0.6 s falls on frame 80 and ends the eating
// before it could finish on frame 86.
TEST_F(MyChrSpriteTest, TheWalkToTheMiddleEndsAnErrandUnderWayOnArrivalThenStopsIt) {
    mark();
    cat->startMoveAtk({200, 300}, true);
    frames(20);
    cat->startMoveCenter();
    frames(50);
    EXPECT_EQ(rec.lines, (Lines{"tellFinMoveAtk@70", "effect st1.mp3@70"}));
    frames(10);  // 0.6 s into the walk: standing, so the eating never ends
    EXPECT_EQ(cat->getstate(), CMV_STOP);
    frames(200);
    EXPECT_EQ(rec.lines.size(), 2u);
}

TEST_F(MyChrSpriteTest, ANewErrandCancelsTheWalkToTheMiddlesLaterBlinks) {
    // After 30 frames both later blinks, due at 60 and 100, are still pending; after 70 only the
    // second is. Left alive, they would fall on errand frames 30 and 70 in the first case and on
    // 30 in the other.
    for (int after : {30, 70}) {
        cat->setPos(320, 550);
        cat->startMoveCenter();
        frames(after);
        rec.lines.clear();
        mark();
        cat->startMoveAtk({200, 300}, true);
        std::vector<std::string> bodyPictures;
        for (int f = 0; f < 66; ++f) {
            frames(1);
            bodyPictures.push_back(body()->picture());
        }
        EXPECT_EQ(rec.lines, (Lines{"tellFinMoveAtk@50", "effect st1.mp3@50", "tellFinAtack@66"}))
            << after;
        for (const auto& p : bodyPictures) EXPECT_NE(p.rfind("cat4_", 0), 0u) << after;
        // The standing blink counts from the errand's end on frame 66. These frames also take in
        // errand frame 70, where a left-over blink would show.
        EXPECT_EQ(spritetest::pictureChanges(body(), 400),
                  (Lines{"300:cat1_2.png", "350:cat1_1.png"}))
            << after;
    }
}

// Frame 55 is 5 ticks into the eating; without the stop its end would be reported on frame 66.
TEST_F(MyChrSpriteTest, StoppingDuringAPhaseEndsItWithoutAReport) {
    mark();
    cat->startMoveAtk({200, 300}, true);
    frames(55);
    cat->stopMyChr();
    EXPECT_EQ(cat->getstate(), CMV_STOP);
    frames(100);
    EXPECT_EQ(rec.lines, (Lines{"tellFinMoveAtk@50", "effect st1.mp3@50"}));
}

// The second errand gets its own full 50 frames, so it arrives on frame 75, at 400 + 70. Nothing
// is reported for the item that was given up.
TEST_F(MyChrSpriteTest, ANewMoveReplacesTheOneUnderWay) {
    mark();
    cat->startMoveGet({200, 400}, true);
    frames(25);
    cat->startMoveAtk({400, 300}, true);
    frames(50);
    EXPECT_EQ(cat->position(), Vec2(470, 350));
    EXPECT_EQ(rec.lines, (Lines{"tellFinMoveAtk@75", "effect st1.mp3@75"}));
}
