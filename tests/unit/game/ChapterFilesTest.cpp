// The ten chapter files the game ships: each parses, has the pages its staging needs, and no
// page needs a mend (every page has its four strings, no line is longer than its 17 cells,
// every byte is UTF-8). Checked in the source folder and, once built, in the built assets.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/services/Files.h"
#include "game/story/StoryPage.h"

namespace {

// Pages of chapters 1..10, as their stagings count them.
constexpr size_t kPageCounts[] = {11, 14, 21, 17, 14, 12, 17, 15, 18, 23};

std::vector<std::string> chapterFolders() {
    std::vector<std::string> folders = {NEKONIWA_TEST_DATA "/../../assets/story"};
    struct stat st {};
    std::string built = NEKONIWA_RES_DIR "/story1";
    if (::stat((built + "/story1.plist").c_str(), &st) == 0) folders.push_back(built);
    return folders;
}

}  // namespace

TEST(ChapterFiles, EveryChapterParsesWithItsPagesAndNeedsNoMend) {
    for (const std::string& folder : chapterFolders()) {
        engine::Files files;
        files.addSearchPath(folder);
        for (int chapter = 1; chapter <= 10; ++chapter) {
            std::vector<std::string> logged;
            engine::setLogSink([&](const std::string& line) { logged.push_back(line); });
            std::vector<StoryPage> pages = loadStoryPages(files, chapter);
            engine::setLogSink({});
            SCOPED_TRACE(folder + "/" + storyFileName(chapter));
            EXPECT_EQ(pages.size(), kPageCounts[chapter - 1]);
            EXPECT_EQ(logged, std::vector<std::string>{});
        }
    }
}
