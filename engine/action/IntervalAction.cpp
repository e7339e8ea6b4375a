/*
 * Adds up microseconds into progress, ending on exactly 1 and returning the time left over, or -1
 * while still running.
 */
#include "engine/action/IntervalAction.h"

#include <cmath>

namespace engine {

int64_t toMicros(double seconds) {
    return int64_t(std::llround(seconds * 1e6));
}

int64_t IntervalAction::step(int64_t dt) {
    elapsed_ += dt;
    if (elapsed_ >= duration_) {
        update(1.0f);
        return elapsed_ - duration_;
    }
    update(float(double(elapsed_) / double(duration_)));
    return -1;
}

}  // namespace engine
