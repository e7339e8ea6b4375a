// Touch listeners: top-most first, swallowing, and where a touch begins and ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/KeyListener.h"
#include "engine/core/TouchListener.h"
#include "support/EngineTestSupport.h"

using namespace engine;
using enginetest::frames;
using Phase = InputDispatcher::Phase;

namespace {

struct Box {
    Node* node;
    std::shared_ptr<TouchListener> listener;
};

class Touches : public ::testing::Test {
protected:
    void SetUp() override { scene = enginetest::runScene(); }
    // The Director is shared by the whole process, so it is reset to keep nodes and queued input
    // out of the next test.
    void TearDown() override { Director::instance().reset(); }

    // A 100 × 100 node centred at (x, y) that claims touches inside it and records events.
    Box box(const std::string& name, float x, float y, int z, bool swallow = true) {
        Node* n = Node::make<Node>();
        n->setContentSize({100, 100});
        n->setPosition(x, y);
        scene->addChild(n, z);
        auto l = std::make_shared<TouchListener>();
        l->swallow = swallow;
        l->onBegan = [=, this](const Touch& t) {
            bool inside = n->worldBoundingBox().contains(t.location);
            if (inside) log.push_back(name + " began");
            return inside;
        };
        l->onEnded = [=, this](const Touch&) { log.push_back(name + " ended"); };
        n->addTouchListener(l);
        return {n, l};
    }

    // All three phases are queued first and then handled within a single frame.
    void touch(Vec2 from, Vec2 to) {
        auto& in = Director::instance().input();
        in.queueTouch(Phase::Began, from);
        in.queueTouch(Phase::Moved, to);
        in.queueTouch(Phase::Ended, to);
        frames(1);
    }

    Scene* scene = nullptr;
    std::vector<std::string> log;
};

}  // namespace

TEST_F(Touches, TheTopMostNodeClaimsAndSwallows) {
    box("low", 100, 100, 1);
    box("high", 120, 120, 2);
    // The boxes cover 50 to 150 and 70 to 170, so this point lies in both and only the z order
    // decides.
    touch({110, 110}, {110, 110});
    EXPECT_EQ(log, (std::vector<std::string>{"high began", "high ended"}));
}

TEST_F(Touches, LaterSiblingsWithTheSameZAreOnTop) {
    box("first", 100, 100, 0);
    box("second", 100, 100, 0);
    touch({100, 100}, {100, 100});
    EXPECT_EQ(log.front(), "second began");
}

TEST_F(Touches, ANonSwallowingListenerLetsTheTouchThrough) {
    box("low", 100, 100, 1);
    // Both boxes claim the touch, and both then hear its end, in the same top-first order.
    box("high", 100, 100, 2, false);
    touch({100, 100}, {100, 100});
    EXPECT_EQ(log,
              (std::vector<std::string>{"high began", "low began", "high ended", "low ended"}));
}

TEST_F(Touches, BeginsInsideEndsAnywhere) {
    box("b", 100, 100, 0);
    // The end falls far outside the box, but it goes to whoever claimed the beginning, without
    // another look at the position.
    touch({100, 100}, {600, 1000});
    EXPECT_EQ(log, (std::vector<std::string>{"b began", "b ended"}));
}

TEST_F(Touches, BeginsOutsideThenSlidesInGivesNothing) {
    box("b", 100, 100, 0);
    // The move and the end are inside the box, but a listener that did not claim the beginning is
    // not asked again.
    touch({400, 400}, {100, 100});
    EXPECT_TRUE(log.empty());
}

TEST_F(Touches, HiddenNodesStillClaimButNodesOutsideTheSceneDoNot) {
    Box b = box("hidden", 100, 100, 0);
    b.node->setVisible(false);
    touch({100, 100}, {100, 100});
    // One "began" and one "ended" from the invisible node.
    EXPECT_EQ(log.size(), 2u);
    log.clear();
    // b still owns the listener after this, so its silence comes from the node having left the
    // scene and not from the listener being gone. The node itself is not used again.
    b.node->removeFromParent();
    frames(1);
    touch({100, 100}, {100, 100});
    EXPECT_TRUE(log.empty());
}

TEST_F(Touches, ChildrenAreAboveTheirParentAndNegativeZBelow) {
    Box parent = box("parent", 100, 100, 0);
    Node* child = Node::make<Node>();
    child->setContentSize({100, 100});
    // Measured from the parent's corner at (50, 50), this puts the child's centre at (100, 100),
    // exactly over the parent, so the touch hits both and z -1 settles who is first.
    child->setPosition(50, 50);
    parent.node->addChild(child, -1);
    auto l = std::make_shared<TouchListener>();
    l->onBegan = [&](const Touch&) {
        log.push_back("under");
        return true;
    };
    child->addTouchListener(l);
    touch({100, 100}, {100, 100});
    EXPECT_EQ(log.front(), "parent began");
}

// Listeners that go are out of the way at once, within the same frame's events; a node made
// afterwards, which may stand where a deleted one stood, hears at once.
TEST_F(Touches, ListenersThatWentHearNothingMoreAndANewNodeHearsAtOnce) {
    box("low", 100, 100, 1);
    Box high = box("high", 100, 100, 2);
    // Takes the place of the handler box() set, and removes the listener while its own callback is
    // running.
    high.listener->onEnded = [&](const Touch&) {
        log.push_back("high ended");
        high.node->removeAllListeners();
    };
    auto keys = std::make_shared<KeyListener>();
    keys->onReleased = [&](Key) { log.push_back("high key"); };
    high.node->addKeyListener(keys);
    auto& in = Director::instance().input();
    // The first touch goes to "high", whose end drops its listeners; the second, queued for the
    // same frame, must already fall through to "low". The key listener goes with them, so "high
    // key" is never logged.
    for (int i = 0; i < 2; ++i) {
        in.queueTouch(Phase::Began, {100, 100});
        in.queueTouch(Phase::Ended, {100, 100});
    }
    in.queueKey(Key::Back, true);
    frames(1);
    EXPECT_EQ(log,
              (std::vector<std::string>{"high began", "high ended", "low began", "low ended"}));
    log.clear();
    // At z 3 this box and the next one lie above "low", which is still listening; since "again"
    // swallows, "low" stays out of the last log.
    Box gone = box("gone", 100, 100, 3);
    gone.node->removeFromParent();
    frames(1);
    box("again", 100, 100, 3);  // often in the slot "gone" was freed from
    touch({100, 100}, {100, 100});
    EXPECT_EQ(log, (std::vector<std::string>{"again began", "again ended"}));
}
