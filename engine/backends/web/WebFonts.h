#pragma once
// Font service of the browser: the page's web fonts, subsets of the desktop's faces holding the
// characters the game's texts use (made by hosts/web/make_web_assets.py).
//   "HiraKakuProN-W6" -> Noto Sans CJK JP Bold
//   "NIS-WKL7.ttc"    -> Motoya L Maruberi
//   "Quicksand-Bold.ttf" -> Quicksand Bold (the English edition)
//   anything else     -> Noto Sans CJK JP Regular
// Text is measured by the canvas in the face's web font (js/canvas.js), with the height laid out
// from the face's own ascent, descent and line gap as on the desktop. The page loads the fonts
// before the game starts, so the first measure is already in the right face.
#include "engine/services/Fonts.h"

namespace engine {

class WebFonts : public Fonts {
public:
    // The web font file the page loads for a font name.
    std::string fontFile(const std::string& fontName) override;
    Size measure(const std::string& fontName, float size, const std::string& text) override;
};

}  // namespace engine
