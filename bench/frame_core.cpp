// One frame of the engine core: a scene of 100 sprites, each under a running action and with a
// timer that fires every frame. Without drawing, and with the draw list built for a renderer
// that takes it and draws nothing.
#include <benchmark/benchmark.h>

#include "engine/action/MoveBy.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/Sequence.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/services/Files.h"
#include "engine/services/Renderer.h"

using namespace engine;

namespace {
struct DiscardingRenderer : Renderer {
    size_t quads = 0;
    void render(const DrawList& list) override { quads = list.size(); }
};

void buildScene(Files& files) {
    auto& d = Director::instance();
    d.reset();
    files.setRoot(NEKONIWA_TEST_DATA "/res");
    files.addSearchPath("pics");
    d.services().files = &files;
    Scene* scene = Node::make<Scene>();
    for (int i = 0; i < 100; ++i) {
        Sprite* s = Node::make<Sprite>("box40x60.png");
        s->setPosition(float(20 + (i % 10) * 60), float(100 + (i / 10) * 90));
        s->runAction(RepeatForever::create(
            Sequence::create(MoveBy::create(1, {10, 0}), MoveBy::create(1, {-10, 0}))));
        s->schedule("tick", 0, [s](float) { s->setRotation(s->rotation() + 1); });
        scene->addChild(s);
    }
    d.replaceScene(scene);
    d.step();
}

void frames(benchmark::State& state, bool draw) {
    Files files;
    buildScene(files);
    DiscardingRenderer renderer;
    auto& d = Director::instance();
    d.services().renderer = draw ? &renderer : nullptr;
    for (auto _ : state) d.step();
    state.counters["quads"] = double(renderer.quads);
    d.services() = {};
    d.reset();
}

void BM_CoreFrame(benchmark::State& state) {
    frames(state, false);
}
void BM_CoreFrameWithDrawList(benchmark::State& state) {
    frames(state, true);
}
}  // namespace

BENCHMARK(BM_CoreFrame);
BENCHMARK(BM_CoreFrameWithDrawList);
