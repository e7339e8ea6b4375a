#include "engine/core/Clock.h"

#include <sys/time.h>

#include "engine/core/LocalTime.h"

namespace engine {

int64_t Clock::nowMicros() const {
    if (virtual_) return virtualMicros_;
    timeval tv{};
    gettimeofday(&tv, nullptr);
    return int64_t(tv.tv_sec) * 1000000 + tv.tv_usec;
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
