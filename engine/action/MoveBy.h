#pragma once
// Moves a node in a straight line by an offset from where it stands at the start.
#include <cstdint>

#include "engine/action/IntervalAction.h"
#include "engine/core/Geometry.h"

namespace engine {

class MoveBy : public IntervalAction {
public:
    static ActionPtr create(double seconds, Vec2 delta);
    MoveBy(double seconds, Vec2 delta) : IntervalAction(seconds), delta_(delta) {}
    void start(Node* target) override;

protected:
    void update(float t) override;

private:
    Vec2 from_, delta_;
};

}  // namespace engine
