/*
 * Draws a button as one picture quad, choosing between two pictures by the selected flag. The menu
 * sets that flag while a finger is on the item and calls activate when the tap completes.
 */
#include "engine/scene/MenuItemImage.h"

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/services/Files.h"

namespace engine {

MenuItemImage::MenuItemImage(const std::string& normal, const std::string& pressed,
                             Callback callback)
    : normal_(normal), pressed_(pressed), callback_(std::move(callback)) {
    Files* files = Director::instance().services().files;
    auto size = files ? files->pictureSize(normal) : std::nullopt;
    if (files && !size) {
        log("warning: picture \"%s\" %s", normal.c_str(), files->pictureProblem(normal).c_str());
    }
    // Only the normal picture sets the size; without one it is zero, and draw then adds nothing.
    setContentSize(size.value_or(Size{}));
}

void MenuItemImage::activate() {
    if (enabled_ && callback_) callback_(this);
}

void MenuItemImage::draw(DrawList& out, const Transform& world, uint8_t opacity) const {
    if (opacity == 0 || contentSize().width <= 0) return;
    DrawCommand& c = out.add(DrawCommand::Kind::Picture);
    c.content = picture();
    c.corners = quadCorners(world, contentSize());
    if (selected_ && heldScale_ != 1) {
        Size s = contentSize();
        // Only the drawn corners shrink, not the box the menu tests: at held scale 0.5 about pivot
        // (50, 50), corner (0, 0) moves to (25, 25).
        Vec2 pivot = world.apply({anchorPoint().x * s.width, anchorPoint().y * s.height});
        for (Vec2& corner : c.corners) corner = pivot + (corner - pivot) * heldScale_;
    }
    c.color = color();
    c.color.a = opacity;
}

std::string MenuItemImage::describe() const {
    return "pic=\"" + picture() + "\"";
}

}  // namespace engine
