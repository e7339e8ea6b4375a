#pragma once
// A frame as a flat list of quads in drawing order, so that a backend only has to draw quads.
// Two lists are equal when they hold the same commands in the same order: the same picture
// on screen.
#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

struct DrawCommand {
    enum class Kind { Picture, Text, Fill, WebPanel };
    Kind kind = Kind::Picture;
    // Picture: the bare file name. Text: the UTF-8 text. WebPanel: the page's address.
    std::string content;
    std::string font;    // Text only
    float fontSize = 0;  // Text only
    // Bottom-left, bottom-right, top-right, top-left, in design points.
    std::array<Vec2, 4> corners;
    // Tint of a picture, colour of text or fill; alpha is the final opacity.
    Color color;
    bool operator==(const DrawCommand&) const = default;
};

// A list rebuilt every frame: clear() keeps the commands' storage (their texts too), so that
// once a list has held its largest frame, building a frame allocates nothing.
class DrawList {
public:
    DrawList() = default;
    DrawList(std::initializer_list<DrawCommand> commands) : commands_(commands) {
        size_ = commands_.size();
    }

    // A fresh command of that kind at the end (every other field at its default).
    DrawCommand& add(DrawCommand::Kind kind);
    void push_back(const DrawCommand& c) { add(c.kind) = c; }
    void clear() { size_ = 0; }

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const DrawCommand& operator[](size_t i) const { return commands_[i]; }
    const DrawCommand* begin() const { return commands_.data(); }
    const DrawCommand* end() const { return commands_.data() + size_; }
    bool operator==(const DrawList& o) const;

private:
    std::vector<DrawCommand> commands_;  // the first size_ are the list, the rest spare storage
    size_t size_ = 0;
};

inline DrawCommand& DrawList::add(DrawCommand::Kind kind) {
    if (size_ == commands_.size()) commands_.emplace_back();
    DrawCommand& c = commands_[size_++];
    c.kind = kind;
    c.content.clear();
    c.font.clear();
    c.fontSize = 0;
    c.corners = {};
    c.color = {};
    return c;
}

inline bool DrawList::operator==(const DrawList& o) const {
    if (size_ != o.size_) return false;
    for (size_t i = 0; i < size_; ++i) {
        if (!(commands_[i] == o.commands_[i])) return false;
    }
    return true;
}

// The four corners of a content rectangle of size s under a node's world transform.
inline std::array<Vec2, 4> quadCorners(const Transform& world, Size s) {
    return {world.apply({0, 0}), world.apply({s.width, 0}), world.apply({s.width, s.height}),
            world.apply({0, s.height})};
}

}  // namespace engine
