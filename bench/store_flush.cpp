// Flush time of the SQLite save store: one changed int, and five changed keys (the shape of the
// game's writes), under WAL with synchronous=NORMAL (the store's choice) and FULL; and the time
// to open a save of the game's nineteen keys, as every launch does, alone and with the first
// flush of the run.
//
//   build/bench/bench_store_flush [--benchmark_repetitions=N]
//
// The save file goes in $NEKONIWA_BENCH_DIR, else in the system's temporary folder: put it on
// the disk you care about (a tmpfs makes every fsync free). Each flush is timed on its own; the
// counters give the median and the 90th percentile in microseconds.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/backends/sqlite/SqliteStore.h"

using engine::SqliteStore;
namespace fs = std::filesystem;

namespace {

struct BenchFolder {
    BenchFolder() {
        const char* env = std::getenv("NEKONIWA_BENCH_DIR");
        fs::path base = env && *env ? fs::path(env) : fs::temp_directory_path();
        fs::create_directories(base);
        std::string tmpl = (base / "nekoniwa-bench-XXXXXX").string();
        path = ::mkdtemp(tmpl.data());
    }
    ~BenchFolder() { fs::remove_all(path); }
    std::string path;
};

void report(benchmark::State& state, std::vector<double>& micros) {
    if (micros.empty()) return;
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p90_us"] = micros[micros.size() * 9 / 10];
}

template <typename Change>
void flushBench(benchmark::State& state, SqliteStore::Sync sync, Change change) {
    BenchFolder folder;
    SqliteStore::Options options;
    options.sync = sync;
    auto store = SqliteStore::open(folder.path, options);
    std::vector<double> micros;
    int i = 0;
    for (auto _ : state) {
        change(*store, ++i);
        auto t0 = std::chrono::steady_clock::now();
        store->flush();
        auto t1 = std::chrono::steady_clock::now();
        double s = std::chrono::duration<double>(t1 - t0).count();
        state.SetIterationTime(s);
        micros.push_back(s * 1e6);
    }
    report(state, micros);
}

void oneInt(SqliteStore& s, int i) {
    s.setInt("exp_point", i);
}

void fiveKeys(SqliteStore& s, int i) {
    s.setInt("foof_num", i % 16);
    s.setInt("exp_point", i);
    s.setInt("my_lebel", 1 + i % 9);
    s.setBool("end_game", i % 2 == 0);
    s.setString("get_item_lst", std::to_string(100000000 + i % 1000));
}

void BM_FlushOneInt_Normal(benchmark::State& st) {
    flushBench(st, SqliteStore::Sync::Normal, oneInt);
}
void BM_FlushOneInt_Full(benchmark::State& st) {
    flushBench(st, SqliteStore::Sync::Full, oneInt);
}
void BM_FlushFiveKeys_Normal(benchmark::State& st) {
    flushBench(st, SqliteStore::Sync::Normal, fiveKeys);
}
void BM_FlushFiveKeys_Full(benchmark::State& st) {
    flushBench(st, SqliteStore::Sync::Full, fiveKeys);
}

// Opening checks, reads and readies the file for writing; the store is closed again untimed.
void BM_OpenNineteenKeys(benchmark::State& state) {
    BenchFolder folder;
    {
        auto store = SqliteStore::open(folder.path);
        for (int i = 0; i < 19; ++i) store->setInt("key" + std::to_string(i), i);
        store->flush();
    }
    std::vector<double> micros;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        auto store = SqliteStore::open(folder.path);
        auto t1 = std::chrono::steady_clock::now();
        double s = std::chrono::duration<double>(t1 - t0).count();
        state.SetIterationTime(s);
        micros.push_back(s * 1e6);
    }
    report(state, micros);
}

// A launch's first save included: the first commit of a run creates the WAL file and syncs its
// header, whether that commit is the game's first flush or a check at open.
void BM_OpenAndFirstFlush(benchmark::State& state) {
    BenchFolder folder;
    {
        auto store = SqliteStore::open(folder.path);
        for (int i = 0; i < 19; ++i) store->setInt("key" + std::to_string(i), i);
        store->flush();
    }
    std::vector<double> micros;
    int i = 0;
    for (auto _ : state) {
        auto t0 = std::chrono::steady_clock::now();
        auto store = SqliteStore::open(folder.path);
        store->setInt("key0", ++i);
        store->flush();
        auto t1 = std::chrono::steady_clock::now();
        double s = std::chrono::duration<double>(t1 - t0).count();
        state.SetIterationTime(s);
        micros.push_back(s * 1e6);
    }
    report(state, micros);
}

}  // namespace

BENCHMARK(BM_OpenNineteenKeys)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenAndFirstFlush)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FlushOneInt_Normal)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FlushOneInt_Full)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FlushFiveKeys_Normal)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FlushFiveKeys_Full)->UseManualTime()->Unit(benchmark::kMicrosecond);
