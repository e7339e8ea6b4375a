// Per-node timers on 0.01 s frames.
#include <gtest/gtest.h>

#include <vector>

#include "EngineTestSupport.h"

using namespace engine;
using enginetest::frames;

class Timers : public ::testing::Test {
protected:
    void SetUp() override {
        scene = enginetest::runScene();
        node = Node::create();
        scene->addChild(node);
    }
    void TearDown() override { Director::instance().reset(); }
    Scene* scene = nullptr;
    Node* node = nullptr;
};

TEST_F(Timers, FireAtTheirIntervalWithTheElapsedSeconds) {
    std::vector<float> got;
    node->schedule("t", 0.05f, [&](float dt) { got.push_back(dt); });
    frames(20);
    // 20 frames are 0.2 s, which holds four intervals of 0.05 s; each call gets the interval's
    // time, not the frame's 0.01 s.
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
    // 100 frames are 1 s, so one timer fires 10 times; three stacked ones would give 30.
    EXPECT_EQ(n, 10);
    EXPECT_EQ(Director::instance().scheduler().size(), 1u);
}

TEST_F(Timers, StopAndStartRestartsTheCount) {
    int n = 0;
    node->schedule("t", 0.1f, [&](float) { ++n; });
    frames(9);
    node->unschedule("t");
    // Had the first 9 frames been kept, the timer would fire on the first frame after this.
    node->schedule("t", 0.1f, [&](float) { ++n; });
    frames(9);
    EXPECT_EQ(n, 0);
    frames(1);
    EXPECT_EQ(n, 1);
}

TEST_F(Timers, ATimerMayRescheduleOrRemoveItselfWhileFiring) {
    int n = 0;
    node->schedule("t", 0, [&](float) {
        ++n;
        // Replaces the timer that is firing under its own key: one call in the first frame, one
        // more after 50 frames of 0.01 s.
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

TEST_F(Timers, StopWhenTheNodeLeavesTheSceneAndNotWhenLoopIsStopped) {
    int n = 0;
    node->schedule("t", 0, [&](float) { ++n; });
    Director::instance().stopLoop();
    // A stopped loop runs no frame, so n is still 0 here and the two frames after startLoop make
    // it 2.
    EXPECT_FALSE(Director::instance().step());
    Director::instance().startLoop();
    frames(2);
    EXPECT_EQ(n, 2);
    // Keeps the node alive while no parent holds it; released again once the scene has it back.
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
