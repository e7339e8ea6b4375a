// Cutting story lines into character cells.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/story/Utf8Chars.h"

namespace {
using Chars = std::vector<std::string>;
}

// The last case has 2 + 4 + 1 bytes and must give three characters, so a cell is counted by
// sequence and not by byte. Nothing may be reported as skipped in well-formed text.
TEST(Utf8Chars, EverySequenceIsOneCharacterWhateverItsByteLength) {
    struct Case {
        const char* text;
        Chars chars;
    } cases[] = {
        {"", {}},
        {"abc", {"a", "b", "c"}},
        {"aあ", {"a", "あ"}},
        {"ネコ、1ぴき!", {"ネ", "コ", "、", "1", "ぴ", "き", "!"}},
        {"é\xF0\x9F\x90\x88z", {"é", "\xF0\x9F\x90\x88", "z"}},  // 2 and 4 bytes
    };
    for (const auto& c : cases) {
        Utf8Chars got = splitUtf8Chars(c.text);
        EXPECT_EQ(got.chars, c.chars) << c.text;
        EXPECT_EQ(got.skippedBytes, 0u) << c.text;
    }
}

TEST(Utf8Chars, BytesOutsideWellFormedSequencesAreSkippedOneByOne) {
    // Some literals are split in two because a hex escape takes in every hex digit that follows:
    // "\xBFb" would be read as one escape, not as a byte and the letter b.
    struct Case {
        const char* what;
        std::string text;
        Chars chars;
        size_t skipped;
    } cases[] = {
        {"stray continuation",
         "a\x80\xBF"
         "b",
         {"a", "b"},
         2},
        {"bytes never in UTF-8",
         "\xC0\xC1\xF5\xFF"
         "a",
         {"a"},
         4},
        {"overlong slash", "\xC0\xAF", {}, 2},
        {"overlong three-byte",
         "\xE0\x80\xAF"
         "a",
         {"a"},
         3},
        {"surrogate",
         "\xED\xA0\x80"
         "a",
         {"a"},
         3},
        {"above U+10FFFF", "\xF4\x90\x80\x80", {}, 4},
        {"lead without its continuation",
         "\xE3"
         "a\xE3\x81"
         "b",
         {"a", "b"},
         3},
        {"kana cut off by the end", "あ\xE3\x81", {"あ"}, 2},
        {"four-byte cut off by the end", "\xF0\x9F\x90", {}, 3},
    };
    for (const auto& c : cases) {
        // After a bad byte the scan goes on at the very next one, so good text behind it is kept.
        // In "lead without its continuation", E3 is skipped, a is kept, E3 and 81 are skipped and
        // b is kept: two characters and 3 skipped bytes.
        Utf8Chars got = splitUtf8Chars(c.text);
        EXPECT_EQ(got.chars, c.chars) << c.what;
        EXPECT_EQ(got.skippedBytes, c.skipped) << c.what;
    }
}

TEST(Utf8Chars, ALeadByteAtTheEndReadsNothingBeyondTheText) {
    // Exactly sized heap buffers, so the sanitizer build sees any read past the last byte.
    for (std::string tail : {"\xC3", "\xE3", "\xE3\x81", "\xF0", "\xF0\x9F\x90"}) {
        // No room for a terminator, and copy adds none, so the byte after the tail lies outside
        // the allocation. A std::string's own buffer would hide an overrun of one byte behind its
        // closing null.
        auto buffer = std::make_unique<char[]>(tail.size());
        tail.copy(buffer.get(), tail.size());
        Utf8Chars got = splitUtf8Chars(std::string_view(buffer.get(), tail.size()));
        EXPECT_TRUE(got.chars.empty());
        // Each byte of the unfinished sequence counts by itself, so F0 9F 90 gives 3, not 1.
        EXPECT_EQ(got.skippedBytes, tail.size());
    }
}
