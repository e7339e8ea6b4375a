#pragma once
// A layer that fills the design area with one RGBA colour.
#include "engine/scene/Layer.h"

namespace engine {

class ColorLayer : public Layer {
public:
    void setFillColor(Color c) { fill_ = c; }
    Color fillColor() const { return fill_; }
    void draw(DrawList& out, const Transform& world, uint8_t opacity) const override;
    std::string className() const override { return "ColorLayer"; }

protected:
    explicit ColorLayer(Color fill);

private:
    Color fill_;
};

}  // namespace engine
