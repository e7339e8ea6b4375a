// Per-node timers on 0.01 s frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/EngineTestSupport.h"

using namespace engine;
using enginetest::frames;

class Timers : public enginetest::NodeInScene {};

TEST_F(Timers, FireAtTheirIntervalWithTheElapsedSeconds) {
    std::vector<float> got;
    node->schedule("t", 0.05f, [&](float dt) { got.push_back(dt); });
    // Twenty frames make 0.2 s, room for four intervals of 0.05 s; dt is the time since the last
    // firing, not one frame's 0.01 s.
    frames(20);
    ASSERT_EQ(got.size(), 4u);
    for (float dt : got) EXPECT_NEAR(dt, 0.05f, 1e-6);
}

TEST_F(Timers, IntervalZeroFiresEveryFrameFromTheNextOne) {
    int n = 0;
    node->schedule("t", 0, [&](float) { ++n; });
    EXPECT_EQ(n, 0);
    frames(7);
    EXPECT_EQ(n, 7);
}

TEST_F(Timers, SchedulingAgainReplacesInsteadOfDoubling) {
    int n = 0;
    for (int i = 0; i < 3; ++i) node->schedule("t", 0.1f, [&](float) { ++n; });
    frames(100);
    // 100 frames are 1 s, so one timer fires 10 times; three side by side would give 30.
    EXPECT_EQ(n, 10);
    EXPECT_EQ(Director::instance().scheduler().size(), 1u);
}

TEST_F(Timers, StopAndStartRestartsTheCount) {
    int n = 0;
    node->schedule("t", 0.1f, [&](float) { ++n; });
    frames(9);
    node->unschedule("t");
    node->schedule("t", 0.1f, [&](float) { ++n; });
    // Nine frames before and nine after exceed the ten an interval takes, so n staying 0 shows
    // that unschedule() drops the time already counted.
    frames(9);
    EXPECT_EQ(n, 0);
    frames(1);
    EXPECT_EQ(n, 1);
}

TEST_F(Timers, ATimerMayRescheduleOrRemoveItselfWhileFiring) {
    int n = 0;
    node->schedule("t", 0, [&](float) {
        ++n;
        // Frame 1 fires the zero-interval callback, which replaces itself with a 0.5 s timer; that
        // one needs the next 50 frames, so n ends at 2.
        node->schedule("t", 0.5f, [&](float) { ++n; });
    });
    frames(1);
    frames(50);
    EXPECT_EQ(n, 2);
    node->schedule("once", 0, [&](float) {
        ++n;
        node->unschedule("once");
    });
    frames(5);
    EXPECT_EQ(n, 3);
}

TEST_F(Timers, ACallbackThatGivesItsTimerANewOneKeepsItsOwnCapturesUntilItReturns) {
    std::vector<std::string> got;
    std::string mine(40, 'a');  // long enough to live on the heap
    // The callback holds its own copy of mine and replaces itself before reading it. If the
    // replacement destroyed the running callback at once, the last push_back would read a freed
    // string.
    node->schedule("t", 0, [&, mine](float) {
        node->schedule("t", 0, [&](float) { got.push_back("new"); });
        got.push_back(mine);
    });
    frames(3);
    EXPECT_EQ(got, (std::vector<std::string>{mine, "new", "new"}));
}

TEST_F(Timers, StopWhenTheNodeLeavesTheSceneAndNotWhenLoopIsStopped) {
    int n = 0;
    node->schedule("t", 0, [&](float) { ++n; });
    Director::instance().stopLoop();
    EXPECT_FALSE(Director::instance().step());
    Director::instance().startLoop();
    frames(2);
    EXPECT_EQ(n, 2);
    // Removal gives up the scene's reference, so the test holds one of its own until addChild()
    // has taken the node back.
    node->retain();
    node->removeFromParent(false);  // paused, not cleaned up
    frames(5);
    EXPECT_EQ(n, 2);
    scene->addChild(node);
    node->release();
    frames(1);
    EXPECT_EQ(n, 3);
    node->removeFromParent(true);
    frames(1);
    EXPECT_EQ(Director::instance().scheduler().size(), 0u);
}

TEST_F(Timers, EachFiringGetsTheTimeSinceTheLastOneEvenForIntervalsOffTheFrameGrid) {
    struct Case {
        float interval;
        int firings;    // in 100 frames
        float longest;  // the longest time between two firings
    };
    // 0.025 s fires on frames 3, 5, 8, 10, …; 0.004 s, shorter than a frame, once a frame.
    const Case cases[] = {{0.05f, 20, 0.05f}, {0.025f, 40, 0.03f}, {0.004f, 100, 0.01f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.interval);
        std::vector<float> got;
        node->schedule("t", c.interval, [&](float dt) { got.push_back(dt); });
        frames(100);
        // The callback refers to got, which dies with this pass of the loop, so the timer must end
        // first, and before an ASSERT can leave the test.
        node->unschedule("t");
        ASSERT_EQ(int(got.size()), c.firings);
        float sum = 0, longest = 0;
        for (float dt : got) {
            sum += dt;
            longest = std::max(longest, dt);
        }
        EXPECT_NEAR(longest, c.longest, 1e-6);
        // Nothing is counted twice: the last firing falls on frame 100 in every case.
        EXPECT_NEAR(sum, 1.0f, 1e-4);
    }
}

TEST_F(Timers, EndingSomeNodesTimersKeepsTheOthersInTheirOrder) {
    std::vector<Node*> nodes;
    std::vector<int> fired;
    for (int i = 0; i < 10; ++i) {
        Node* n = Node::make<Node>();
        scene->addChild(n);
        nodes.push_back(n);
        n->schedule("a", 0, [&fired, i](float) { fired.push_back(i); });
        n->schedule("b", 0, [&fired, i](float) { fired.push_back(100 + i); });
    }
    // Node 7's timers are ended by node 1's during a frame; the rest between frames.
    nodes[1]->schedule("b", 0, [&](float) { nodes[7]->unscheduleAll(); });
    for (int i : {0, 2, 4, 6, 8}) nodes[size_t(i)]->unschedule("a");
    nodes[9]->unscheduleAll();
    // Nodes 0, 2, 4, 6 and 8 have lost "a", node 9 has no timers, and node 1's "b" now records
    // nothing. Node 7 is missing already in the first frame because that "b" keeps a place ahead
    // of node 7's timers and ends them before their turn.
    const std::vector<int> order{100, 1, 102, 3, 103, 104, 5, 105, 106, 108};
    frames(1);
    EXPECT_EQ(fired, order);
    fired.clear();
    frames(1);
    EXPECT_EQ(fired, order);
    EXPECT_FALSE(nodes[7]->isScheduled("b"));
    EXPECT_FALSE(nodes[0]->isScheduled("a"));
    EXPECT_TRUE(nodes[0]->isScheduled("b"));
    // The ten timers in the order above, plus node 1's "b", which fires without recording.
    EXPECT_EQ(Director::instance().scheduler().size(), 11u);
}
