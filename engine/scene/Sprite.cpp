#include "engine/scene/Sprite.h"

#include <set>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/services/Files.h"

namespace engine {

Sprite::Sprite(const std::string& file) {
    initWithFile(file);
}

bool Sprite::initWithFile(const std::string& file) {
    setTexture(file);
    return true;
}

void Sprite::setTexture(const std::string& file) {
    picture_ = file;
    Files* files = Director::instance().services().files;
    auto size = files ? files->pictureSize(file) : std::nullopt;
    hasPicture_ = size.has_value();
    // A picture that cannot be loaded draws nothing but keeps the sprite's size, so that
    // children placed in its coordinates stay where they are.
    if (size) setContentSize(*size);
    if (!hasPicture_ && files) {
        static std::set<std::string> warned;
        if (warned.insert(file).second) {
            log("warning: picture \"%s\" %s", file.c_str(), files->pictureProblem(file).c_str());
        }
    }
}

void Sprite::draw(DrawList& out, const Transform& world, uint8_t opacity) const {
    if (!hasPicture_ || opacity == 0) return;
    DrawCommand& c = out.add(DrawCommand::Kind::Picture);
    c.content = picture_;
    c.corners = quadCorners(world, contentSize());
    c.color = color();
    c.color.a = opacity;
}

std::string Sprite::describe() const {
    return "pic=\"" + picture_ + "\"";
}

}  // namespace engine
