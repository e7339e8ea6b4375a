#pragma once
// A button of a Menu: a normal and a pressed picture and a callback with the item as sender.
// While selected (a finger holds it) it shows the pressed picture and, when a held scale is
// set, is drawn at that fraction of its size, about its anchor; its own scale is unchanged.
#include <functional>

#include "engine/scene/Node.h"

namespace engine {

class MenuItemImage : public Node {
public:
    using Callback = std::function<void(Node* sender)>;
    void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }
    void setSelected(bool on) { selected_ = on; }
    // 1 (the default) leaves the size alone while held.
    void setHeldScale(float k) { heldScale_ = k; }
    bool isSelected() const { return selected_; }
    // Runs the callback, unless the item is disabled; the menu calls it for a completed tap.
    void activate();
    const std::string& picture() const { return selected_ ? pressed_ : normal_; }
    void draw(DrawList& out, const Transform& world, uint8_t opacity) const override;
    std::string className() const override { return "MenuItemImage"; }
    std::string describe() const override;

protected:
    MenuItemImage(const std::string& normal, const std::string& pressed, Callback callback);

private:
    std::string normal_, pressed_;
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
    float heldScale_ = 1;
};

}  // namespace engine
