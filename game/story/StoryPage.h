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
//
// The English chapters set their lines in a proportional Latin face, so a line holds up to
// kLatinCells characters; the writers break the lines themselves (check_story.py measures them
// against the text box). A page of an English chapter may carry a fifth element, its cues: the
// stagings time their props by the k-th character of the Japanese page (chrTime), and the
// dictionary gives, for each such k (the key, as text), the character of the English page where
// the same word shows: {"12": {"at": 20, "word": "ball"}}. The player uses "at"; "word" is for
// the check that the index lands on that word.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Language.h"

namespace engine {
class Files;
class PlistValue;
}  // namespace engine

struct StoryPage {
    static constexpr size_t kLines = 3;
    static constexpr size_t kCells = 17;  // character cells per line on screen
    static constexpr size_t kLatinCells = 40;
    // Characters a line of a chapter in `language` holds at most.
    static size_t cellsPerLine(engine::Language language);
    // The characters of each line, one string per cell.
    std::array<std::vector<std::string>, kLines> lines;
    std::string name;
    // Character k of the Japanese page -> the character of this page that shows the same word.
    std::map<int, int> cues;
};

// "story3.plist" for chapter 3.
std::string storyFileName(int storyNum);

// The pages of a parsed chapter file; `file` names it in the log.
std::vector<StoryPage> storyPages(const engine::PlistValue& root, const std::string& file,
                                  engine::Language language = engine::Language::Japanese);

// Reads chapter `storyNum` through the asset search paths, in the files' language.
std::vector<StoryPage> loadStoryPages(const engine::Files& files, int storyNum);
