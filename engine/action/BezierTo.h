#pragma once
// Moves a node along a cubic Bézier curve from its position at the start to an end point.
#include <cstdint>

#include "engine/action/IntervalAction.h"
#include "engine/core/Geometry.h"

namespace engine {

class BezierTo : public IntervalAction {
public:
    static ActionPtr create(double seconds, Vec2 control1, Vec2 control2, Vec2 end);
    BezierTo(double seconds, Vec2 c1, Vec2 c2, Vec2 end)
        : IntervalAction(seconds), c1_(c1), c2_(c2), end_(end) {}
    void start(Node* target) override;

protected:
    void update(float t) override;

private:
    Vec2 from_, c1_, c2_, end_;
};

}  // namespace engine
