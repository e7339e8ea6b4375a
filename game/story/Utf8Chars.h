#pragma once
// Cuts UTF-8 text into characters, one string per character, for the story's character cells.
// Bytes that do not belong to a well-formed UTF-8 sequence (stray continuation bytes, overlong
// forms, surrogates, code points above U+10FFFF, a sequence cut off by the end of the text) are
// skipped one byte at a time; nothing is ever read past the end of the text.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct Utf8Chars {
    std::vector<std::string> chars;
    size_t skippedBytes = 0;
};

Utf8Chars splitUtf8Chars(std::string_view text);
