#pragma once
// The look shared by the desktop's ad placeholders: a framed panel with centred caption lines.
#include <string>
#include <vector>

#include "engine/core/DrawList.h"

namespace engine {

class Fonts;

// Appends a panel over `r` (design points) in `back` with a frame and lines of text in `ink`,
// each line at most a quarter of the panel's height and shrunk to fit its width. Text is left
// out without fonts.
void appendPlaceholder(DrawList& out, Rect r, Color back, Color ink,
                       const std::vector<std::string>& lines, Fonts* fonts);

}  // namespace engine
