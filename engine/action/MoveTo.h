#pragma once
// Moves a node in a straight line to an absolute position.
#include <cstdint>

#include "engine/action/IntervalAction.h"
#include "engine/core/Geometry.h"

namespace engine {

class MoveTo : public IntervalAction {
public:
    static ActionPtr create(double seconds, Vec2 to);
    MoveTo(double seconds, Vec2 to) : IntervalAction(seconds), to_(to) {}
    void start(Node* target) override;

protected:
    void update(float t) override;

private:
    Vec2 from_, to_;
};

}  // namespace engine
