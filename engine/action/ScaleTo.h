/*
 * Holds separate start and target factors for x and y, so the two axes can change by different
 * amounts; the create() with a single factor passes it on for both.
 */
#pragma once
// Scales a node to given x and y factors.
#include <cstdint>

#include "engine/action/IntervalAction.h"
#include "engine/core/Geometry.h"

namespace engine {

class ScaleTo : public IntervalAction {
public:
    static ActionPtr create(double seconds, float scale) { return create(seconds, scale, scale); }
    static ActionPtr create(double seconds, float scaleX, float scaleY);
    ScaleTo(double seconds, float sx, float sy) : IntervalAction(seconds), toX_(sx), toY_(sy) {}
    void start(Node* target) override;

protected:
    void update(float t) override;

private:
    float fromX_ = 1, fromY_ = 1, toX_, toY_;
};

}  // namespace engine
