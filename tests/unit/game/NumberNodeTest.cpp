// The digit counter: slot layouts, alignment and hidden slots.
#include "game/sprites/NumberNode.h"

#include <gtest/gtest.h>

#include <climits>

#include "engine/scene/Layer.h"
#include "support/SpriteTestSupport.h"

using namespace engine;

namespace {

// One character a slot: the digit shown, or '.' for a hidden slot.
std::string shown(const NumberNode* n) {
    std::string out;
    for (int i = 0; i < NumberNode::kSlots; ++i) {
        const Sprite* d = n->digit(i);
        const std::string& pic = d->picture();  // "num?.png"
        // Cuts the 3 letters of "num" and the 4 characters of ".png" off the name, so the picture
        // of the minus sign comes through as '-'.
        out += d->isVisible() ? pic.substr(3, pic.size() - 7) : ".";
    }
    return out;
}

class NumberNodeTest : public ::testing::Test {
protected:
    void TearDown() override { Director::instance().reset(); }
};

}  // namespace

// Slot i sits at first + step · i, at y = 1: without a kind the ten slots run from −80 to 190. A
// new node shows a zero in each slot until a number is set.
TEST_F(NumberNodeTest, TheThreeSlotLayouts) {
    struct Case {
        const char* name;
        NumberNode* node;
        float first, step;
    } cases[] = {
        {"no kind", Node::make<NumberNode>(nullptr), -80, 30},
        {"kind 1", Node::make<NumberNode>(nullptr, 1), 0, 20},
        {"kind 2", Node::make<NumberNode>(nullptr, 2), 0, 32},
        {"kind 3", Node::make<NumberNode>(nullptr, 3), 0, 20},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(c.node->children().size(), size_t(NumberNode::kSlots)) << c.name;
        for (int i = 0; i < NumberNode::kSlots; ++i) {
            EXPECT_EQ(c.node->digit(i)->position(), Vec2(c.first + c.step * i, 1))
                << c.name << " slot " << i;
        }
        EXPECT_EQ(shown(c.node), "0000000000") << c.name;
    }
}

// The layer passed at creation does not become the parent; whoever makes the node has to add it to
// the scene.
TEST_F(NumberNodeTest, TheLayerIsNotWhereTheNodeGoes) {
    Layer* layer = Node::make<Layer>();
    NumberNode* n = Node::make<NumberNode>(layer, 1);
    EXPECT_EQ(n->parent(), nullptr);
    EXPECT_TRUE(layer->children().empty());
}

// Characters fill the slots from slot 0 on, and the node's x is replaced by the 284 of setOrgPos
// while its y stays. There are ten slots: −999999999 just fits, but INT_MIN has 11 characters and
// loses its last 8.
TEST_F(NumberNodeTest, DispNumberIsLeftAlignedAndMovesTheNodeToItsOrigin) {
    struct Case {
        int n;
        const char* expected;
    } cases[] = {
        {520, "520......."},        {0, "0........."},          {-7, "-7........"},
        {1234567890, "1234567890"}, {-999999999, "-999999999"}, {INT_MIN, "-214748364"},
    };
    for (auto c : cases) {
        NumberNode* n = Node::make<NumberNode>(nullptr, 1);
        n->setPosition(65, 1008);
        n->setOrgPos(284);
        n->dispNumber(c.n);
        EXPECT_EQ(shown(n), c.expected) << c.n;
        EXPECT_EQ(n->position(), Vec2(284, 1008)) << c.n;
    }
}

TEST_F(NumberNodeTest, DigitsLandWhereTheParentExpectsThem) {
    Node* parent = Node::make<Node>();
    NumberNode* n = Node::make<NumberNode>(nullptr, 1);
    parent->addChild(n);
    n->setPosition(0, 1008);
    n->setOrgPos(284);
    n->dispNumber(520);
    for (int i = 0; i < 3; ++i) {
        // The slots keep their own places and the shift to 284 comes from the node, so slot 2 ends
        // at 284 + 40 = 324.
        EXPECT_EQ(n->convertToWorldSpace(n->digit(i)->position()).x, 284 + 20 * i) << i;
    }
}

// The text ends in slot 9 and the node stays at x = 65, setOrgPos having no part in it. INT_MIN
// again keeps its first ten characters.
TEST_F(NumberNodeTest, DispNumberLftIsRightAlignedInPlace) {
    struct Case {
        int n;
        const char* expected;
    } cases[] = {
        {15, "........15"},         {0, ".........0"},          {-42, ".......-42"},
        {1234567890, "1234567890"}, {-999999999, "-999999999"}, {INT_MIN, "-214748364"},
    };
    for (auto c : cases) {
        NumberNode* n = Node::make<NumberNode>(nullptr, 1);
        n->setPosition(65, 1008);
        n->setOrgPos(284);
        n->dispNumberLft(c.n);
        EXPECT_EQ(shown(n), c.expected) << c.n;
        EXPECT_EQ(n->position(), Vec2(65, 1008)) << c.n;
    }
    NumberNode* n = Node::make<NumberNode>(nullptr, 1);
    n->dispNumberLft(15);
    EXPECT_EQ(n->digit(8)->position().x, 160);
    EXPECT_EQ(n->digit(9)->position().x, 180);
}

TEST_F(NumberNodeTest, AShorterNumberHidesTheSlotsItNoLongerNeeds) {
    NumberNode* n = Node::make<NumberNode>(nullptr, 1);
    n->dispNumber(12345);
    n->dispNumber(7);
    EXPECT_EQ(shown(n), "7.........");
    EXPECT_EQ(n->digit(1)->picture(), "num2.png");  // hidden slots keep their picture
    n->dispNumberLft(12345);
    n->dispNumberLft(7);
    EXPECT_EQ(shown(n), ".........7");
    // Going from one alignment to the other must also clear the far end: slot 9 shows the 7 until
    // this call hides it.
    n->dispNumber(-38);
    EXPECT_EQ(shown(n), "-38.......");
}
