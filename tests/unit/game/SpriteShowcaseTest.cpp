// The review scene's layout, without drawing: every piece where the play field puts it and on
// the screen.
#include "support/SpriteShowcase.h"

#include <gtest/gtest.h>

#include <functional>

#include "game/app/AppController.h"
#include "game/sprites/EnemySprite.h"
#include "game/sprites/MyChrSprite.h"
#include "game/sprites/NumberNode.h"
#include "game/sprites/TwtBtnSprite.h"
#include "support/SpriteTestSupport.h"

using namespace engine;

namespace {

// The scene's nodes in drawing order.
std::vector<Node*> drawingOrder(Node* root) {
    // Visits children with a negative z-order first, then the node itself, then the remaining
    // children. The second loop goes on from where the first stopped, which needs the children
    // sorted by rising z-order.
    std::vector<Node*> out;
    std::function<void(Node*)> visit = [&](Node* n) {
        auto kids = n->sortedChildren();
        size_t i = 0;
        for (; i < kids.size() && kids[i]->localZOrder() < 0; ++i) visit(kids[i]);
        out.push_back(n);
        for (; i < kids.size(); ++i) visit(kids[i]);
    };
    visit(root);
    return out;
}

// Keeps the order of the input, so index 0 is the piece drawn first. The tests rely on this to
// tell the two counters apart.
std::vector<Node*> ofClass(const std::vector<Node*>& nodes, const std::string& name) {
    std::vector<Node*> out;
    for (Node* n : nodes) {
        if (n->className() == name) out.push_back(n);
    }
    return out;
}

// Tests a single point against the 640 by 1136 screen, edges included; the size of a picture plays
// no part.
bool onScreen(Vec2 p) {
    return p.x >= 0 && p.x <= 640 && p.y >= 0 && p.y <= 1136;
}

class SpriteShowcaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        Director::instance().replaceScene(createSpriteShowcase());
        // The replacement takes effect in a step, so the running scene can be read only after
        // this.
        Director::instance().step();
        nodes = drawingOrder(Director::instance().runningScene());
    }
    // Runs before the fixture's members are destroyed, so the director is reset while the app and
    // the pictures still exist.
    void TearDown() override { Director::instance().reset(); }
    // A node's position is in its parent's space, so the parent converts it. The node must have a
    // parent, which rules out the scene itself.
    Vec2 world(Node* n) const { return n->parent()->convertToWorldSpace(n->position()); }

    // The full-screen background among them, which makes field points screen points.
    spritetest::Pictures pictures;
    // Constructed before SetUp runs, as the scene builder sets the level through the current
    // AppController.
    AppController app;
    std::vector<Node*> nodes;
};

}  // namespace

TEST_F(SpriteShowcaseTest, ItHoldsEachPieceOnce) {
    EXPECT_EQ(ofClass(nodes, "MyChrSprite").size(), 1u);
    EXPECT_EQ(ofClass(nodes, "EnemySprite").size(), 4u);
    EXPECT_EQ(ofClass(nodes, "NumberNode").size(), 2u);
    EXPECT_EQ(ofClass(nodes, "TwtBtnSprite").size(), 1u);
    EXPECT_EQ(ofClass(nodes, "ImgChgBtnSprite").size(), 1u);
}

TEST_F(SpriteShowcaseTest, TheTargetsStandInTheBottomRowBeneathTheCat) {
    Node* cat = ofClass(nodes, "MyChrSprite")[0];
    EXPECT_EQ(world(cat), Vec2(320, 550));
    // Left edges of the columns, 132.5 apart: 80, 212.5, 345, 477.5. A target may stand up to 72
    // to the right of its edge, so the first lies between 80 and 152; the row has the same play
    // upwards from 350.
    const float columns[] = {80, 212.5f, 345, 477.5f};
    auto targets = ofClass(nodes, "EnemySprite");
    for (size_t i = 0; i < targets.size(); ++i) {
        auto* t = static_cast<EnemySprite*>(targets[i]);
        Vec2 at = world(t);
        EXPECT_TRUE(t->getisDisp() && t->isVisible()) << i;
        // The column comes from the target's own index, so the check does not depend on the
        // drawing order.
        EXPECT_GE(at.x, columns[t->getindexNum()]) << i;
        EXPECT_LE(at.x, columns[t->getindexNum()] + 72) << i;
        EXPECT_GE(at.y, 350) << i;
        EXPECT_LE(at.y, 422) << i;
        EXPECT_EQ(t->picture(), "st1_item1.png");
    }
    // Drawn before the cat, so the cat walks in front of its food.
    auto catAt = std::find(nodes.begin(), nodes.end(), cat);
    for (Node* t : targets) EXPECT_LT(std::find(nodes.begin(), nodes.end(), t), catAt);
}

TEST_F(SpriteShowcaseTest, TheCountersAndButtonsSitInTheStatusBar) {
    auto counters = ofClass(nodes, "NumberNode");
    // Both counters have z-order 3, so the test counts on the one added first, the experience,
    // being drawn first.
    auto* exp = static_cast<NumberNode*>(counters[0]);
    auto* tgt = static_cast<NumberNode*>(counters[1]);
    EXPECT_EQ(exp->position(), Vec2(65, 1008));
    EXPECT_EQ(tgt->position(), Vec2(286, 1008));
    // The 15 ends in slots 8 and 9, while the 520 starts at slot 0 and fills three, which leaves
    // slot 3 hidden.
    EXPECT_EQ(exp->digit(8)->picture(), "num1.png");
    EXPECT_EQ(exp->digit(9)->picture(), "num5.png");
    EXPECT_EQ(tgt->digit(0)->picture(), "num5.png");
    EXPECT_FALSE(tgt->digit(3)->isVisible());

    auto* share = static_cast<TwtBtnSprite*>(ofClass(nodes, "TwtBtnSprite")[0]);
    // 50 below the top edge: 1136 - 50 = 1086.
    EXPECT_EQ(share->position(), Vec2(430, 1086));
    EXPECT_TRUE(share->isVisible());
    EXPECT_TRUE(share->getBoostMark()->isVisible());
}

TEST_F(SpriteShowcaseTest, EveryPieceIsOnTheScreen) {
    for (const char* cls : {"MyChrSprite", "EnemySprite", "NumberNode", "TwtBtnSprite",
                            "ImgChgBtnSprite", "AnmSprite"}) {
        for (Node* n : ofClass(nodes, cls)) EXPECT_TRUE(onScreen(world(n))) << cls;
    }
    // A counter's own position says nothing about where its digits end up, so each visible slot is
    // checked too. Hidden slots are skipped, as they show nothing.
    for (Node* counter : ofClass(nodes, "NumberNode")) {
        auto* c = static_cast<NumberNode*>(counter);
        for (int i = 0; i < NumberNode::kSlots; ++i) {
            if (c->digit(i)->isVisible()) {
                EXPECT_TRUE(onScreen(world(c->digit(i)))) << i;
            }
        }
    }
}
