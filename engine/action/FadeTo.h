#pragma once
// Changes a node's opacity from its value at the start to a target; FadeIn and FadeOut are
// the two ends.
#include <cstdint>

#include "engine/action/IntervalAction.h"
#include "engine/core/Geometry.h"

namespace engine {

class FadeTo : public IntervalAction {
public:
    static ActionPtr create(double seconds, uint8_t opacity);
    FadeTo(double seconds, uint8_t opacity) : IntervalAction(seconds), to_(opacity) {}
    void start(Node* target) override;

protected:
    void update(float t) override;

private:
    uint8_t from_ = 255, to_;
};

// To full opacity.
struct FadeIn {
    static ActionPtr create(double seconds) { return FadeTo::create(seconds, 255); }
};

// To full transparency.
struct FadeOut {
    static ActionPtr create(double seconds) { return FadeTo::create(seconds, 0); }
};

}  // namespace engine
