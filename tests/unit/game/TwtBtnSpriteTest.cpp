// The share button and its boost mark.
#include "game/sprites/TwtBtnSprite.h"

#include <gtest/gtest.h>

#include <functional>

#include "support/SpriteTestSupport.h"

using namespace engine;
using enginetest::frames;
using spritetest::tap;

namespace {

struct TapCount : TwtBtnDelegate {
    int taps = 0;
    void telTwtBtnTap() override { ++taps; }
};

class TwtBtnSpriteTest : public ::testing::Test {
protected:
    // The button gets a pointer to count, a member of the fixture. TearDown resets the director
    // while the members still exist, so the delegate is not destroyed before that reset.
    void SetUp() override {
        Scene* scene = enginetest::runScene();
        btn = Node::make<TwtBtnSprite>();
        btn->setPosition(430, 1086);  // the play field's place; box 380..480 × 1061..1111
        btn->setDelegate(&count);
        scene->addChild(btn, 2);
    }
    void TearDown() override { Director::instance().reset(); }

    spritetest::Pictures pictures;
    TwtBtnSprite* btn = nullptr;
    TapCount count;
};

}  // namespace

TEST_F(TwtBtnSpriteTest, CreationShowsTheButtonWithItsMarkHidden) {
    EXPECT_EQ(btn->picture(), "twitter_btn.png");
    EXPECT_TRUE(btn->isVisible());
    Sprite* mark = btn->getBoostMark();
    // Compares the whole child list, so the mark must be the button's one and only child, and
    // stops the test if it is not.
    ASSERT_EQ(btn->children(), std::vector<Node*>{mark});
    EXPECT_EQ(mark->picture(), "boost.png");
    EXPECT_EQ(mark->position(), Vec2(10, 60));
    EXPECT_EQ(mark->localZOrder(), 8);
    EXPECT_FALSE(mark->isVisible());
}

// Order matters within a case: dispYet hides the mark, so a running boost needs startDbl after it,
// as "boost running" and "offer after a boost" show with opposite results. startDbl shows the mark
// without showing a hidden button.
TEST_F(TwtBtnSpriteTest, TheLooksThePlaySceneUses) {
    struct Case {
        const char* name;
        std::function<void(TwtBtnSprite*)> ops;
        bool button, mark;
    } cases[] = {
        {"share offered", [](TwtBtnSprite* b) { b->dispNot(), b->dispYet(); }, true, false},
        {"boost running", [](TwtBtnSprite* b) { b->dispYet(), b->startDbl(); }, true, true},
        {"mark on a hidden button", [](TwtBtnSprite* b) { b->dispNot(), b->startDbl(); }, false,
         true},
        {"offer over", [](TwtBtnSprite* b) { b->dispYet(), b->dispNot(); }, false, false},
        {"boost over", [](TwtBtnSprite* b) { b->startDbl(), b->stopDbl(); }, false, false},
        {"offer after a boost", [](TwtBtnSprite* b) { b->startDbl(), b->dispYet(); }, true, false},
    };
    // The button is not reset between cases, so each one starts from the look the last one left.
    // "boost over", for example, starts with the button already hidden by "offer over"; moving or
    // removing a case can change what the next one checks.
    for (const auto& c : cases) {
        c.ops(btn);
        EXPECT_EQ(btn->isVisible(), c.button) << c.name;
        EXPECT_EQ(btn->getBoostMark()->isVisible(), c.mark) << c.name;
    }
}

// A value above 255 is dropped, not clamped, so the case order carries the proof: 256 after 100
// must leave 100, where clamping would give 255. 1000 then leaves the 255 set just before it.
TEST_F(TwtBtnSpriteTest, ChgOpcIgnoresValuesAbove255) {
    struct Case {
        int value, expected;
    } cases[] = {{100, 100}, {256, 100}, {255, 255}, {1000, 255}, {0, 0}};
    for (auto c : cases) {
        btn->chgOpc(c.value);
        EXPECT_EQ(btn->opacity(), c.expected) << c.value;
    }
}

TEST_F(TwtBtnSpriteTest, TapsCountByTheBoxWhetherShownOrNot) {
    struct Case {
        const char* name;
        std::function<void(TwtBtnSprite*)> look;
    } cases[] = {
        {"shown", [](TwtBtnSprite* b) { b->dispYet(); }},
        {"transparent", [](TwtBtnSprite* b) { b->chgOpc(0); }},
        {"hidden", [](TwtBtnSprite* b) { b->dispNot(); }},
        {"after a boost", [](TwtBtnSprite* b) { b->stopDbl(); }},
    };
    for (const auto& c : cases) {
        c.look(btn);
        count.taps = 0;
        // Five units inside the right edge of the box and four above its bottom; the next tap is
        // five units past the right edge. A count of 1 means the first one counted and the second
        // did not.
        tap({475, 1065});
        tap({485, 1086});  // outside
        EXPECT_EQ(count.taps, 1) << c.name;
    }
}

TEST_F(TwtBtnSpriteTest, ATouchThatBeginsOnTheButtonCountsWhereverItEnds) {
    // The first touch starts on the button and ends far away; the second starts below the box and
    // ends on the button. Just one of the two may count.
    spritetest::touch({430, 1086}, {100, 100});
    spritetest::touch({430, 900}, {430, 1086});
    EXPECT_EQ(count.taps, 1);
}

TEST_F(TwtBtnSpriteTest, TheMarkPulsesEverySecondAndAHalfEvenWhileHidden) {
    Sprite* mark = btn->getBoostMark();
    // One cycle is 150 frames: down to 0 by frame 90, back to 255 at 150. The last pair is the
    // same two points ten cycles on, 1500 + 90 and 1500 + 150, to show that the timing does not
    // drift.
    struct Sample {
        int frame, opacity;
    } samples[] = {{90, 0}, {150, 255}, {240, 0}, {300, 255}, {1590, 0}, {1650, 255}};
    int at = 0;
    for (auto s : samples) {
        // Sample frames are counted from the start, so each pass runs only the difference, such as
        // 240 - 150 = 90.
        frames(s.frame - at);
        at = s.frame;
        EXPECT_EQ(mark->opacity(), s.opacity) << "frame " << s.frame;
    }
    // The last sample left the mark at full opacity, at the start of a fade-out of 90 frames, so
    // 45 more land in its middle. Showing the mark must not stop the pulse.
    btn->startDbl();
    frames(45);  // half way through a fade-out
    EXPECT_GT(mark->opacity(), 0);
    EXPECT_LT(mark->opacity(), 255);
}
