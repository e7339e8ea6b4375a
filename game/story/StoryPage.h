#pragma once
// One page of a story chapter as the player shows it, and the reader of the chapter files.
//
// A chapter file "story%d.plist" is a property list whose root is an array of pages; a page is
// an array of four strings: three lines and the speaker's name. The reader mends what a file
// gets wrong, so that the player can trust every page it gets:
//   - a file that is missing or does not parse (or whose root is not an array), and an empty
//     array of pages, are logged once and give a chapter of no pages;
//   - strings missing from a page are empty (a page that is not an array has none);
//   - a line longer than kCells characters is cut at kCells;
//   - bytes that are not UTF-8 are skipped, in the lines and in the name.
// Each mend of a page is one log line naming the file and the page, for the writers.
#include <array>
#include <string>
#include <vector>

namespace engine {
class Files;
class PlistValue;
}  // namespace engine

struct StoryPage {
    static constexpr size_t kLines = 3;
    static constexpr size_t kCells = 17;  // character cells per line on screen
    // The characters of each line, one string per cell.
    std::array<std::vector<std::string>, kLines> lines;
    std::string name;
};

// "story3.plist" for chapter 3.
std::string storyFileName(int storyNum);

// The pages of a parsed chapter file; `file` names it in the log.
std::vector<StoryPage> storyPages(const engine::PlistValue& root, const std::string& file);

// Reads chapter `storyNum` through the asset search paths.
std::vector<StoryPage> loadStoryPages(const engine::Files& files, int storyNum);
