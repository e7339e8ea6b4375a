/*
 * Maps font names to fixed font files and measures text with them. measure() answers from its
 * cache or asks layout(), which gets an opened face from font() at a whole pixel size and scales
 * the result to the size wanted. When the file cannot be opened, layout() estimates from the
 * character count instead.
 */
#include "engine/backends/sdl/SdlFonts.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Language.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
// Bounds the cache when texts keep changing; measure() empties it whole on reaching this count,
// and later calls fill it again.
constexpr size_t kMeasuresKept = 512;
struct Face {
    const char* file;
    int index;
};
const Face kBold{"/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc", 0};
const Face kSoft{"/usr/share/fonts/truetype/motoya-l-maruberi/MTLmr3m.ttf", 0};
const Face kLatin{"/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf", 0};
const Face kRegular{"/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc", 0};

// Names not listed here fall back to the regular face.
Face faceFor(const std::string& name) {
    if (name == "HiraKakuProN-W6") return kBold;
    if (name == "NIS-WKL7.ttc") return kSoft;
    if (name == kLatinFontName) return kLatin;
    return kRegular;
}
}  // namespace

SdlFonts::SdlFonts() {
    if (TTF_Init() != 0) log("fonts: SDL_ttf did not start: %s", TTF_GetError());
}

SdlFonts::~SdlFonts() {
    for (auto& [key, f] : open_) {
        // font() also stores null for files that did not open. Fonts must be closed before
        // TTF_Quit.
        if (f) TTF_CloseFont(f);
    }
    TTF_Quit();
}

std::string SdlFonts::fontFile(const std::string& fontName) {
    return faceFor(fontName).file;
}

TTF_Font* SdlFonts::font(const std::string& fontName, int pixelSize) {
    Face face = faceFor(fontName);
    pixelSize = std::max(1, pixelSize);
    auto key = std::make_tuple(std::string(face.file), face.index, pixelSize);
    auto it = open_.find(key);
    if (it != open_.end()) return it->second;
    TTF_Font* f = TTF_OpenFontIndex(face.file, pixelSize, face.index);
    if (!f && warned_.insert(face.file).second) {
        log("warning: font file %s cannot be opened: %s", face.file, TTF_GetError());
    }
    // A failure is stored too, so the file is not tried again at this size; other sizes try once
    // each, but the warning comes once per file.
    open_[key] = f;
    return f;
}

Size SdlFonts::measure(const std::string& fontName, float size, const std::string& text) {
    // Empty text has no size at all, whereas layout() would give it the height of one line.
    if (text.empty()) return {};
    auto key = std::make_tuple(fontName, size, text);
    if (auto it = measured_.find(key); it != measured_.end()) return it->second;
    if (measured_.size() >= kMeasuresKept) measured_.clear();
    return measured_[key] = layout(fontName, size, text);
}

Size SdlFonts::layout(const std::string& fontName, float size, const std::string& text) {
    int px = std::max(1, int(std::lround(size)));
    TTF_Font* f = font(fontName, px);
    // Size 12.4 opens at 12 pixels and scales by about 1.033; size 0.3 opens at 1 and scales by
    // 0.3.
    float k = size / float(px);  // fractional sizes scale the nearest whole one
    int lines = 1;
    int widest = 0;
    size_t start = 0;
    while (true) {
        size_t end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? end : end - start);
        int w = 0, h = 0;
        if (f) {
            TTF_SizeUTF8(f, line.c_str(), &w, &h);
        } else {
            // Counts one pixel size per character by skipping UTF-8 continuation bytes, so a
            // two-byte letter counts once.
            for (unsigned char ch : line) w += (ch & 0xC0) != 0x80 ? px : 0;
        }
        widest = std::max(widest, w);
        // Tested after measuring, so text ending in a newline counts a last empty line.
        if (end == std::string::npos) break;
        ++lines;
        start = end + 1;
    }
    // As SDL_ttf lays out wrapped text: one font height plus a line skip per further line.
    float height = f ? float(TTF_FontHeight(f) + (lines - 1) * TTF_FontLineSkip(f))
                     : float(px) * 1.2f * float(lines);
    // Without a font, two lines at size 20 come to a height of 48.
    return {float(widest) * k, height * k};
}

}  // namespace engine
