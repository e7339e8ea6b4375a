#include "engine/core/Clock.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/html5.h>
#else
#include <sys/time.h>
#endif

#include "engine/core/LocalTime.h"

namespace engine {

int64_t Clock::nowMicros() const {
    if (virtual_) return virtualMicros_;
#ifdef __EMSCRIPTEN__
    // The web build's C library counts seconds in 32 bits, which end in 2038; the browser's
    // own clock counts milliseconds in a double.
    return int64_t(emscripten_date_now() * 1000);
#else
    timeval tv{};
    gettimeofday(&tv, nullptr);
    return int64_t(tv.tv_sec) * 1000000 + tv.tv_usec;
#endif
}

int64_t Clock::nowSeconds() const {
    int64_t micros = nowMicros();
    int64_t seconds = micros / 1000000;
    return micros % 1000000 < 0 ? seconds - 1 : seconds;
}

std::tm Clock::localTime() const {
    return toLocalTime(nowSeconds()).value_or(std::tm{});
}

void Clock::setVirtual(int64_t epochMicros) {
    virtual_ = true;
    virtualMicros_ = epochMicros;
}

void Clock::advance(int64_t micros) {
    if (virtual_) virtualMicros_ += micros;
}

}  // namespace engine
