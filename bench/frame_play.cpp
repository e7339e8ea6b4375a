// Drawing one frame of the full play field (level 1, fifteen targets, the banner and web
// panel) on the off-screen software target at 640 × 1136, as the window does on SDL's software
// renderer; and building and comparing its draw list, the work of a frame that draws nothing.
#include <benchmark/benchmark.h>

#include "engine/backends/record/CallLog.h"
#include "engine/backends/record/MemoryStore.h"
#include "engine/backends/record/RecordingBackends.h"
#include "engine/backends/sdl/SdlFonts.h"
#include "engine/backends/sdl/SdlSoftwareTarget.h"
#include "engine/core/Director.h"
#include "engine/services/Files.h"
#include "hosts/CreateApplication.h"

using namespace engine;

namespace {
// The play field with a full field, running on recording backends.
class PlayField {
public:
    PlayField() : backends_(store_, log_, true) {
        auto& d = Director::instance();
        d.reset();
        store_.setBool("fst_play", false);
        store_.setBool("disp_ttl", false);
        store_.setInt("foof_num", 15);
        files_.setRoot(NEKONIWA_RES_DIR);
        auto& s = d.services();
        s = {};
        backends_.install(s);
        s.files = &files_;
        s.fonts = &fonts_;
        d.clock().setVirtual(1735689600LL * 1000000);
        app_ = createApplication();
        app_->didFinishLaunching();
        for (int i = 0; i < 100; ++i) d.step();  // the field is built and its page loaded
    }
    ~PlayField() {
        Director::instance().reset();
        app_.reset();
        Director::instance().services() = {};
    }
    Files& files() { return files_; }
    SdlFonts& fonts() { return fonts_; }

private:
    CallLog log_;
    MemoryStore store_;
    RecordingBackends backends_;
    Files files_;
    SdlFonts fonts_;
    std::unique_ptr<Application> app_;
};

void BM_PlayFieldDrawnInSoftware(benchmark::State& state) {
    PlayField field;
    SdlSoftwareTarget target(field.files(), field.fonts());
    DrawList list;
    Director::instance().buildDrawList(list);
    state.counters["quads"] = double(list.size());
    for (auto _ : state) target.render(list);
}

void BM_PlayFieldDrawListBuiltAndCompared(benchmark::State& state) {
    PlayField field;
    DrawList last, list;
    Director::instance().buildDrawList(last);
    for (auto _ : state) {
        list.clear();
        Director::instance().buildDrawList(list);
        benchmark::DoNotOptimize(list == last);
    }
}
}  // namespace

BENCHMARK(BM_PlayFieldDrawnInSoftware)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlayFieldDrawListBuiltAndCompared)->Unit(benchmark::kMicrosecond);
