// One hour of game time on a full play field at level 1, run through the script runner
// without drawing. A full field is the busiest state of the play clock: fifteen targets blink
// and the food tick comes due on every 0.01 s tick. "ratio" is game time over wall time.
#include <benchmark/benchmark.h>

#include <chrono>
#include <sstream>

#include "hosts/CreateApplication.h"
#include "hosts/script/ScriptRunner.h"

namespace {
constexpr double kGameSeconds = 3600;

void BM_PlayHour(benchmark::State& state) {
    double wallSeconds = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        std::ostringstream out;
        std::istringstream script(
            "store fst_play false\n"
            "store disp_ttl false\n"
            "launch\n"
            "wait 3600\n"
            "expect store foof_num 15\n");
        ScriptRunner runner(NEKONIWA_RES_DIR, createApplication, out);
        if (runner.run(script) != 0) state.SkipWithError(out.str().c_str());
        wallSeconds +=
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    state.counters["ratio"] = kGameSeconds * double(state.iterations()) / wallSeconds;
}
}  // namespace

BENCHMARK(BM_PlayHour)->Unit(benchmark::kSecond)->UseRealTime();
