// Setting up and tearing down a scene of N nodes, each with a timer and a running action, as
// the game's scenes have: the scene is built and run for one frame, then replaced by an empty
// one. "per_node" is the time per node in nanoseconds; it should stay flat as N grows. The
// growth benchmarks give the ratio of 30,000 nodes to 100 directly.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "engine/action/MoveBy.h"
#include "engine/action/RepeatForever.h"
#include "engine/core/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

using namespace engine;

namespace {
void buildAndRun(int nodes) {
    auto& d = Director::instance();
    Scene* scene = Node::make<Scene>();
    Layer* layer = Node::make<Layer>();
    scene->addChild(layer);
    for (int i = 0; i < nodes; ++i) {
        Node* n = Node::make<Node>();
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
    d.replaceScene(Node::make<Scene>());
    d.step();
}

void nothing(int) {}
void tearDownScene(int) {
    tearDown();
}

// What one iteration runs, of which only `timed` is measured, by the clock around it: pausing
// the benchmark's own timers adds about 0.6 us to the measured time, which at 100 nodes would
// be an eighth of a teardown, and varies from run to run.
struct Phases {
    void (*before)(int);
    void (*timed)(int);
    void (*after)(int);
};
constexpr Phases kSetup{nothing, buildAndRun, tearDownScene};
constexpr Phases kTeardown{buildAndRun, tearDownScene, nothing};

double secondsOf(const Phases& p, int nodes) {
    using Clock = std::chrono::steady_clock;
    p.before(nodes);
    auto begin = Clock::now();
    p.timed(nodes);
    std::chrono::duration<double> took = Clock::now() - begin;
    p.after(nodes);
    return took.count();
}

void measure(benchmark::State& state, const Phases& p) {
    int nodes = int(state.range(0));
    double seconds = 0;
    Director::instance().reset();
    for (auto _ : state) {
        double s = secondsOf(p, nodes);
        state.SetIterationTime(s);
        seconds += s;
    }
    state.counters["per_node"] = seconds * 1e9 / double(state.iterations()) / nodes;
    Director::instance().reset();
}

void BM_SceneSetup(benchmark::State& state) {
    measure(state, kSetup);
}
void BM_SceneTeardown(benchmark::State& state) {
    measure(state, kTeardown);
}
}  // namespace

BENCHMARK(BM_SceneSetup)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(30000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SceneTeardown)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(30000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

namespace {
// The growth itself, per node at 30,000 nodes against 100, with both sizes measured in turns
// within each iteration (300 small scenes, then one large): this machine's speed drifts from
// second to second, and two benchmarks run one after the other can meet it in different states.
void growth(benchmark::State& state, const Phases& p) {
    constexpr int kSmall = 100, kLarge = 30000, kTurns = kLarge / kSmall;
    double small = 0, large = 0;
    // Other work on the machine only ever adds time, so the quickest iteration of each size is
    // the one least disturbed: "ratio_best" compares those.
    double bestSmall = 1e9, bestLarge = 1e9;
    Director::instance().reset();
    for (auto _ : state) {
        double s = 0;
        for (int i = 0; i < kTurns; ++i) s += secondsOf(p, kSmall);
        double l = secondsOf(p, kLarge);
        state.SetIterationTime(s + l);
        small += s;
        large += l;
        bestSmall = std::min(bestSmall, s);
        bestLarge = std::min(bestLarge, l);
    }
    double iterations = double(state.iterations());
    state.counters["per_node_100"] = small * 1e9 / iterations / kLarge;
    state.counters["per_node_30000"] = large * 1e9 / iterations / kLarge;
    state.counters["ratio"] = large / small;
    state.counters["ratio_best"] = bestLarge / bestSmall;
    Director::instance().reset();
}

void BM_SetupGrowth(benchmark::State& state) {
    growth(state, kSetup);
}
void BM_TeardownGrowth(benchmark::State& state) {
    growth(state, kTeardown);
}
}  // namespace

BENCHMARK(BM_SetupGrowth)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TeardownGrowth)->UseManualTime()->Unit(benchmark::kMillisecond);
