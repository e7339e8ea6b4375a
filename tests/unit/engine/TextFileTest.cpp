// Whole files read and written with stdio, and text cut into lines and words.
#include "engine/core/TextFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace engine;

namespace {
using Words = std::vector<std::string>;
}  // namespace

TEST(TextFile, LinesAreWhatGetlineReads) {
    // Only "\n" cuts, so a "\r" before it stays in the line. A final "\n" ends the last line
    // without opening an empty one: "a\n" is one line, while "\n" alone is one empty line.
    const std::pair<std::string, Words> cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\n", {"a"}},
        {"a\nb", {"a", "b"}},
        {"\n", {""}},
        {"\n\na\n\n", {"", "", "a", ""}},
        {"a\r\nb\r\n", {"a\r", "b\r"}},
    };
    for (const auto& [text, lines] : cases) EXPECT_EQ(textLines(text), lines) << text;
}

TEST(TextFile, WordsAreSeparatedByAnyWhiteSpace) {
    const std::pair<std::string, Words> cases[] = {
        {"", {}},
        {" \t\r\n\v\f", {}},
        {"one", {"one"}},
        {"  one  two ", {"one", "two"}},
        {"a\tb\rc\nd\ve\ff", {"a", "b", "c", "d", "e", "f"}},
        {"x\xE3\x81\x82 y", {"x\xE3\x81\x82", "y"}},
    };
    for (const auto& [text, words] : cases) EXPECT_EQ(textWords(text), words) << text;
}

TEST(TextFile, AWrittenFileReadsBackByteForByte) {
    namespace fs = std::filesystem;
    std::string folder = (fs::temp_directory_path() / "nekoniwa-textfile-XXXXXX").string();
    // mkdtemp writes the real name over the X's in folder, so the path below must be built after
    // this call.
    ASSERT_TRUE(::mkdtemp(folder.data()));
    const std::string path = folder + "/f.bin";
    // The length is given because the text holds a zero byte, where a plain C string would stop
    // after "a".
    std::string bytes("a\0b\r\n", 5);
    bytes += std::string(40000, 'z');  // more than one read block
    ASSERT_TRUE(writeWholeFile(path, bytes));
    EXPECT_EQ(readWholeFile(path), bytes);
    ASSERT_TRUE(writeWholeFile(path, "short"));  // emptied first
    EXPECT_EQ(readWholeFile(path), "short");
    ASSERT_TRUE(writeWholeFile(path, ""));
    // An empty file gives an empty string, which differs from the nullopt of a missing one.
    EXPECT_EQ(readWholeFile(path), "");
    EXPECT_EQ(readWholeFile(folder + "/missing"), std::nullopt);
    // Missing folders are not created; the write just reports false.
    EXPECT_FALSE(writeWholeFile(folder + "/no/such/folder", "x"));
    fs::remove_all(folder);
}
