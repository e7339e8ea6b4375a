/*
 * Turns a chapter's property list into pages whose lines fit the story player's cells.
 * loadStoryPages parses the file and hands its root to storyPages, which splits each string into
 * characters, cuts the lines to length and attaches the cues. Bad input is logged and mended where
 * possible; an unreadable file, a root that is not an array or an empty array yields an empty
 * list.
 */
#include "game/story/StoryPage.h"

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/services/Files.h"
#include "engine/services/Plist.h"
#include "game/story/Utf8Chars.h"

namespace {

// Three lines and the name, which makes 3 the index of the name and 4 that of the optional cue
// dictionary.
constexpr size_t kStrings = StoryPage::kLines + 1;

// The characters of one string of page `page`, with a log line for what had to be mended.
std::vector<std::string> pageChars(const std::string& text, const std::string& file, size_t page,
                                   const char* what, size_t maxChars) {
    Utf8Chars split = splitUtf8Chars(text);
    if (split.skippedBytes > 0) {
        engine::log("story: %s page %zu %s: skipped %zu %s not in UTF-8", file.c_str(), page, what,
                    split.skippedBytes, split.skippedBytes == 1 ? "byte" : "bytes");
    }
    // The player indexes its labels by character without a bounds test, so a longer line must be
    // cut here: with 17 cells, a line of 19 characters loses its last two.
    if (split.chars.size() > maxChars) {
        engine::log("story: %s page %zu %s has %zu characters; cut at %zu", file.c_str(), page,
                    what, split.chars.size(), maxChars);
        split.chars.resize(maxChars);
    }
    // A member is not moved implicitly on return, so without std::move the list would be copied.
    return std::move(split.chars);
}

// The cues of an English page: positive character indices under keys that are positive
// numbers; anything else is logged and left out.
std::map<int, int> pageCues(const engine::PlistValue& cues, const std::string& file, size_t page) {
    std::map<int, int> out;
    for (size_t i = 0; i < cues.size(); ++i) {
        const std::string& key = cues.keyAt(i);
        const engine::PlistValue* at = cues.at(i).find("at");
        // atoi gives 0 for text that does not start with a number, which the test below rejects.
        // The null test on "at" has to stay ahead of the calls through it.
        int k = std::atoi(key.c_str());
        if (k <= 0 || !at || !at->isInteger() || at->asInteger() <= 0) {
            engine::log("story: %s page %zu: cue \"%s\" is not a character and an \"at\"",
                        file.c_str(), page, key.c_str());
            continue;
        }
        // chrTime looks up the key and counts with the value instead: key 12 with "at" 30 waits 30
        // reveal steps, not 12. Keys that read as the same number overwrite each other, the last
        // one winning.
        out[k] = int(at->asInteger());
    }
    return out;
}

}  // namespace

// Sizes both the player's label rows and the cut in storyPages, so the two agree as long as they
// use the same language.
size_t StoryPage::cellsPerLine(engine::Language language) {
    return language == engine::Language::English ? kLatinCells : kCells;
}

std::string storyFileName(int storyNum) {
    return "story" + std::to_string(storyNum) + ".plist";
}

std::vector<StoryPage> storyPages(const engine::PlistValue& root, const std::string& file,
                                  engine::Language language) {
    const size_t cells = StoryPage::cellsPerLine(language);
    std::vector<StoryPage> pages;
    if (!root.isArray()) {
        engine::log("story: %s: the root is not an array of pages; the chapter has no pages",
                    file.c_str());
        return pages;
    }
    static const char* const kWhat[StoryPage::kLines] = {"line 1", "line 2", "line 3"};
    static const engine::PlistValue kNoStrings = engine::PlistValue::array();
    for (size_t p = 0; p < root.size(); ++p) {
        // A dictionary's values are strings too, but not the page's four in their order.
        const engine::PlistValue& strings = root.at(p).isArray() ? root.at(p) : kNoStrings;
        size_t number = p + 1;
        if (strings.size() < kStrings) {
            engine::log("story: %s page %zu has %zu of its %zu strings; the others are empty",
                        file.c_str(), number, strings.size(), kStrings);
        }
        // at() answers an empty string past the end, so missing strings read as empty.
        StoryPage page;
        for (size_t l = 0; l < StoryPage::kLines; ++l) {
            page.lines[l] = pageChars(strings.at(l).asString(), file, number, kWhat[l], cells);
        }
        // The name goes into a single label, so it has no length limit; it is split and rejoined
        // only to drop bytes that are not UTF-8.
        for (const std::string& ch :
             pageChars(strings.at(StoryPage::kLines).asString(), file, number, "name", SIZE_MAX)) {
            page.name += ch;
        }
        if (strings.size() > kStrings && strings.at(kStrings).isDict()) {
            page.cues = pageCues(strings.at(kStrings), file, number);
        }
        // A malformed page is still added, blank if need be, so the pages after it keep the
        // numbers that the page turns count by.
        pages.push_back(std::move(page));
    }
    if (pages.empty()) engine::log("story: %s holds no pages", file.c_str());
    return pages;
}

std::vector<StoryPage> loadStoryPages(const engine::Files& files, int storyNum) {
    std::string file = storyFileName(storyNum);
    engine::PlistResult parsed = engine::Plist::load(files, file);
    if (!parsed.ok) {
        engine::log("story: %s cannot be read (%s); the chapter has no pages", file.c_str(),
                    parsed.error().c_str());
        // With no pages pageMax is 0, so a tap leaves the chapter unless a staging is holding
        // taps.
        return {};
    }
    return storyPages(parsed.value, file, files.language());
}
