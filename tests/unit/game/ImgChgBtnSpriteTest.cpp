// The picture button: claimed by its box on the screen, reported at the touch's end.
#include "game/sprites/ImgChgBtnSprite.h"

#include <gtest/gtest.h>

#include "game/sprites/BoxTap.h"
#include "support/SpriteTestSupport.h"

using namespace engine;
using spritetest::touch;

namespace {

// Collects the tags in the order of the reports, so one log can serve several buttons and tell
// them apart.
struct TapLog : ImgChgBtnDelegate {
    std::vector<int> tags;
    void telImgChgBtnTap(int tag) override { tags.push_back(tag); }
};

class ImgChgBtnSpriteTest : public ::testing::Test {
protected:
    void SetUp() override { scene = enginetest::runScene(); }
    void TearDown() override { Director::instance().reset(); }

    // A 60 × 60 button centred at (x, y): its box is x ± 30, y ± 30.
    ImgChgBtnSprite* button(float x, float y, int tag, int z = 0, Node* parent = nullptr) {
        auto* b = Node::make<ImgChgBtnSprite>("item01.png");
        b->setPosition(x, y);
        b->setTag(tag);
        b->setDelegate(&log);
        (parent ? parent : scene)->addChild(b, z);
        return b;
    }

    spritetest::Pictures pictures;
    Scene* scene = nullptr;
    TapLog log;
};

}  // namespace

TEST_F(ImgChgBtnSpriteTest, CreationShowsThePictureAtTheOrigin) {
    auto* b = Node::make<ImgChgBtnSprite>("item01.png");
    EXPECT_EQ(b->picture(), "item01.png");
    EXPECT_EQ(b->position(), Vec2(0, 0));
    EXPECT_EQ(b->contentSize(), (Size{60, 60}));
}

// The box runs from 170 to 230 on both axes and its edges belong to it: the corner (230, 170)
// counts and x = 231 does not. Visibility plays no part, so an invisible button reports as well.
TEST_F(ImgChgBtnSpriteTest, ATouchCountsWhereItBeginsNotWhereItEnds) {
    struct Case {
        const char* name;
        bool visible;
        Vec2 from, to;
        std::vector<int> expected;
    } cases[] = {
        {"inside", true, {200, 200}, {210, 190}, {7}},
        {"on the edge", true, {230, 170}, {230, 170}, {7}},
        {"ends elsewhere", true, {200, 200}, {500, 900}, {7}},
        {"slides on from outside", true, {300, 200}, {200, 200}, {}},
        {"just outside", true, {231, 200}, {200, 200}, {}},
        {"invisible", false, {200, 200}, {200, 200}, {7}},
    };
    for (const auto& c : cases) {
        auto* b = button(200, 200, 7);
        b->setVisible(c.visible);
        log.tags.clear();
        touch(c.from, c.to);
        EXPECT_EQ(log.tags, c.expected) << c.name;
        // Without this the buttons of earlier cases would stay at the same spot and take or add
        // reports.
        b->removeFromParent();
    }
}

// The boxes span x 170 to 230 and 210 to 270, so x = 220 lies in both and 175 only in the first.
// In the second case the button added first has the higher z and wins, so the z order decides and
// not the order of adding.
TEST_F(ImgChgBtnSpriteTest, OnlyTheTopMostOfTwoOverlappingButtonsReports) {
    struct Case {
        int lowZ, highZ;
        Vec2 at;
        std::vector<int> expected;
    } cases[] = {
        {0, 1, {220, 200}, {2}},  // in both: the one drawn on top
        {1, 0, {220, 200}, {1}},
        {0, 1, {175, 200}, {1}},  // only in the lower one
    };
    for (const auto& c : cases) {
        auto* low = button(200, 200, 1, c.lowZ);
        auto* high = button(240, 200, 2, c.highZ);
        log.tags.clear();
        touch(c.at, c.at);
        EXPECT_EQ(log.tags, c.expected) << c.lowZ << " " << c.highZ << " x " << c.at.x;
        low->removeFromParent();
        high->removeFromParent();
    }
}

// The parent halves and shifts the button: 100 + 200 * 0.5 = 200 and 300 + 200 * 0.5 = 400. Its
// screen box is therefore 185 to 215 by 385 to 415. The first touch is at the button's local
// position, which must not count, and the second is just inside the corner.
TEST_F(ImgChgBtnSpriteTest, TheBoxIsOnTheScreenThroughItsParents) {
    Node* field = Node::make<Node>();
    field->setPosition(100, 300);
    field->setScale(0.5f);
    scene->addChild(field);
    button(200, 200, 4, 0, field);  // on the screen: centred at (200, 400), 30 × 30
    touch({200, 200}, {200, 200});
    EXPECT_TRUE(log.tags.empty());
    touch({214, 414}, {214, 414});
    EXPECT_EQ(log.tags, std::vector<int>{4});
}

TEST_F(ImgChgBtnSpriteTest, ItReportsTheTagItHasAtTheTapAndItsNewPictureSetsTheBox) {
    auto* b = button(200, 200, 1);
    b->setTag(9);
    b->chgImage("twitter_btn.png");  // 100 × 50
    EXPECT_EQ(b->picture(), "twitter_btn.png");
    // With the wider picture the box reaches from x 150 to 250. A touch at 245 would miss the old
    // one, which ended at 230.
    touch({245, 200}, {245, 200});
    EXPECT_EQ(log.tags, std::vector<int>{9});
}

TEST_F(ImgChgBtnSpriteTest, WithoutADelegateATapIsSwallowedAndNothingHappens) {
    auto* b = Node::make<ImgChgBtnSprite>("item01.png");
    b->setPosition(200, 200);
    scene->addChild(b, 1);
    // Has a delegate and lies fully under the other button, so it would report if the touch were
    // passed on.
    button(200, 200, 3, 0);  // beneath it
    touch({200, 200}, {200, 200});
    EXPECT_TRUE(log.tags.empty());
}

TEST_F(ImgChgBtnSpriteTest, ItLooksHeldWhileTheFingerIsDownAndComesBackOnReleaseOrCancel) {
    using Phase = InputDispatcher::Phase;
    auto& in = Director::instance().input();
    auto* b = button(200, 200, 5);
    // A scale other than 1 shows that the held look multiplies the button's own scale, and that
    // the release restores that scale instead of setting 1.
    b->setScale(0.7f);
    struct Case {
        const char* what;
        Vec2 at;
        Phase end;
        float heldScale;
        std::vector<int> tags;
    } cases[] = {
        {"released", {200, 200}, Phase::Ended, 0.7f * kHeldScale, {5}},
        {"cancelled", {200, 200}, Phase::Cancelled, 0.7f * kHeldScale, {}},
        {"begun outside", {300, 300}, Phase::Ended, 0.7f, {}},
    };
    // One button goes through all cases, so a scale left over from one touch would also spoil the
    // next case.
    for (const auto& c : cases) {
        log.tags.clear();
        in.queueTouch(Phase::Began, c.at);
        // The frame between the two queued phases is what makes the held state visible to the
        // checks.
        enginetest::frames(1);
        EXPECT_FLOAT_EQ(b->scaleX(), c.heldScale) << c.what;
        EXPECT_FLOAT_EQ(b->scaleY(), c.heldScale) << c.what;
        EXPECT_TRUE(log.tags.empty()) << c.what;  // nothing is reported while held
        // The finger goes up far from the button. A normal end still reports the tap there, while
        // a cancel only restores the scale.
        in.queueTouch(c.end, {500, 900});
        enginetest::frames(1);
        EXPECT_FLOAT_EQ(b->scaleX(), 0.7f) << c.what;
        EXPECT_EQ(log.tags, c.tags) << c.what;
    }
}
