/*
 * Works out where saves go, from an explicit choice, XDG_DATA_HOME or HOME, and checks that the
 * folder is really made. saveFolderFor only puts the path together from the values it is given,
 * while desktopSaveFolder and chosenSaveFolder are tested through the real environment and the
 * disk. An empty path stands for failure. The tests that change the environment put it back
 * afterwards, because it is shared by the whole process, and each works in its own temporary
 * folder.
 */
#include "engine/backends/local/SaveFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <tuple>

namespace fs = std::filesystem;
using engine::saveFolderFor;

// The first argument stands for XDG_DATA_HOME and the second for HOME. An empty or relative value
// counts as if it were not set, and a slash at the end is not doubled. With no absolute path in
// either, the answer is empty and not a path below the current folder.
TEST(SaveFolder, FollowsTheXdgBaseDirectoryRules) {
    EXPECT_EQ(saveFolderFor("/data", "/home/neko"), "/data/nekoniwa");
    EXPECT_EQ(saveFolderFor("/data/", "/home/neko"), "/data/nekoniwa");
    EXPECT_EQ(saveFolderFor(nullptr, "/home/neko"), "/home/neko/.local/share/nekoniwa");
    EXPECT_EQ(saveFolderFor("", "/home/neko/"), "/home/neko/.local/share/nekoniwa");
    // A relative XDG_DATA_HOME is invalid and ignored.
    EXPECT_EQ(saveFolderFor("relative/dir", "/home/neko"), "/home/neko/.local/share/nekoniwa");
    EXPECT_EQ(saveFolderFor(nullptr, "/"), "/.local/share/nekoniwa");
    EXPECT_EQ(saveFolderFor("/", nullptr), "/nekoniwa");
    EXPECT_EQ(saveFolderFor(nullptr, nullptr), "");
    EXPECT_EQ(saveFolderFor("rel", "also-rel"), "");
}

TEST(SaveFolder, DesktopFolderIsCreatedWithItsParents) {
    std::string tmpl = (fs::temp_directory_path() / "nekoniwa-xdg-XXXXXX").string();
    std::string base = ::mkdtemp(tmpl.data());
    std::string xdg = base + "/deep/data";
    const char* old = std::getenv("XDG_DATA_HOME");
    // The text is copied before setenv, which may make the pointer from getenv invalid. The
    // pointer itself is only compared with null later on.
    std::string saved = old ? old : "";
    ::setenv("XDG_DATA_HOME", xdg.c_str(), 1);
    std::string why;
    std::string folder = engine::desktopSaveFolder(why);
    EXPECT_EQ(folder, xdg + "/nekoniwa");
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(engine::desktopSaveFolder(why), folder);  // already there: fine
    if (old) {
        ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
    } else {
        ::unsetenv("XDG_DATA_HOME");
    }
    fs::remove_all(base);
}

TEST(SaveFolder, MakeFoldersFailsWhereAFileIsInTheWay) {
    std::string tmpl = (fs::temp_directory_path() / "nekoniwa-mk-XXXXXX").string();
    std::string base = ::mkdtemp(tmpl.data());
    EXPECT_TRUE(engine::makeFolders(base + "/a/b/c"));
    EXPECT_TRUE(fs::is_directory(base + "/a/b/c"));
    // An empty file whose name is then used as a parent folder, which no file system allows.
    FILE* f = std::fopen((base + "/file").c_str(), "w");
    std::fclose(f);
    EXPECT_FALSE(engine::makeFolders(base + "/file/sub"));
    // An empty path is a failure, not another name for the current folder.
    EXPECT_FALSE(engine::makeFolders(""));
    fs::remove_all(base);
}

TEST(SaveFolder, TheChosenFolderIsMadeOrAClearErrorButNeverTheCurrentFolder) {
    std::string tmpl = (fs::temp_directory_path() / "nekoniwa-choose-XXXXXX").string();
    std::string base = ::mkdtemp(tmpl.data());
    std::FILE* f = std::fopen((base + "/file").c_str(), "w");
    std::fclose(f);
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    const char* oldHome = std::getenv("HOME");
    // An unset variable and an empty one both end up as "" here. The null check on the old
    // pointers tells them apart when they are put back.
    std::string savedXdg = oldXdg ? oldXdg : "", savedHome = oldHome ? oldHome : "";
    struct Case {
        const char* what;
        std::string asked, xdg, home;
        std::string folder;  // empty: an error naming `named`
        std::string named;
    } cases[] = {
        {"a missing --save-dir is made", base + "/new/saves", "", "", base + "/new/saves", ""},
        {"a --save-dir under a file", base + "/file/saves", "", "", "", base + "/file/saves"},
        {"the XDG folder by default", "", base + "/xdg", "/nonexistent", base + "/xdg/nekoniwa",
         ""},
        {"an XDG folder under a file", "", base + "/file", base, "", "--save-dir"},
        {"a HOME under a file", "", "", base + "/file", "", "--save-dir"},
    };
    // Both variables are set in each round, so nothing leaks in from the row before or from the
    // real environment. In the last row XDG_DATA_HOME is empty, which counts as not set, so the
    // path is built from HOME and fails at the file.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ::setenv("XDG_DATA_HOME", c.xdg.c_str(), 1);
        ::setenv("HOME", c.home.c_str(), 1);
        std::string why;
        std::string folder = engine::chosenSaveFolder(c.asked, why);
        EXPECT_EQ(folder, c.folder);
        if (c.folder.empty()) {
            // The error names what the user can act on: the path, if they gave one, or the
            // --save-dir option, if the default folder could not be made.
            EXPECT_NE(why.find(c.named), std::string::npos) << why;
        } else {
            EXPECT_TRUE(fs::is_directory(folder));
        }
    }
    // Restores each variable by removing it if it was not set before; setting it to "" would leave
    // the environment different from how it was found.
    for (auto [name, value, had] : {std::tuple{"XDG_DATA_HOME", savedXdg, oldXdg != nullptr},
                                    std::tuple{"HOME", savedHome, oldHome != nullptr}}) {
        if (had) {
            ::setenv(name, value.c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }
    fs::remove_all(base);
}
