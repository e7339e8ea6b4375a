#include "game/story/Utf8Chars.h"

namespace {

// Length of the well-formed sequence that starts at text[at], or 0 when there is none. The
// length comes from the first byte; the bytes after it are checked against the ranges that
// make the sequence well formed (so overlong forms and surrogates are refused).
size_t sequenceLength(std::string_view text, size_t at) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    unsigned char lead = byte(at);
    if (lead < 0x80) return 1;
    size_t length;
    unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) lo = 0xA0;
        if (lead == 0xED) hi = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) lo = 0x90;
        if (lead == 0xF4) hi = 0x8F;
    } else {
        return 0;
    }
    if (text.size() - at < length) return 0;
    if (byte(at + 1) < lo || byte(at + 1) > hi) return 0;
    for (size_t i = 2; i < length; ++i) {
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF) return 0;
    }
    return length;
}

}  // namespace

Utf8Chars splitUtf8Chars(std::string_view text) {
    Utf8Chars out;
    size_t at = 0;
    while (at < text.size()) {
        size_t length = sequenceLength(text, at);
        if (length == 0) {
            ++out.skippedBytes;
            ++at;
            continue;
        }
        out.chars.emplace_back(text.substr(at, length));
        at += length;
    }
    return out;
}
