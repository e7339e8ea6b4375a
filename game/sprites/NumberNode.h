#pragma once
// An integer shown with digit pictures ("num0.png" .. "num9.png", "num-.png") in a row of ten
// slots, left-aligned and moved to a fixed x (`dispNumber`) or right-aligned in place
// (`dispNumberLft`). Unused slots are hidden and keep their last picture. Only the first ten
// characters of the decimal text are shown; the play scene's numbers are far shorter.
#include <array>

#include "engine/scene/Node.h"

namespace engine {
class Layer;
class Sprite;
}  // namespace engine

class NumberNode : public engine::Node {
public:
    static constexpr int kSlots = 10;

    void setOrgPos(int x) { orgPos = x; }
    // Left-aligned from slot 0; the node moves to x = orgPos, keeping its y.
    void dispNumber(int n);
    // Right-aligned, ending in slot 9; the node stays where it is.
    void dispNumberLft(int n);

    engine::Sprite* digit(int slot) const { return digits[slot]; }
    std::string className() const override { return "NumberNode"; }

protected:
    // Slots 30 points apart, from x = −80. The layer is not used: callers add the node.
    explicit NumberNode(engine::Layer* layer);
    // Slots 32 points apart for kind 2, 20 for any other kind, from x = 0.
    NumberNode(engine::Layer* layer, int kind);

private:
    void initSlots(float step, float firstX);
    // Shows `text` from slot `first` on and hides every other slot.
    void showFrom(int first, const std::string& text);

    int orgPos = 0;
    std::array<engine::Sprite*, kSlots> digits{};
};
