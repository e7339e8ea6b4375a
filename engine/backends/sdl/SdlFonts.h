#pragma once
// Font service on SDL2_ttf with Debian's Japanese fonts.
//   "HiraKakuProN-W6" -> Noto Sans CJK JP Bold (fonts-noto-cjk)
//   "NIS-WKL7.ttc"    -> Motoya L Maruberi, a rounded, softer face (fonts-motoya-l-maruberi)
//   "Quicksand-Bold.ttf" -> Quicksand Bold, the English edition's rounded Latin face
//                        (fonts-quicksand)
//   anything else     -> Noto Sans CJK JP Regular
// The Noto collections hold several faces; the Japanese one is face 0.
// Opened fonts are cached by (file, face, pixel size) for the life of the service. A font file
// that cannot be opened is one warning; text in it is then measured as one em per character
// and not drawn. Measures are remembered too (the hosts measure the same captions every pass);
// the memory is emptied when it grows past a few hundred texts.
#include <map>
#include <set>
#include <string>
#include <tuple>

#include "engine/services/Fonts.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class SdlFonts : public Fonts {
public:
    SdlFonts();
    ~SdlFonts() override;
    SdlFonts(const SdlFonts&) = delete;
    SdlFonts& operator=(const SdlFonts&) = delete;

    std::string fontFile(const std::string& fontName) override;
    // A point of the design screen is a pixel of the font at its nominal size. Lines are split
    // at newlines: the widest line, and the height SDL_ttf gives the lines together.
    Size measure(const std::string& fontName, float size, const std::string& text) override;
    // The font at a whole pixel size (at least 1), or null when its file cannot be opened.
    TTF_Font* font(const std::string& fontName, int pixelSize);

private:
    Size layout(const std::string& fontName, float size, const std::string& text);

    std::map<std::tuple<std::string, int, int>, TTF_Font*> open_;
    std::map<std::tuple<std::string, float, std::string>, Size> measured_;
    std::set<std::string> warned_;
};

}  // namespace engine
