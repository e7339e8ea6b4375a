// One frame of the hosts' test scene (labels, sprites under actions, a timer, a menu, a web
// panel) with the script runner's recording backends: without drawing, and drawn on the
// off-screen software target at 640 × 1136.
#include <benchmark/benchmark.h>

#include "engine/backends/record/CallLog.h"
#include "engine/backends/record/MemoryStore.h"
#include "engine/backends/record/RecordingBackends.h"
#include "engine/backends/sdl/SdlFonts.h"
#include "engine/backends/sdl/SdlSoftwareTarget.h"
#include "engine/core/Director.h"
#include "engine/services/Files.h"
#include "hosts/testapp/TestApp.h"

using namespace engine;

namespace {
void frames(benchmark::State& state, bool draw) {
    auto& d = Director::instance();
    d.reset();
    CallLog log;
    MemoryStore store;
    RecordingBackends backends(store, log, true);
    Files files;
    SdlFonts fonts;
    SdlSoftwareTarget target(files, fonts);
    auto& s = d.services();
    s = {};
    backends.install(s);
    s.files = &files;
    s.fonts = &fonts;
    d.clock().setVirtual(0);
    auto app = std::make_unique<TestApp>();
    app->didFinishLaunching();
    for (int i = 0; i < 10; ++i) d.step();  // the scene is in and its page has loaded
    s.renderer = draw ? &target : nullptr;
    state.counters["actions"] = double(d.actions().size());
    state.counters["timers"] = double(d.scheduler().size());
    for (auto _ : state) {
        d.clock().advance(d.frameIntervalMicros());
        d.step();
        log.take();
    }
    d.reset();
    app.reset();
    d.services() = {};
}

void BM_TestSceneFrame(benchmark::State& state) {
    frames(state, false);
}
void BM_TestSceneFrameDrawn(benchmark::State& state) {
    frames(state, true);
}
}  // namespace

BENCHMARK(BM_TestSceneFrame);
BENCHMARK(BM_TestSceneFrameDrawn)->Unit(benchmark::kMicrosecond);
