#pragma once
// Waits; the usual first step of a Sequence that calls back later.
#include <cstdint>

#include "engine/action/IntervalAction.h"
#include "engine/core/Geometry.h"

namespace engine {

class DelayTime : public IntervalAction {
public:
    static ActionPtr create(double seconds);
    explicit DelayTime(double seconds) : IntervalAction(seconds) {}

protected:
    void update(float) override {}
};

}  // namespace engine
