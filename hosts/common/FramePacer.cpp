/*
 * Keeps real time as a debt in owed_: framesDue() pays it off in whole frames, and
 * microsToFrames() tells how long until more are due.
 */
#include "hosts/common/FramePacer.h"

#include <algorithm>

FramePacer::FramePacer(uint64_t ticksPerSecond, uint64_t start)
    : rate_(std::max<uint64_t>(ticksPerSecond, 1)), last_(start) {}

int FramePacer::framesDue(uint64_t now, int64_t intervalMicros) {
    const uint64_t frame = uint64_t(std::max<int64_t>(intervalMicros, 1)) * rate_;
    const uint64_t elapsed = now - last_;
    last_ = now;
    // Compared in ticks first, so that the units below never overflow however long the stall.
    const uint64_t stallTicks = uint64_t(kMaxCatchUpFrames + 1) * (frame / 1000000 + 1);
    // With 1000 ticks a second and 16667 µs frames, stallTicks is 11 * 17 = 187; longer gaps never
    // reach the multiplication below.
    if (elapsed >= stallTicks) {
        owed_ = 0;
        early_ = 0;
        return kMaxCatchUpFrames;
    }
    owed_ += elapsed * 1000000;
    uint64_t due = owed_ / frame;
    if (due > uint64_t(kMaxCatchUpFrames) + early_) {
        owed_ = 0;
        early_ = 0;
        return kMaxCatchUpFrames;
    }
    owed_ -= due * frame;
    // Frames already run early are taken off: with 3 due and 2 early, the caller runs 1.
    const uint64_t ranEarly = std::min(due, early_);
    early_ -= ranEarly;
    return int(due - ranEarly);
}

int64_t FramePacer::microsToFrames(int frames, int64_t intervalMicros) const {
    const uint64_t due = (uint64_t(std::max(frames, 1)) + early_) *
                         uint64_t(std::max<int64_t>(intervalMicros, 1)) * rate_;
    // Adding rate_ - 1 rounds up; the comparison keeps the unsigned subtraction from wrapping.
    return int64_t((due > owed_ ? due - owed_ + rate_ - 1 : 0) / rate_);
}

bool FramePacer::runEarly() {
    if (early_ >= uint64_t(kMaxCatchUpFrames)) return false;
    ++early_;
    return true;
}
