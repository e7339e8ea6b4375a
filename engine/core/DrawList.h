#pragma once
// A frame as a flat list of quads in drawing order, so that a backend only has to draw quads.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

struct DrawCommand {
    enum class Kind { Picture, Text, Fill, WebPanel };
    Kind kind = Kind::Picture;
    // Picture: the bare file name. Text: the UTF-8 text. WebPanel: the page's address.
    std::string content;
    std::string font;     // Text only
    float fontSize = 0;   // Text only
    // Bottom-left, bottom-right, top-right, top-left, in design points.
    std::array<Vec2, 4> corners;
    // Tint of a picture, colour of text or fill; alpha is the final opacity.
    Color color;
};

using DrawList = std::vector<DrawCommand>;

// The four corners of a content rectangle of size s under a node's world transform.
inline std::array<Vec2, 4> quadCorners(const Transform& world, Size s) {
    return {world.apply({0, 0}), world.apply({s.width, 0}), world.apply({s.width, s.height}),
            world.apply({0, s.height})};
}

}  // namespace engine
