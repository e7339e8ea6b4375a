// Reading chapter files, and the mends for files the writers got wrong.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/services/Files.h"
#include "engine/services/Plist.h"
#include "engine/services/PlistValue.h"
#include "game/story/StoryPage.h"

namespace {

using Chars = std::vector<std::string>;

// Builds the expected cells without the splitter under test. It takes 3 bytes for anything that is
// not ASCII, so "aあ" gives two entries from four bytes, but text with 2-byte or 4-byte characters
// would be cut wrongly.
Chars chars(const std::string& text) {
    Chars out;
    for (size_t i = 0; i < text.size();) {
        size_t n = (static_cast<unsigned char>(text[i]) < 0x80) ? 1 : 3;  // ASCII or kana here
        out.push_back(text.substr(i, n));
        i += n;
    }
    return out;
}

class StoryPageFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The sink holds a pointer to this fixture, so TearDown has to replace it before the
        // fixture is destroyed; otherwise a later log line would write into a dead vector.
        engine::setLogSink([this](const std::string& line) { logged.push_back(line); });
    }
    void TearDown() override { engine::setLogSink({}); }
    // Chapter 1 from the fixture folder tests/data/story/FOLDER.
    static std::vector<StoryPage> load(const std::string& folder) {
        engine::Files files;
        files.setRoot(NEKONIWA_TEST_DATA "/story");
        // The folder is a search path under the root, so the same chapter number, and with it the
        // same file name story1.plist, can stand for a different fixture in each test.
        files.addSearchPath(folder);
        return loadStoryPages(files, 1);
    }
    std::vector<std::string> logged;
};

}  // namespace

TEST_F(StoryPageFiles, AFileThatCannotBeReadIsOneLogLineAndNoPages) {
    for (const char* folder : {"missing", "not-xml", "root-dict", "empty"}) {
        // Without this the lines of earlier folders would add up and the count of one would fail
        // from the second folder on.
        logged.clear();
        EXPECT_TRUE(load(folder).empty()) << folder;
        // Stops the test here on a wrong count, because the next checks index logged[0].
        ASSERT_EQ(logged.size(), 1u) << folder;
        EXPECT_NE(logged[0].find("story1.plist"), std::string::npos) << logged[0];
        EXPECT_NE(logged[0].find("no pages"), std::string::npos) << logged[0];
    }
}

TEST_F(StoryPageFiles, PagesAreMendedToThreeLinesOfAtMostSeventeenCharactersAndAName) {
    std::vector<StoryPage> pages = load("mended");
    // The loop below indexes pages by case, so a shorter result must end the test first. It also
    // shows that a broken page still takes its place: pages 3 and 4 come out empty rather than
    // being dropped, and page 5 keeps its number.
    ASSERT_EQ(pages.size(), 5u);
    struct Case {
        const char* what;
        Chars line1, line2, line3;
        std::string name;
    } cases[] = {
        {"long lines cut at 17", chars("ABCDEFGHIJKLMNOPQ"),
         chars("あいうえおかきくけこさしすせそたち"), chars("十七文字ちょうどのぎょうですよね。"),
         "ネコ"},
        {"two strings", chars("ふたつだけ"), chars("です"), {}, ""},
        {"no strings", {}, {}, {}, ""},
        {"not an array", {}, {}, {}, ""},
        {"bytes that are not UTF-8", chars("abc"), chars("あ"), {}, "ミケ"},
    };
    for (size_t p = 0; p < std::size(cases); ++p) {
        const Case& c = cases[p];
        EXPECT_EQ(pages[p].lines[0], c.line1) << c.what;
        EXPECT_EQ(pages[p].lines[1], c.line2) << c.what;
        EXPECT_EQ(pages[p].lines[2], c.line3) << c.what;
        EXPECT_EQ(pages[p].name, c.name) << c.what;
    }
    // One line per mend, naming the page, for the writers.
    Chars expected = {
        "story: story1.plist page 1 line 1 has 21 characters; cut at 17",
        "story: story1.plist page 1 line 2 has 20 characters; cut at 17",
        "story: story1.plist page 2 has 2 of its 4 strings; the others are empty",
        "story: story1.plist page 3 has 0 of its 4 strings; the others are empty",
        "story: story1.plist page 4 has 0 of its 4 strings; the others are empty",
        "story: story1.plist page 5 line 1: skipped 1 byte not in UTF-8",
        "story: story1.plist page 5 line 2: skipped 2 bytes not in UTF-8",
        "story: story1.plist page 5 name: skipped 1 byte not in UTF-8",
    };
    // Comparing the whole list also fixes the order, page by page and line by line with the name
    // last, and proves that nothing else is logged, such as for the 17-character line.
    EXPECT_EQ(logged, expected);
}

// A page written as a dictionary holds strings, but not the page's four in their order.
TEST_F(StoryPageFiles, APageThatIsADictionaryHasNoStrings) {
    // All four values are valid strings under sensible keys, so only the container's type can
    // explain the count of 0 in the log.
    engine::PlistValue page = engine::PlistValue::dict();
    page.set("line1", engine::PlistValue::string("いち"));
    page.set("line2", engine::PlistValue::string("に"));
    page.set("line3", engine::PlistValue::string("さん"));
    page.set("name", engine::PlistValue::string("ネコ"));
    // The page is moved into the array, so it must not be read after this call.
    std::vector<StoryPage> pages =
        storyPages(engine::PlistValue::array({std::move(page)}), "story1.plist");
    ASSERT_EQ(pages.size(), 1u);
    for (const auto& line : pages[0].lines) EXPECT_TRUE(line.empty());
    EXPECT_EQ(pages[0].name, "");
    EXPECT_EQ(logged, Chars{"story: story1.plist page 1 has 0 of its 4 strings; the others are "
                            "empty"});
}

// An English page holds up to 40 characters a line and may carry the cues of its timed props;
// a cue that is not a character number with an "at" is logged and left out.
TEST_F(StoryPageFiles, AnEnglishPageHasLongerLinesAndItsCues) {
    const std::string line40(40, 'a');
    // Of the five cues, 12 and 4 are good. The other three each fail in their own way: "x" is not
    // a number, 7 has no "at", and 9 has an "at" of 0. The "word" entry of cue 12 leaves no trace
    // in the result, which maps 12 to 25 and nothing more.
    engine::PlistResult parsed = engine::Plist::parse(
        "<plist><array><array>"
        "<string>" +
        line40 + "</string><string>" + line40 +
        "b</string><string></string>"
        "<string>Cat</string>"
        "<dict>"
        "<key>12</key><dict><key>at</key><integer>25</integer><key>word</key><string>a</string></"
        "dict>"
        "<key>4</key><dict><key>at</key><integer>3</integer></dict>"
        "<key>x</key><dict><key>at</key><integer>5</integer></dict>"
        "<key>7</key><dict><key>word</key><string>a</string></dict>"
        "<key>9</key><dict><key>at</key><integer>0</integer></dict>"
        "</dict>"
        "</array></array></plist>");
    ASSERT_TRUE(parsed.ok) << parsed.error();
    struct Case {
        engine::Language language;
        size_t line1, line2;
    } cases[] = {{engine::Language::English, 40, 40}, {engine::Language::Japanese, 17, 17}};
    // The same parsed value is read once for each language, so the differences in line length and
    // log count come from the language alone.
    for (const auto& c : cases) {
        logged.clear();
        std::vector<StoryPage> pages = storyPages(parsed.value, "story2.plist", c.language);
        ASSERT_EQ(pages.size(), 1u);
        EXPECT_EQ(pages[0].lines[0].size(), c.line1);
        EXPECT_EQ(pages[0].lines[1].size(), c.line2);
        EXPECT_EQ(pages[0].name, "Cat");
        // A map compares by key, so the order of the cues in the file does not matter here. The
        // cues are the same in both languages, even where the line has been cut to 17 characters.
        EXPECT_EQ(pages[0].cues, (std::map<int, int>{{12, 25}, {4, 3}}));
        // Line 2 is cut (and line 1 too in Japanese), and three cues are refused.
        size_t cuts = c.language == engine::Language::English ? 1 : 2;
        // Line cuts are logged before cue refusals, so the cue lines start at index cuts: 1 to 3
        // of 4 lines in English, 2 to 4 of 5 in Japanese. The refusals follow the file's order, x,
        // 7, 9, and not the sorted order of the keys.
        ASSERT_EQ(logged.size(), cuts + 3);
        EXPECT_NE(logged[cuts].find("cue \"x\""), std::string::npos) << logged[cuts];
        EXPECT_NE(logged[cuts + 1].find("cue \"7\""), std::string::npos) << logged[cuts + 1];
        EXPECT_NE(logged[cuts + 2].find("cue \"9\""), std::string::npos) << logged[cuts + 2];
    }
}
