// Setting up and tearing down a scene of N nodes, each with a timer and a running action, as
// the game's scenes have: the scene is built and run for one frame, then replaced by an empty
// one. "per_node" is the time per node; it should stay flat as N grows.
#include <benchmark/benchmark.h>

#include "engine/action/MoveBy.h"
#include "engine/action/RepeatForever.h"
#include "engine/core/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {
void buildAndRun(int nodes) {
    auto& d = Director::instance();
    Scene* scene = Scene::create();
    Layer* layer = Layer::create();
    scene->addChild(layer);
    for (int i = 0; i < nodes; ++i) {
        Node* n = Node::create();
        n->schedule("tick", 0.1f, [n](float) { n->setRotation(n->rotation() + 1); });
        n->runAction(RepeatForever::create(MoveBy::create(1, {1, 0})));
        layer->addChild(n, i % 7);
    }
    d.replaceScene(scene);
    d.step();
}

// Out of line, so that a profiler can count the teardown on its own.
[[gnu::noinline]] void tearDown() {
    auto& d = Director::instance();
    d.replaceScene(Scene::create());
    d.step();
}

void perNode(benchmark::State& state) {
    state.counters["per_node"] =
        benchmark::Counter(double(state.range(0)) * double(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_SceneSetup(benchmark::State& state) {
    Director::instance().reset();
    for (auto _ : state) {
        buildAndRun(int(state.range(0)));
        state.PauseTiming();
        tearDown();
        state.ResumeTiming();
    }
    perNode(state);
    Director::instance().reset();
}

void BM_SceneTeardown(benchmark::State& state) {
    Director::instance().reset();
    for (auto _ : state) {
        state.PauseTiming();
        buildAndRun(int(state.range(0)));
        state.ResumeTiming();
        tearDown();
    }
    perNode(state);
    Director::instance().reset();
}
}  // namespace

BENCHMARK(BM_SceneSetup)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(30000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SceneTeardown)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(30000)
    ->Unit(benchmark::kMillisecond);
