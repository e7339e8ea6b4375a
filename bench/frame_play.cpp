// Drawing the full play field (level 1, fifteen targets, the banner and web panel) on SDL's
// software renderer at 640 × 1136, as the window does with that renderer: a whole frame, and a
// step of the cat's blink, which draws again only the part that changed; and building and
// comparing its draw list, the work of a frame that draws nothing.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "engine/backends/record/CallLog.h"
#include "engine/backends/record/MemoryStore.h"
#include "engine/backends/record/RecordingBackends.h"
#include "engine/backends/sdl/SdlFonts.h"
#include "engine/backends/sdl/SdlRenderer.h"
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

// SDL's software renderer on a 640 × 1136 picture in memory.
class SoftwareScreen {
public:
    SoftwareScreen()
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, 640, 1136, 32, SDL_PIXELFORMAT_ARGB8888)),
          target_(SDL_CreateSoftwareRenderer(surface_)) {}
    ~SoftwareScreen() {
        SDL_DestroyRenderer(target_);
        SDL_FreeSurface(surface_);
    }
    SDL_Renderer* target() const { return target_; }

private:
    SDL_Surface* surface_;
    SDL_Renderer* target_;
};

void BM_PlayFieldDrawnWhole(benchmark::State& state) {
    PlayField field;
    SoftwareScreen screen;
    SdlRenderer renderer(screen.target(), field.files(), field.fonts());
    DrawList list;
    Director::instance().buildDrawList(list);
    state.counters["quads"] = double(list.size());
    for (auto _ : state) {
        renderer.drawWholeNext();
        renderer.render(list);
    }
}

// The cat's eyes shut and open again, one of them each frame.
void BM_PlayFieldBlinkStepDrawn(benchmark::State& state) {
    PlayField field;
    SoftwareScreen screen;
    SdlRenderer renderer(screen.target(), field.files(), field.fonts());
    DrawList now, other;
    Director::instance().buildDrawList(now);
    int blinking = 0;
    for (const DrawCommand& c : now) {
        DrawCommand& copy = other.add(c.kind);
        copy = c;
        if (c.content == "cat1_1.png" || c.content == "cat1_2.png") {
            copy.content = c.content == "cat1_1.png" ? "cat1_2.png" : "cat1_1.png";
            ++blinking;
        }
    }
    if (blinking == 0) state.SkipWithError("the play field shows no blinking cat");
    bool shown = false;
    for (auto _ : state) {
        renderer.render(shown ? now : other);
        shown = !shown;
    }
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

BENCHMARK(BM_PlayFieldDrawnWhole)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlayFieldBlinkStepDrawn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlayFieldDrawListBuiltAndCompared)->Unit(benchmark::kMicrosecond);
