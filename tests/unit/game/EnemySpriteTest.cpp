// Field targets: placement on the level's rows, blinking and smiling on the play clock,
// removal, hiding under overlays, and which taps are reported.
#include "game/sprites/EnemySprite.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include "game/app/AppController.h"
#include "support/SpriteTestSupport.h"

using namespace engine;
using enginetest::frames;
using spritetest::pictureChanges;
using spritetest::tap;
using Changes = std::vector<std::string>;

namespace {

// Where a target stands while it is removed, hidden or waiting for the field to be uncovered. It
// lies far outside the 640 by 1136 field, so no tap aimed at the field can reach it there.
const Vec2 kParked{-999, -999};

// Keeps the reported indices in order, so a tap reported twice shows up as two entries.
struct TapLog : EnemyDelegate {
    std::vector<int> indices;
    void tellTapEnemy(int index) override { indices.push_back(index); }
};

class EnemySpriteTest : public ::testing::Test {
protected:
    // The level and the active flag are set before the targets are made, because setMyLebel and
    // the placements work from what the app holds at that moment. No target is placed here.
    void SetUp() override {
        app.setgMyLebel(1);
        app.setgIsGameActive(true);
        Scene* scene = enginetest::runScene();
        // The field background: full screen, so its local points are screen points.
        field = Node::make<Node>();
        field->setContentSize({640, 1136});
        field->setPosition(320, 568);
        scene->addChild(field);
        for (int i = 0; i < 2; ++i) {
            EnemySprite* e = Node::make<EnemySprite>();
            e->setTag(i);
            e->setindexNum(i);
            e->setDelegate(&log);
            field->addChild(e, 11);
            e->setMyLebel();
            targets.push_back(e);
        }
        // The play clock: one tick a frame for every target.
        Node* clock = Node::make<Node>();
        // The interval is one frame long, so frame counts in the tests are also tick counts: 100
        // frames are one second.
        clock->schedule("callTimer", 0.01f, [this](float) {
            for (EnemySprite* e : targets) e->moveFoodAnimation();
        });
        scene->addChild(clock);
    }
    // Runs before the fixture's members are destroyed, which matters because the targets point at
    // log and the clock's callback captures this.
    void TearDown() override { Director::instance().reset(); }

    // Places target 0 at `level` on `slot` and returns where the random offset put it.
    Vec2 place(int level, int slot, long seed = 12345) {
        // The order counts: the level goes to the app, setMyLebel hands it to the target, and the
        // seed is set last so that the placement's offset comes from the first two draws after it.
        // A test that seeds with the same number can repeat those draws.
        app.setgMyLebel(level);
        targets[0]->setMyLebel();
        srand48(seed);
        targets[0]->addEnmRndPos(slot);
        return targets[0]->position();
    }

    spritetest::Pictures pictures;
    AppController app;
    Node* field = nullptr;
    // Children of field in creation order, so targets[i] has tag i and starts with index number i.
    std::vector<EnemySprite*> targets;
    TapLog log;
};

}  // namespace

TEST_F(EnemySpriteTest, CreationLeavesTheTargetRemoved) {
    EnemySprite* e = targets[0];
    EXPECT_EQ(e->picture(), "st1_item1.png");
    EXPECT_EQ(e->position(), kParked);
    EXPECT_FALSE(e->isVisible());
    EXPECT_FALSE(e->getisDisp());
}

// A slot's column is slot % 4 and its row slot / 4. Columns start at x 80 and lie 132.5 apart,
// while the first row and the row distance depend on the level. Slot 14 on level 1 is column 2,
// row 3: x = 80 + 2 * 132.5 = 345 and y = 350 + 3 * 75 = 575. The scale is 1 minus the height
// above row 0 divided by 700, here 1 - 225 / 700, about 0.679.
TEST_F(EnemySpriteTest, PlacementUsesTheLevelsRowsARandomOffsetAndARowScale) {
    // Repeats the draws the placement will make from the same seed: x first, then y.
    srand48(12345);
    long dx = lrand48() % 10, dy = lrand48() % 10;
    ASSERT_NE(dx, dy);  // so that swapped draws would show
    struct Case {
        int level, slot;
        Vec2 grid;
        float scale;
        const char* picture;
    } cases[] = {
        {1, 0, {80, 350}, 1, "st1_item1.png"},
        {1, 14, {345, 575}, 1 - 225.f / 700, "st1_item1.png"},
        {4, 13, {212.5f, 575}, 1 - 225.f / 700, "st4_item1.png"},
        {5, 6, {345, 425}, 1 - 75.f / 700, "st5_item1.png"},
        {2, 5, {212.5f, 400}, 1 - 50.f / 700, "st2_item1.png"},
        {3, 15, {477.5f, 457.5f}, 1 - 127.5f / 700, "st3_item1.png"},
        {6, 8, {80, 490}, 1 - 160.f / 700, "st6_item1.png"},
        {7, 3, {477.5f, 360}, 1, "st7_item1.png"},
        {8, 11, {477.5f, 505}, 1 - 145.f / 700, "st8_item1.png"},
        {9, 10, {345, 505}, 1 - 145.f / 700, "cat1_1.png"},
        {0, 7, {477.5f, 387.5f}, 1 - 87.5f / 700, "st0_item1.png"},
        {10, 12, {80, 562.5f}, 1 - 262.5f / 700, "cat1_1.png"},
    };
    for (auto c : cases) {
        EnemySprite* e = targets[0];
        e->setLocalZOrder(21);  // as the play scene raises a tapped target
        Vec2 at = place(c.level, c.slot);
        EXPECT_EQ(at, Vec2(c.grid.x + 8 * dx, c.grid.y + 8 * dy)) << c.level << "/" << c.slot;
        // The scale follows the grid row and not the random offset, so a target in row 0 has
        // exactly 1 whatever dy is.
        EXPECT_FLOAT_EQ(e->scaleX(), c.scale) << c.level << "/" << c.slot;
        EXPECT_EQ(e->scaleX(), e->scaleY());
        EXPECT_EQ(e->localZOrder(), 0) << c.level << "/" << c.slot;
        EXPECT_EQ(e->picture(), c.picture) << c.level << "/" << c.slot;
        EXPECT_TRUE(e->getisDisp());
        EXPECT_TRUE(e->isVisible());
    }
}

TEST_F(EnemySpriteTest, TheOffsetsRangeOverEightPointSteps) {
    // A draw modulo 10 gives 0 to 9, so the offset runs from 0 to 72 on each axis. Slot 0 of level
    // 1 is at (80, 350), which is subtracted to leave the offset alone.
    for (long seed = 1; seed <= 40; ++seed) {
        Vec2 at = place(1, 0, seed);
        float ox = at.x - 80, oy = at.y - 350;
        EXPECT_TRUE(ox >= 0 && ox <= 72 && int(ox) % 8 == 0) << seed << ": " << ox;
        EXPECT_TRUE(oy >= 0 && oy <= 72 && int(oy) % 8 == 0) << seed << ": " << oy;
    }
}

// A placement made while the game is not active still counts: the target is marked as placed and
// its point is drawn and kept, only the move onto the field is put off.
TEST_F(EnemySpriteTest, WhileTheFieldIsCoveredAPlacedTargetWaitsOffTheScreen) {
    app.setgIsGameActive(false);
    srand48(12345);
    long dx = lrand48() % 10, dy = lrand48() % 10;
    Vec2 at = place(1, 14);
    EXPECT_EQ(at, kParked);
    EXPECT_TRUE(targets[0]->getisDisp());
    // The active flag is still false here, so showEnm goes by the placed state alone. It uses the
    // point drawn at the placement and draws no new one.
    targets[0]->showEnm();
    EXPECT_EQ(targets[0]->position(), Vec2(345 + 8 * dx, 575 + 8 * dy));
}

TEST_F(EnemySpriteTest, ANewLevelShowsOnlyFromTheNextPlacement) {
    place(1, 0);
    app.setgMyLebel(3);
    // Takes over the new level but leaves the picture alone, so a target already on the field does
    // not change under the player.
    targets[0]->setMyLebel();
    EXPECT_EQ(targets[0]->picture(), "st1_item1.png");
    srand48(1);
    targets[0]->addEnmRndPos(0);
    EXPECT_EQ(targets[0]->picture(), "st3_item1.png");
}

// The blink phase comes from the Director's generator, not from lrand48, so a second Random with
// the same seed foretells it.
TEST_F(EnemySpriteTest, ACatTargetBlinksFromARandomPhaseOnThePlayClock) {
    const uint64_t seed = 99;
    Random same(seed);
    int phase = same.uniform(0, 29);
    Director::instance().random().seed(seed);
    place(9, 0);
    EXPECT_EQ(targets[0]->picture(), "cat1_1.png");
    // The eyes are open for 30 ticks and shut for 5, and the phase is how far into the open part
    // the target starts. With phase 12 they shut at frame 18, open at 23 and shut again at 53,
    // which is 18 + 35.
    int shut = 30 - phase;
    EXPECT_EQ(
        pictureChanges(targets[0], shut + 35),
        (Changes{std::to_string(shut) + ":cat1_2.png", std::to_string(shut + 5) + ":cat1_1.png",
                 std::to_string(shut + 35) + ":cat1_2.png"}));
}

TEST_F(EnemySpriteTest, CatTargetsPlacedTogetherBlinkOutOfStep) {
    Random same(3);
    int phase0 = same.uniform(0, 29), phase1 = same.uniform(0, 29);
    ASSERT_NE(phase0, phase1);
    Director::instance().random().seed(3);
    app.setgMyLebel(9);
    // Target 0 has to be placed first, as the phases are drawn in the order of the placements and
    // phase0 is the first draw.
    for (EnemySprite* e : targets) {
        e->setMyLebel();
        e->addEnmRndPos(e->getindexNum());
    }
    // -1 means not seen shut yet. A phase of 0 shuts at frame 30 at the latest, so the 30 frames
    // below catch both targets.
    std::vector<int> firstShut(2, -1);
    for (int f = 1; f <= 30; ++f) {
        frames(1);
        for (int i = 0; i < 2; ++i) {
            if (firstShut[i] < 0 && targets[i]->picture() == "cat1_2.png") firstShut[i] = f;
        }
    }
    EXPECT_EQ(firstShut, (std::vector<int>{30 - phase0, 30 - phase1}));
}

TEST_F(EnemySpriteTest, ATappedCatTargetStopsBlinking) {
    place(9, 0);
    targets[0]->setTapTrue();
    // 200 frames hold more than five full blinks of 35 ticks, so a blink that was only delayed
    // would show too.
    EXPECT_EQ(pictureChanges(targets[0], 200), Changes{});
}

TEST_F(EnemySpriteTest, ASmileAlternatesItsTwoPicturesThenTheTargetIsGoneAfterOneSecond) {
    place(9, 0);
    targets[0]->setTapTrue();
    targets[0]->startSmail();
    Changes expected;
    // The first smile picture comes at frame 2 and the two then swap every 8 frames: cat3_1 at 2,
    // cat3_2 at 10, and so on up to frame 98. The target goes at frame 100.
    for (int f = 2, i = 0; f < 100; f += 8, ++i) {
        expected.push_back(std::to_string(f) + (i % 2 ? ":cat3_2.png" : ":cat3_1.png"));
    }
    EXPECT_EQ(pictureChanges(targets[0], 99), expected);
    EXPECT_TRUE(targets[0]->getisDisp());
    frames(1);
    EXPECT_FALSE(targets[0]->getisDisp());
    EXPECT_EQ(targets[0]->position(), kParked);
    EXPECT_FALSE(targets[0]->isVisible());
    // Nothing of the smile may run on after the removal and change the picture of a parked target.
    EXPECT_EQ(pictureChanges(targets[0], 100), Changes{});
}

TEST_F(EnemySpriteTest, EatenFoodGoesAtOnceExceptTheLevelFourSendOff) {
    for (int level : {1, 2, 3, 5, 6, 7, 8}) {
        place(level, 0);
        targets[0]->deleteEnm1();
        EXPECT_FALSE(targets[0]->getisDisp()) << level;
        EXPECT_EQ(targets[0]->position(), kParked) << level;
        EXPECT_FALSE(targets[0]->isVisible()) << level;
    }
    Vec2 at = place(4, 0);
    targets[0]->deleteEnm1();
    EXPECT_EQ(targets[0]->picture(), "st4_item2.png");
    // The rise of 150 points is over by now while the fade is still under way. The removal comes
    // at frame 80, so the target is still placed after 40 + 39 frames and gone one frame later.
    frames(40);
    EXPECT_TRUE(targets[0]->getisDisp());
    EXPECT_EQ(targets[0]->position(), Vec2(at.x, at.y + 150));
    EXPECT_GT(targets[0]->opacity(), 0);
    EXPECT_LT(targets[0]->opacity(), 255);
    frames(39);
    EXPECT_TRUE(targets[0]->getisDisp());
    frames(1);
    EXPECT_FALSE(targets[0]->getisDisp());
    EXPECT_EQ(targets[0]->position(), kParked);
    EXPECT_FALSE(targets[0]->isVisible());
}

TEST_F(EnemySpriteTest, AFadedTargetIsRemovedAfterOneSecondAndANewPlacementRestoresIt) {
    place(1, 0);
    targets[0]->deleteEnmFade();
    frames(99);
    EXPECT_TRUE(targets[0]->getisDisp());
    frames(1);
    EXPECT_FALSE(targets[0]->getisDisp());
    EXPECT_EQ(targets[0]->opacity(), 0);
    // Leaves the tapped mark set on purpose: the next placement has to clear it along with the
    // opacity, or the tap below would go unreported.
    targets[0]->setTapTrue();
    Vec2 at = place(1, 0);
    EXPECT_EQ(targets[0]->opacity(), 255);
    EXPECT_TRUE(targets[0]->isVisible());
    tap(at);
    EXPECT_EQ(log.indices, std::vector<int>{0});
}

TEST_F(EnemySpriteTest, APlacementDuringARemovalIsNotRemovedWhenTheRemovalEnds) {
    // The field is redrawn (a return from the background) while the last removal still runs.
    const std::function<void()> removals[] = {
        [this] { targets[0]->deleteEnm1(); },  // the level-4 send-off
        [this] { targets[0]->startSmail(); },
    };
    for (const auto& remove : removals) {
        place(4, 0);
        remove();
        // Stops in the middle of either removal, as the send-off takes 80 frames and the smile
        // 100. The 100 frames after the new placement run past both ends, so a leftover step would
        // remove, move, fade or repaint the target.
        frames(40);
        Vec2 at = place(4, 5);
        frames(100);
        EXPECT_TRUE(targets[0]->getisDisp());
        EXPECT_TRUE(targets[0]->isVisible());
        EXPECT_EQ(targets[0]->position(), at);
        EXPECT_EQ(targets[0]->opacity(), 255);
        EXPECT_EQ(targets[0]->picture(), "st4_item1.png");
    }
}

// Unlike the send-off and the smile, this fade outlives a new placement: it runs its full 100
// frames, here 40 + 60, and takes the newly placed target with it. Removing the target in between
// with deleteEnm2 does not end the fade either.
TEST_F(EnemySpriteTest, APlacementDuringTheLevelRiseFadeGoesWithTheRestOfTheField) {
    struct Case {
        const char* name;
        bool removedFirst;  // the field is redrawn: every target removed, then placed again
    } cases[] = {{"placed", false}, {"removed and placed", true}};
    for (const auto& c : cases) {
        place(4, 0);
        targets[0]->deleteEnmFade();
        frames(40);
        if (c.removedFirst) targets[0]->deleteEnm2();
        place(4, 5);
        frames(60);
        EXPECT_FALSE(targets[0]->getisDisp()) << c.name;
        EXPECT_FALSE(targets[0]->isVisible()) << c.name;
        EXPECT_EQ(targets[0]->opacity(), 0) << c.name;
        // Once the fade is over, a placement stands again.
        place(4, 5);
        frames(100);
        EXPECT_TRUE(targets[0]->getisDisp()) << c.name;
        EXPECT_EQ(targets[0]->opacity(), 255) << c.name;
    }
}

// resetSt goes by the placed flag: while it is set the call changes neither position nor
// visibility, and once it is cleared the same call parks the target.
TEST_F(EnemySpriteTest, ResetHidesOnlyATargetThatIsNoLongerPlaced) {
    Vec2 at = place(1, 0);
    targets[0]->resetSt();
    EXPECT_EQ(targets[0]->position(), at);
    EXPECT_TRUE(targets[0]->isVisible());
    targets[0]->setisDisp(false);
    targets[0]->resetSt();
    EXPECT_EQ(targets[0]->position(), kParked);
    EXPECT_FALSE(targets[0]->isVisible());
}

TEST_F(EnemySpriteTest, HidingParksAPlacedTargetAndShowingBringsItBackTappable) {
    Vec2 at = place(1, 0);
    // Showing the target again must clear this mark, otherwise the tap at the end would not be
    // reported.
    targets[0]->setTapTrue();
    targets[0]->hideEnm();
    EXPECT_EQ(targets[0]->position(), kParked);
    EXPECT_TRUE(targets[0]->getisDisp());
    targets[0]->showEnm();
    EXPECT_EQ(targets[0]->position(), at);
    tap(at);
    EXPECT_EQ(log.indices, std::vector<int>{0});

    targets[1]->showEnm();  // never placed
    EXPECT_EQ(targets[1]->position(), kParked);
}

TEST_F(EnemySpriteTest, OnlyAPlacedUntappedTargetReportsATapThatBeganOnIt) {
    // The last three cases measure the box. In row 3 the scale is 0.679, so 18 points aside on the
    // screen are 26.5 in the target's own size and miss, while 13 points are 19.1 and hit.
    struct Case {
        const char* name;
        int slot;       // row 0 at full size, or row 3 at scale 0.679
        Vec2 from, to;  // relative to the target
        bool tapped, placed;
        std::vector<int> expected;
    } cases[] = {
        {"inside", 0, {10, 20}, {10, 20}, false, true, {0}},
        {"ends elsewhere", 0, {0, 0}, {300, 300}, false, true, {0}},
        {"slides on", 0, {60, 0}, {0, 0}, false, true, {}},
        {"already tapped", 0, {0, 0}, {0, 0}, true, true, {}},
        {"no longer placed", 0, {0, 0}, {0, 0}, false, false, {}},
        {"inside the full-size box", 0, {18, 0}, {18, 0}, false, true, {0}},
        {"outside the scaled box", 12, {18, 0}, {18, 0}, false, true, {}},
        {"inside the scaled box", 12, {13, 20}, {13, 20}, false, true, {0}},
    };
    for (const auto& c : cases) {
        log.indices.clear();
        // Placing again also undoes the tapped mark and the cleared placed flag of the case
        // before, so the cases do not affect each other.
        Vec2 at = place(1, c.slot);
        if (c.tapped) targets[0]->setTapTrue();
        targets[0]->setisDisp(c.placed);
        spritetest::touch(at + c.from, at + c.to);
        EXPECT_EQ(log.indices, c.expected) << c.name;
    }
}

TEST_F(EnemySpriteTest, ATapReportsTheTargetsIndex) {
    // Sets the index apart from the tag, which stays 1, to show that the report carries the index
    // number.
    targets[1]->setindexNum(7);
    app.setgMyLebel(1);
    targets[1]->setMyLebel();
    targets[1]->addEnmRndPos(15);
    tap(targets[1]->position());
    EXPECT_EQ(log.indices, std::vector<int>{7});
}
