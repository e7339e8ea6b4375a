#pragma once
// An action that runs for a fixed time and maps its progress 0..1 onto a value.
#include "engine/action/Action.h"

namespace engine {

class IntervalAction : public Action {
public:
    explicit IntervalAction(double seconds) : duration_(toMicros(seconds)) {}
    int64_t step(int64_t dt) override;
    void reset() override { elapsed_ = 0; }
    int64_t duration() const override { return duration_; }

protected:
    // t is the progress, 0 at the start and exactly 1 at the end.
    virtual void update(float t) = 0;

private:
    int64_t duration_;
    int64_t elapsed_ = 0;
};

}  // namespace engine
