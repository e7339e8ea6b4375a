#include "engine/scene/MenuItemImage.h"

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/services/Files.h"

namespace engine {

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& pressed,
                                     Callback callback) {
    auto* m = new MenuItemImage();
    m->normal_ = normal;
    m->pressed_ = pressed;
    m->callback_ = std::move(callback);
    Files* files = Director::instance().services().files;
    auto size = files ? files->pictureSize(normal) : std::nullopt;
    if (files && !size) {
        log("warning: picture \"%s\" %s", normal.c_str(), files->pictureProblem(normal).c_str());
    }
    m->setContentSize(size.value_or(Size{}));
    m->autorelease();
    return m;
}

void MenuItemImage::activate() {
    if (enabled_ && callback_) callback_(this);
}

void MenuItemImage::draw(DrawList& out, const Transform& world, uint8_t opacity) const {
    if (opacity == 0 || contentSize().width <= 0) return;
    DrawCommand& c = out.add(DrawCommand::Kind::Picture);
    c.content = picture();
    c.corners = quadCorners(world, contentSize());
    c.color = color();
    c.color.a = opacity;
}

std::string MenuItemImage::describe() const {
    return "pic=\"" + picture() + "\"";
}

}  // namespace engine
