// The timing rule of actions, frame by frame on 0.01 s frames.
#include <gtest/gtest.h>

#include <vector>

#include "engine/action/BezierTo.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/FadeTo.h"
#include "engine/action/MoveBy.h"
#include "engine/action/MoveTo.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/action/Spawn.h"
#include "support/EngineTestSupport.h"

using namespace engine;
using enginetest::frames;

// The fixture adds nothing of its own; the tests work on the node and scene it inherits. They
// assume that one call of step advances time by 0.01 s, so a duration in seconds times 100 is the
// frame it ends in.
class ActionTiming : public enginetest::NodeInScene {};

// Frame at which a callback fires, counted from the frame the action was started in (frame 0).
static int framesUntilCalled(Node* node, ActionPtr before) {
    // A value of -1 means the callback has not run. The callback reads count by reference, so it
    // stores the number of the frame being stepped at that moment, and a call made directly from
    // runAction would show up as 0.
    int fired = -1, count = 0;
    node->runAction(Sequence::create(std::move(before), CallFunc::create([&] { fired = count; })));
    // The condition is checked after each step, so the loop leaves right after the callback has
    // run. The limit of 1000 turns an action that does not end into a failed comparison with -1
    // instead of a hang.
    for (count = 1; count <= 1000 && fired < 0; ++count) Director::instance().step();
    return fired;
}

// A delay of 0.015 s is still short of its end at 0.01 s and past it at 0.02 s, hence frame 2. A
// zero delay ends in frame 1, not in the frame it was started in. The product 0.15 * 7 may carry a
// rounding error and must still land on frame 105.
TEST_F(ActionTiming, DelaysEndInTheFirstFrameAtOrPastTheirEnd) {
    struct Case {
        double seconds;
        int frame;
    } cases[] = {
        {0.0, 1}, {0.01, 1}, {0.015, 2}, {0.1, 10}, {0.5, 50}, {2.5, 250}, {0.15 * 7, 105},
    };
    for (auto c : cases) {
        EXPECT_EQ(framesUntilCalled(node, DelayTime::create(c.seconds)), c.frame) << c.seconds;
    }
}

TEST_F(ActionTiming, AChainOfDelaysDoesNotDrift) {
    // 100 delays of 0.015 s end at 1.5 s, not at 100 × 0.02 s.
    std::vector<ActionPtr> steps;
    for (int i = 0; i < 100; ++i) steps.push_back(DelayTime::create(0.015));
    auto chain = std::make_unique<Sequence>(std::move(steps));
    // Alone, each of these delays takes two frames. The 0.005 s by which one overshoots has to
    // count towards the next, or the chain would end at frame 200.
    EXPECT_EQ(framesUntilCalled(node, std::move(chain)), 150);
}

TEST_F(ActionTiming, MoveReachesItsEndValueExactlyOnTime) {
    node->setPosition(0, 0);
    node->runAction(MoveTo::create(0.5, {100, 50}));
    frames(25);
    EXPECT_FLOAT_EQ(node->position().x, 50);
    // After 49 frames the move is at 0.49 / 0.5 of its way, x = 98, so it must not have snapped to
    // the end early.
    frames(24);
    EXPECT_LT(node->position().x, 100);
    frames(1);
    // This comparison is exact: the last frame has to give the target itself, without
    // interpolation error. The finished action is also gone from the node within that same frame.
    EXPECT_EQ(node->position(), Vec2(100, 50));
    EXPECT_EQ(node->numberOfRunningActions(), 0);
}

TEST_F(ActionTiming, MoveByStartsFromWhereTheNodeIsWhenItsStepBegins) {
    node->setPosition(10, 10);
    node->runAction(Sequence::create(DelayTime::create(0.1), MoveBy::create(0.1, {5, 0})));
    frames(5);
    node->setPosition(100, 10);  // moved by someone else during the delay
    // The delay ends at frame 10 and the move at frame 20. The start is read when the move begins,
    // giving 100 + 5; had it been read when the sequence was started, the node would end at x =
    // 15.
    frames(15);
    EXPECT_EQ(node->position(), Vec2(105, 10));
}

TEST_F(ActionTiming, FadesAndBezier) {
    node->setOpacity(0);
    node->runAction(FadeIn::create(0.2));
    frames(10);
    // Half of 255 is 127.5, so the tolerance accepts rounding either way.
    EXPECT_NEAR(node->opacity(), 128, 1);
    frames(10);
    EXPECT_EQ(node->opacity(), 255);
    // A fade of zero length still needs one frame to apply its end value.
    node->runAction(FadeOut::create(0.0));
    frames(1);
    EXPECT_EQ(node->opacity(), 0);

    node->setPosition(0, 0);
    // The first two points are controls and the third is the end, in absolute coordinates. At t =
    // 0.5 the weights are 1/8, 3/8, 3/8, 1/8, so x = 37.5 + 12.5 = 50 and y = 37.5 + 37.5 = 75.
    node->runAction(BezierTo::create(1.0, {0, 100}, {100, 100}, {100, 0}));
    frames(50);
    EXPECT_NEAR(node->position().x, 50, 0.01);
    EXPECT_NEAR(node->position().y, 75, 0.01);
    frames(50);
    EXPECT_EQ(node->position(), Vec2(100, 0));
}

TEST_F(ActionTiming, SpawnEndsWithItsLongestPart) {
    int fired = -1;
    node->runAction(Sequence::create(
        Spawn::create(ScaleTo::create(0.5, 2.0f), MoveTo::create(0.3, {30, 0})),
        CallFunc::create([&] { fired = int(Director::instance().frameNumber()); })));
    // No frame has run since runAction, so this is still the frame number the actions were started
    // at.
    uint64_t start = Director::instance().frameNumber();
    frames(30);
    EXPECT_EQ(node->position(), Vec2(30, 0));
    EXPECT_LT(node->scaleX(), 2.0f);
    // Frame 50 finishes the scaling, and the callback after the spawn has to run in that very
    // frame, not one later.
    frames(20);
    EXPECT_FLOAT_EQ(node->scaleX(), 2.0f);
    EXPECT_EQ(fired, int(start + 50));
}

TEST_F(ActionTiming, RepeatForeverKeepsItsPeriod) {
    std::vector<uint64_t> calls;
    node->runAction(RepeatForever::create(Sequence::create(
        DelayTime::create(0.9), DelayTime::create(0.6),
        CallFunc::create([&] { calls.push_back(Director::instance().frameNumber()); }))));
    uint64_t start = Director::instance().frameNumber();
    // One round lasts 0.9 + 0.6 = 1.5 s, or 150 frames, and three rounds end at 450. The extra
    // frame would reveal a call that came late or twice.
    frames(451);
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0] - start, 150u);
    EXPECT_EQ(calls[1] - start, 300u);
    EXPECT_EQ(calls[2] - start, 450u);
}

TEST_F(ActionTiming, StoppedActionsNeverCallBack) {
    bool called = false;
    Action* a = node->runAction(
        Sequence::create(DelayTime::create(0.1), CallFunc::create([&] { called = true; })));
    frames(5);
    node->stopAction(a);
    // The delay would have ended in the fifth of these frames, so the wait is long enough to
    // notice a callback that survived the stop.
    frames(20);
    EXPECT_FALSE(called);

    node->runAction(
        Sequence::create(DelayTime::create(0.1), CallFunc::create([&] { called = true; })));
    frames(5);
    node->stopAllActions();
    frames(20);
    EXPECT_FALSE(called);
}

TEST_F(ActionTiming, ACallbackMayStopItsOwnSequence) {
    int after = 0;
    // The sequence is stopped while it is in the middle of running its first step. It must get
    // through that call and then not go on to the second.
    node->runAction(Sequence::create(CallFunc::create([&] { node->stopAllActions(); }),
                                     CallFunc::create([&] { ++after; })));
    frames(3);
    EXPECT_EQ(after, 0);
}

TEST_F(ActionTiming, DeletingANodeWhileItsActionRunsIsSafe) {
    bool called = false;
    node->runAction(
        Sequence::create(DelayTime::create(0.1), CallFunc::create([&] { called = true; })));
    frames(5);
    node->removeFromParent();  // with cleanup: the node is deleted at the end of the frame
    frames(20);
    EXPECT_FALSE(called);
    // The action has to be dropped along with its node, not just kept waiting without a target.
    EXPECT_EQ(Director::instance().actions().size(), 0u);
}

TEST_F(ActionTiming, ACallbackMayRemoveItsOwnNode) {
    int steps = 0;
    // Here the removal comes from inside the action being run. The first callback counts once, and
    // the step after it must not run although the sequence had not finished.
    node->runAction(Sequence::create(DelayTime::create(0.05), CallFunc::create([&] {
                                         ++steps;
                                         node->removeFromParent();
                                     }),
                                     CallFunc::create([&] { ++steps; })));
    frames(10);
    EXPECT_EQ(steps, 1);
}

TEST_F(ActionTiming, ActionsOfANodeOutsideTheSceneWaitUntilItEnters) {
    Node* loose = Node::make<Node>();
    // The node has no parent to own it, so this reference keeps it alive through the frames below.
    loose->retain();
    loose->setPosition(0, 0);
    loose->runAction(MoveTo::create(0.1, {10, 0}));
    // Twice the length of the move passes without effect, because its time only starts counting
    // once the node is in the scene.
    frames(20);
    EXPECT_EQ(loose->position(), Vec2(0, 0));
    // The scene takes the node before the test gives up its own reference; the other way round,
    // the node could be deleted in between.
    scene->addChild(loose);
    loose->release();
    frames(10);
    EXPECT_EQ(loose->position(), Vec2(10, 0));
}

TEST_F(ActionTiming, StoppingSomeNodesActionsKeepsTheOthersInTheirOrder) {
    std::vector<Node*> nodes;
    std::vector<Action*> started;
    std::vector<int> called;
    // Each callback records 10 * i + j, so 41 is the second action of node 4. The pointers are
    // stored at 2 * i + j, which makes started[11] node 5's second and started[3] node 1's second.
    for (int i = 0; i < 8; ++i) {
        Node* n = Node::make<Node>();
        scene->addChild(n);
        nodes.push_back(n);
        for (int j = 0; j < 2; ++j) {
            started.push_back(n->runAction(Sequence::create(
                DelayTime::create(0.02),
                CallFunc::create([&called, i, j] { called.push_back(10 * i + j); }))));
        }
    }
    nodes[2]->stopAllActions();
    nodes[5]->stopAction(started[11]);  // node 5's second
    nodes[6]->stopAction(started[3]);   // node 1's second: an action is known by itself
    EXPECT_EQ(nodes[5]->numberOfRunningActions(), 1);
    EXPECT_EQ(nodes[2]->numberOfRunningActions(), 0);
    frames(2);
    // The stops take out 11, 20, 21 and 51; the other twelve must run in the order they were
    // started.
    EXPECT_EQ(called, (std::vector<int>{0, 1, 10, 30, 31, 40, 41, 50, 60, 61, 70, 71}));
    EXPECT_EQ(Director::instance().actions().size(), 0u);
}

TEST_F(ActionTiming, AnActionIsStoppedByItsAddressWhetherStartedBeforeOrAfterTheLastStop) {
    // Actions are looked up by address only once one is stopped: those started later, those
    // left after others ended, and those of a scene started after the last one left must all
    // still be found.
    std::vector<int> called;
    // The id is captured by value because the callback runs long after this call has returned. The
    // node is looked up at each call, so the same helper works on the new node further down.
    auto start = [&](int id, double seconds) {
        return node->runAction(Sequence::create(
            DelayTime::create(seconds), CallFunc::create([&called, id] { called.push_back(id); })));
    };
    std::vector<Action*> early;
    for (int i = 0; i < 12; ++i) early.push_back(start(i, i < 3 ? 0.01 : 0.5));
    node->stopAction(early[5]);
    Action* later = start(100, 0.5);
    start(101, 0.5);
    frames(2);  // the first three end and are dropped
    node->stopAction(early[7]);
    node->stopAction(later);
    Action* last = start(102, 0.5);
    node->stopAction(last);
    frames(60);
    // Missing are 5, 7, 100 and 102, the four that were stopped. Sixty frames are enough for all
    // the 0.5 s delays to end.
    EXPECT_EQ(called, (std::vector<int>{0, 1, 2, 3, 4, 6, 8, 9, 10, 11, 101}));

    scene = enginetest::runScene();  // every action of the old scene is dropped
    node = Node::make<Node>();
    scene->addChild(node);
    called.clear();
    Action* a = start(200, 0.1);
    start(201, 0.1);
    // The lookup must know this new action, whose address may even be one that a dropped action
    // had before.
    node->stopAction(a);
    frames(20);
    EXPECT_EQ(called, (std::vector<int>{201}));
}
