#pragma once
// The engine's seedable random-number facility: uniform integers in a closed range.
// Its own generator (not the C library's), so seeding it never disturbs lrand48.
#include <cstdint>

namespace engine {

class Random {
public:
    explicit Random(uint64_t seed = 1) { seed_(seed); }
    void seed(uint64_t s) { seed_(s); }
    // Uniform in [lo, hi]; lo when hi < lo.
    int uniform(int lo, int hi);

private:
    void seed_(uint64_t s) { state_ = s ? s : 0x9E3779B97F4A7C15ull; }
    uint64_t next();
    uint64_t state_ = 1;
};

}  // namespace engine
