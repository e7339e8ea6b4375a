// Scene replacement, the frame order and the design resolution.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/Sequence.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Label.h"
#include "engine/services/Renderer.h"
#include "support/EngineTestSupport.h"

using namespace engine;
using enginetest::frames;

class DirectorTest : public ::testing::Test {
protected:
    void TearDown() override { Director::instance().reset(); }
};

TEST_F(DirectorTest, ReplacingTheSceneCancelsTheOldScenesActionsAndTimers) {
    Scene* old = enginetest::runScene();
    bool called = false;
    int ticks = 0;
    Node* n = Node::make<Node>();
    old->addChild(n);
    n->runAction(
        Sequence::create(DelayTime::create(0.1), CallFunc::create([&] { called = true; })));
    n->schedule("t", 0, [&](float) { ++ticks; });
    frames(2);
    auto& d = Director::instance();
    d.replaceScene(Node::make<Scene>());
    EXPECT_EQ(d.runningScene(), old);  // takes effect after this frame's updates
    frames(1);
    EXPECT_NE(d.runningScene(), old);
    int before = ticks;
    frames(20);
    EXPECT_FALSE(called);
    EXPECT_EQ(ticks, before);
    EXPECT_EQ(d.actions().size(), 0u);
    EXPECT_EQ(d.scheduler().size(), 0u);
}

TEST_F(DirectorTest, ANodeKeptThroughAResetStartsAfreshWithNoTimersOrActions) {
    // Kept by the test outside any scene, so its timer and action wait rather than end.
    enginetest::runScene();
    Node* kept = Node::make<Node>();
    kept->retain();
    kept->schedule("t", 0, [](float) {});
    kept->runAction(DelayTime::create(1));
    auto& d = Director::instance();
    d.reset();
    EXPECT_FALSE(kept->isScheduled("t"));
    EXPECT_EQ(kept->numberOfRunningActions(), 0);
    int ticks = 0;
    enginetest::runScene()->addChild(kept);
    kept->schedule("t", 0, [&](float) { ++ticks; });
    kept->runAction(DelayTime::create(1));
    frames(2);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(kept->numberOfRunningActions(), 1);
    kept->removeFromParent();
    kept->release();
    frames(1);
    EXPECT_EQ(d.actions().size(), 0u);
    EXPECT_EQ(d.scheduler().size(), 0u);
}

TEST_F(DirectorTest, ALeavingScenesTimersAndActionsLetGoOfWhatTheyHeldAndAKeptNodeStartsAgain) {
    // Some nodes leave with the scene, one is kept and moves to the next scene; the other
    // nodes' timers and actions, some of them started late in the last frame, go with it.
    Scene* old = enginetest::runScene();
    auto held = std::make_shared<int>(0);
    Node* kept = Node::make<Node>();
    kept->retain();
    old->addChild(kept);
    std::vector<Node*> nodes;
    std::vector<Action*> stoppable;
    for (int i = 0; i < 6; ++i) {
        Node* n = Node::make<Node>();
        old->addChild(n);
        nodes.push_back(n);
        n->schedule("t", 0, [held](float) {});
        stoppable.push_back(n->runAction(RepeatForever::create(
            Sequence::create(DelayTime::create(0.05), CallFunc::create([held] {})))));
    }
    kept->schedule("t", 0, [held](float) {});
    kept->runAction(Sequence::create(DelayTime::create(0.05), CallFunc::create([held] {})));
    frames(2);
    // Ended before the scene's last frame, whose sweep closes the lists up and moves the others
    // to new places before the scene leaves; the actions are looked up by address from here on.
    nodes[2]->stopAction(stoppable[2]);
    nodes[1]->unschedule("t");
    auto& d = Director::instance();
    d.replaceScene(Node::make<Scene>());
    frames(1);
    EXPECT_EQ(held.use_count(), 1) << "every timer and action of the old scene is gone";
    EXPECT_EQ(d.actions().size(), 0u);
    EXPECT_EQ(d.scheduler().size(), 0u);

    int ticks = 0, calls = 0;
    kept->removeFromParent();
    d.runningScene()->addChild(kept);
    kept->release();
    kept->schedule("t", 0, [&](float) { ++ticks; });
    Action* a = kept->runAction(DelayTime::create(1));
    kept->runAction(Sequence::create(DelayTime::create(0.02), CallFunc::create([&] { ++calls; })));
    kept->stopAction(a);
    frames(3);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(kept->numberOfRunningActions(), 0);
}

TEST_F(DirectorTest, ReplacingFromACallbackTakesEffectAtTheEndOfThatFrame) {
    Scene* first = enginetest::runScene();
    Scene* second = Node::make<Scene>();
    Node* n = Node::make<Node>();
    first->addChild(n);
    int ticksAfter = 0;
    n->schedule("t", 0, [&](float) {
        Director::instance().replaceScene(second);
        ++ticksAfter;
    });
    frames(1);
    EXPECT_EQ(Director::instance().runningScene(), second);
    EXPECT_EQ(ticksAfter, 1);
}

// Two ways out taken in one frame: the first one asked for is the change made, and from the
// request until the change its layers know they are leaving; the next scene's do not.
TEST_F(DirectorTest, OneSceneChangeAFrameTheFirstAskedForAndItsLayersKnowTheyAreLeaving) {
    auto& d = Director::instance();
    Scene* old = enginetest::runScene();
    Layer* leaving = Node::make<Layer>();
    old->addChild(leaving);
    Layer* offStage = Node::make<Layer>();  // in no running scene
    offStage->retain();
    Scene* first = Node::make<Scene>();
    Layer* arriving = Node::make<Layer>();
    first->addChild(arriving);
    Scene* second = Node::make<Scene>();
    std::vector<bool> seen;  // leaving->isLeaving() before and after each request
    leaving->schedule("t", 0, [&](float) {
        if (d.runningScene() != old) return;
        seen.push_back(leaving->isLeaving());
        EXPECT_TRUE(d.replaceScene(first));
        seen.push_back(leaving->isLeaving());
        EXPECT_TRUE(d.replaceScene(first));  // the same again: nothing changes
        EXPECT_FALSE(d.replaceScene(second));
        EXPECT_FALSE(d.replaceScene(nullptr));
    });
    frames(1);
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
    EXPECT_FALSE(offStage->isLeaving());
    EXPECT_EQ(d.runningScene(), first);
    EXPECT_FALSE(d.isSceneLeaving());
    EXPECT_FALSE(arriving->isLeaving());
    // A request outside a frame waits for the next one, and the scene leaves until then.
    EXPECT_TRUE(d.replaceScene(Node::make<Scene>()));
    EXPECT_TRUE(arriving->isLeaving());
    frames(1);
    EXPECT_NE(d.runningScene(), first);
    offStage->release();
}

TEST_F(DirectorTest, ExactFitShowsTheWholeDesignAreaOnAnyFrame) {
    auto& d = Director::instance();
    for (Size frame : {Size{640, 960}, Size{1080, 1920}, Size{640, 1136}}) {
        d.setView({"t", frame});
        d.setDesignResolution({640, 1136});
        EXPECT_EQ(d.visibleOrigin(), Vec2(0, 0));
        EXPECT_EQ(d.visibleSize(), (Size{640, 1136}));
        EXPECT_EQ(d.frameSize(), frame);
        // The top-left pixel is the design area's top-left corner, the bottom-right its origin.
        EXPECT_EQ(d.frameToDesign({0, 0}), Vec2(0, 1136));
        EXPECT_EQ(d.frameToDesign({frame.width, frame.height}), Vec2(640, 0));
    }
}

TEST_F(DirectorTest, DrawListFollowsDrawingOrderAndOpacityRules) {
    Scene* s = enginetest::runScene();
    auto fill = [](uint8_t r) { return Node::make<ColorLayer>(Color{r, 0, 0, 255}); };
    ColorLayer* parent = fill(1);
    parent->setOpacity(128);
    s->addChild(parent, 5);
    parent->addChild(fill(2), -1);  // below its parent
    parent->addChild(fill(3), 0);
    ColorLayer* hidden = fill(4);
    hidden->setVisible(false);
    parent->addChild(hidden, 1);
    s->addChild(fill(5), 1);  // lower z than parent: drawn first
    DrawList list;
    Director::instance().buildDrawList(list);
    std::vector<int> order;
    for (const auto& c : list) order.push_back(c.color.r);
    EXPECT_EQ(order, (std::vector<int>{5, 2, 1, 3}));
    EXPECT_EQ(list[2].color.a, 128);
    EXPECT_EQ(list[3].color.a, 255);  // opacity is not passed on by default
    parent->setCascadeOpacity(true);
    list.clear();
    Director::instance().buildDrawList(list);
    EXPECT_EQ(list[3].color.a, 128);
}

namespace {
// Keeps what it was given, and how often.
struct CountingRenderer : Renderer {
    int frames = 0;
    DrawList last;
    void render(const DrawList& list) override {
        ++frames;
        last = list;
    }
};
}  // namespace

TEST_F(DirectorTest, OnlyAFrameThatChangesThePictureIsDrawn) {
    struct Case {
        const char* change;
        std::function<void(ColorLayer*, Label*)> apply;
    };
    const Case cases[] = {
        {"a move", [](ColorLayer* f, Label*) { f->setPosition(1, 0); }},
        {"a fade", [](ColorLayer* f, Label*) { f->setOpacity(200); }},
        {"a colour",
         [](ColorLayer* f, Label*) {
             f->setFillColor({9, 9, 9, 255});
         }},
        {"hiding", [](ColorLayer*, Label* l) { l->setVisible(false); }},
        {"a new drawing order", [](ColorLayer* f, Label*) { f->setLocalZOrder(5); }},
        {"a new text", [](ColorLayer*, Label* l) { l->setString("nyaa"); }},
    };
    auto& d = Director::instance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        d.reset();
        Scene* s = enginetest::runScene();
        auto* fill = Node::make<ColorLayer>(Color{1, 2, 3, 255});
        auto* label = Node::make<Label>("nya", "", 20);
        s->addChild(fill, 0);
        s->addChild(label, 1);
        CountingRenderer r;
        d.services().renderer = &r;
        frames(1);
        EXPECT_EQ(r.frames, 1);  // a new renderer gets the first frame
        frames(5);
        EXPECT_EQ(r.frames, 1);
        c.apply(fill, label);
        frames(1);
        EXPECT_EQ(r.frames, 2);
        EXPECT_EQ(r.last, d.drawList());
        DrawList now;
        d.buildDrawList(now);
        EXPECT_EQ(d.drawList(), now);
        frames(5);
        EXPECT_EQ(r.frames, 2);
        d.services().renderer = nullptr;
    }
}

TEST_F(DirectorTest, AChangeUndoneWithinTheFrameDrawsNothing) {
    Scene* s = enginetest::runScene();
    auto* fill = Node::make<ColorLayer>(Color{1, 2, 3, 255});
    s->addChild(fill);
    CountingRenderer r;
    auto& d = Director::instance();
    d.services().renderer = &r;
    frames(1);
    fill->schedule("wobble", 0, [fill](float) {
        fill->setPosition(50, 0);
        fill->setPosition(0, 0);
    });
    frames(10);
    EXPECT_EQ(r.frames, 1);
    d.services().renderer = nullptr;
}

TEST_F(DirectorTest, NodeGeometry) {
    Node* n = Node::make<Node>();
    n->setContentSize({100, 50});
    n->setPosition(200, 300);
    n->setScale(0.5f, 2.0f);
    Rect box = n->boundingBox();
    EXPECT_FLOAT_EQ(box.minX(), 175);
    EXPECT_FLOAT_EQ(box.minY(), 250);
    EXPECT_FLOAT_EQ(box.size.width, 50);
    EXPECT_FLOAT_EQ(box.size.height, 100);
    n->setAnchorPoint({0, 1});  // top-left
    box = n->boundingBox();
    EXPECT_FLOAT_EQ(box.minX(), 200);
    EXPECT_FLOAT_EQ(box.maxY(), 300);
    Node* child = Node::make<Node>();
    n->addChild(child);
    child->setPosition(10, 10);
    Vec2 w = child->convertToWorldSpace({0, 0});
    EXPECT_FLOAT_EQ(w.x, 205);
    EXPECT_FLOAT_EQ(w.y, 300 - 100 + 20);
    Vec2 back = child->convertToNodeSpace(w);
    EXPECT_NEAR(back.x, 0, 1e-4);
    EXPECT_NEAR(back.y, 0, 1e-4);
    n->setRotation(90);  // clockwise: local +x points down the screen
    Vec2 r = n->convertToWorldSpace({n->contentSize().width, n->contentSize().height});
    Vec2 o = n->convertToWorldSpace({0, n->contentSize().height});
    EXPECT_NEAR(r.x - o.x, 0, 1e-3);
    EXPECT_LT(r.y, o.y);
    Node::drainPool();
}

TEST_F(DirectorTest, ResetStartsTheRandomSequenceAgainLikeAFreshProcess) {
    auto& d = Director::instance();
    d.reset();
    std::vector<int> first, again;
    for (int i = 0; i < 5; ++i) first.push_back(d.random().uniform(0, 1000000));
    d.reset();
    for (int i = 0; i < 5; ++i) again.push_back(d.random().uniform(0, 1000000));
    EXPECT_EQ(first, again);
}
