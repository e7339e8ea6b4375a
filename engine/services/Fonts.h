#pragma once
// Maps the font names the game asks for to font files, and measures text in them.
#include <string>

#include "engine/core/Geometry.h"

namespace engine {

class Fonts {
public:
    virtual ~Fonts() = default;
    // The file that renders a font name or font file name; never empty.
    virtual std::string fontFile(const std::string& fontName) = 0;
    // Size in design points of one line of UTF-8 text.
    virtual Size measure(const std::string& fontName, float size, const std::string& text) = 0;
};

}  // namespace engine
