/*
 * Checks how the save folder is chosen from two strings, the data folder setting and the home
 * folder, and then how such folders are made on disk. The choice needs no disk or environment, so
 * its cases pass the strings straight in. The other tests work below a fresh mkdtemp folder and
 * remove it at the end.
 */
#include "engine/backends/desktop/SaveFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;
using engine::saveFolderFor;

TEST(SaveFolder, FollowsTheXdgBaseDirectoryRules) {
    EXPECT_EQ(saveFolderFor("/data", "/home/neko"), "/data/nekoniwa");
    EXPECT_EQ(saveFolderFor("/data/", "/home/neko"), "/data/nekoniwa");
    EXPECT_EQ(saveFolderFor(nullptr, "/home/neko"), "/home/neko/.local/share/nekoniwa");
    EXPECT_EQ(saveFolderFor("", "/home/neko/"), "/home/neko/.local/share/nekoniwa");
    // A relative XDG_DATA_HOME is invalid and ignored.
    EXPECT_EQ(saveFolderFor("relative/dir", "/home/neko"), "/home/neko/.local/share/nekoniwa");
    EXPECT_EQ(saveFolderFor(nullptr, "/"), "/.local/share/nekoniwa");
    EXPECT_EQ(saveFolderFor("/", nullptr), "/nekoniwa");
    // With no absolute path in either place the answer is empty, and makeFolders refuses an empty
    // path further down.
    EXPECT_EQ(saveFolderFor(nullptr, nullptr), "");
    EXPECT_EQ(saveFolderFor("rel", "also-rel"), "");
}

TEST(SaveFolder, DesktopFolderIsCreatedWithItsParents) {
    std::string tmpl = (fs::temp_directory_path() / "nekoniwa-xdg-XXXXXX").string();
    std::string base = ::mkdtemp(tmpl.data());
    std::string xdg = base + "/deep/data";
    const char* old = std::getenv("XDG_DATA_HOME");
    // Copied because the setenv below may invalidate the pointer that getenv returned.
    std::string saved = old ? old : "";
    ::setenv("XDG_DATA_HOME", xdg.c_str(), 1);
    std::string folder = engine::desktopSaveFolder();
    EXPECT_EQ(folder, xdg + "/nekoniwa");
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(engine::desktopSaveFolder(), folder);  // already there: fine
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
    // A plain file called file, so that no folder can be made below it.
    FILE* f = std::fopen((base + "/file").c_str(), "w");
    std::fclose(f);
    EXPECT_FALSE(engine::makeFolders(base + "/file/sub"));
    EXPECT_FALSE(engine::makeFolders(""));
    fs::remove_all(base);
}
