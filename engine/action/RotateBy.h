#pragma once
// Turns a node by an angle in degrees (clockwise) from its rotation at the start.
#include <cstdint>

#include "engine/action/IntervalAction.h"
#include "engine/core/Geometry.h"

namespace engine {

class RotateBy : public IntervalAction {
public:
    static ActionPtr create(double seconds, float degrees);
    RotateBy(double seconds, float degrees) : IntervalAction(seconds), delta_(degrees) {}
    void start(Node* target) override;

protected:
    void update(float t) override;

private:
    float from_ = 0, delta_;
};

}  // namespace engine
