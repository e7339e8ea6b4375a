// When nodes die: a node nobody owns is deleted at the end of the frame, with the children that
// nobody else owns; a child owned elsewhere outlives its parent, and one that is already
// waiting to be deleted is deleted once.
#include <gtest/gtest.h>

#include "support/EngineTestSupport.h"

using namespace engine;
using enginetest::frames;

namespace {
// Counts the nodes of its class that are alive.
class CountedNode : public Node {
public:
    ~CountedNode() override { --alive; }
    static inline int alive = 0;

protected:
    CountedNode() { ++alive; }
};

class NodeLifetime : public ::testing::Test {
protected:
    void SetUp() override {
        scene = enginetest::runScene();
        CountedNode::alive = 0;
    }
    void TearDown() override { Director::instance().reset(); }
    Scene* scene = nullptr;
};
}  // namespace

TEST_F(NodeLifetime,
       ATreeRemovedFromTheSceneIsDeletedAtTheEndOfTheFrameExceptWhatIsOwnedElsewhere) {
    auto* top = Node::make<CountedNode>();
    auto* kept = Node::make<CountedNode>();
    auto* leaf = Node::make<CountedNode>();
    scene->addChild(top);
    top->addChild(kept);
    kept->addChild(leaf);
    top->addChild(Node::make<CountedNode>());
    frames(1);
    kept->retain();

    top->removeFromParent();
    EXPECT_EQ(CountedNode::alive, 4) << "nothing is deleted before the frame ends";
    frames(1);
    EXPECT_EQ(CountedNode::alive, 2) << "the kept node and its child outlive their parent";
    EXPECT_EQ(kept->parent(), nullptr);
    EXPECT_EQ(leaf->parent(), kept);

    kept->release();
    frames(1);
    EXPECT_EQ(CountedNode::alive, 0);
}

TEST_F(NodeLifetime, AChildWaitingToBeDeletedWhenItsParentDiesIsDeletedOnce) {
    // Both are new in this frame, so both wait in the pool of unowned nodes; the parent is
    // deleted first and lets go of a child the pool still holds.
    auto* parent = Node::make<CountedNode>();
    auto* child = Node::make<CountedNode>();
    child->retain();
    parent->addChild(child);
    child->release();
    frames(1);
    EXPECT_EQ(CountedNode::alive, 0);
}

TEST_F(NodeLifetime, AVeryDeepTreeIsDeletedWithoutRunningOutOfStack) {
    // Never in a scene: entering and leaving one walk the tree recursively as well.
    Node* top = Node::make<CountedNode>();
    top->retain();
    Node* end = top;
    for (int i = 0; i < 200000; ++i) {
        auto* n = Node::make<CountedNode>();
        end->addChild(n);
        end = n;
    }
    frames(1);
    ASSERT_EQ(CountedNode::alive, 200001);
    top->release();
    frames(1);
    EXPECT_EQ(CountedNode::alive, 0);
}
