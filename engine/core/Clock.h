#pragma once
// Wall clock of the game: seconds since the Unix epoch and local calendar time.
// Real on the desktop; virtual in the script runner, where only the frame loop or a script moves
// it. Kept in whole microseconds so that virtual time never drifts.
#include <cstdint>
#include <ctime>

namespace engine {

class Clock {
public:
    // A real clock until setVirtual is called.
    int64_t nowMicros() const;
    // Whole seconds since the epoch, rounded down (also before 1970, where dividing would round
    // towards the epoch and make two seconds of one).
    int64_t nowSeconds() const;
    // Local calendar time of the process's time zone (see LocalTime.h); all fields zero past
    // what the platform represents.
    std::tm localTime() const;

    void setVirtual(int64_t epochMicros);
    void advance(int64_t micros);  // virtual clock only
    bool isVirtual() const { return virtual_; }

private:
    bool virtual_ = false;
    int64_t virtualMicros_ = 0;
};

}  // namespace engine
