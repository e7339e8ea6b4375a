/*
 * Picks the page's font file for a font name and has the page's canvas measure text, the result
 * coming back through a two-float buffer.
 */
#include "engine/backends/web/WebFonts.h"

#include <emscripten.h>

#include "engine/core/Language.h"

// out is a byte address in the module's memory; shifting it by 2 gives the float index, so address
// 4096 is element 1024.
EM_JS(void, nw_measure_text, (const char* font, float size, const char* text, float* out), {
    const s = NekoCanvas.measure(UTF8ToString(font), size, UTF8ToString(text));
    HEAPF32[out >> 2] = s[0];
    HEAPF32[(out >> 2) + 1] = s[1];
});

namespace engine {

std::string WebFonts::fontFile(const std::string& fontName) {
    if (fontName == "HiraKakuProN-W6") return "fonts/bold.woff2";
    if (fontName == "NIS-WKL7.ttc") return "fonts/soft.woff2";
    if (fontName == kLatinFontName) return "fonts/latin.woff2";
    return "fonts/regular.woff2";
}

Size WebFonts::measure(const std::string& fontName, float size, const std::string& text) {
    if (text.empty()) return {};
    float out[2] = {0, 0};
    nw_measure_text(fontName.c_str(), size, text.c_str(), out);
    return {out[0], out[1]};
}

}  // namespace engine
