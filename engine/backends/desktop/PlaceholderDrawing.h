#pragma once
// The look shared by the desktop's ad placeholders: a framed card with centred caption lines.
#include <string>
#include <vector>

#include "engine/core/DrawList.h"

namespace engine {

class Fonts;

// The largest caption a placeholder writes, in design points.
constexpr float kPlaceholderTextSize = 34;

// Appends a card over `r` (design points) in `back` with a frame and lines of text in `ink`.
// The lines share the card's height; each is at most kPlaceholderTextSize points (the first,
// the card's title, somewhat larger) and shrunk to keep a margin from the frame. Text is left
// out without fonts.
void appendPlaceholder(DrawList& out, Rect r, Color back, Color ink,
                       const std::vector<std::string>& lines, Fonts* fonts);

}  // namespace engine
