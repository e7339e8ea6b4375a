// The edition the game plays: chosen from the command line, the desktop's locale or the
// browser's languages, and the English files found before the Japanese ones.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Language.h"
#include "engine/services/Files.h"
#include "hosts/HostOptions.h"

using engine::Language;
namespace fs = std::filesystem;

namespace {
constexpr Language kJa = Language::Japanese;
constexpr Language kEn = Language::English;
}  // namespace

// A locale counts as English only if its language part is exactly "en", in either case: "EN_gb"
// does, "eng" does not. Every other locale here gives Japanese. The first variable that is not
// empty decides alone: with de_DE in LC_ALL the answer is Japanese, although LANG says en_US.
TEST(Language, TheDesktopFollowsItsLocaleAndTheCommandLine) {
    struct Case {
        std::vector<std::string> args;
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        Language want;
    } cases[] = {
        {{}, nullptr, nullptr, nullptr, kJa},
        {{}, nullptr, nullptr, "en_US.UTF-8", kEn},
        {{}, nullptr, nullptr, "en", kEn},
        {{}, nullptr, nullptr, "EN_gb", kEn},
        {{}, nullptr, nullptr, "ja_JP.UTF-8", kJa},
        {{}, nullptr, nullptr, "fr_FR.UTF-8", kJa},
        {{}, nullptr, nullptr, "C.UTF-8", kJa},
        {{}, nullptr, nullptr, "POSIX", kJa},
        {{}, nullptr, nullptr, "eng", kJa},
        // LC_ALL over LC_MESSAGES over LANG; an empty one counts as unset.
        {{}, "ja_JP.UTF-8", "en_US.UTF-8", "en_US.UTF-8", kJa},
        {{}, "", "en_GB.UTF-8", "ja_JP.UTF-8", kEn},
        {{}, "", "", "en_US.UTF-8", kEn},
        {{}, "de_DE.UTF-8", nullptr, "en_US.UTF-8", kJa},
        // --lang wins over the locale.
        {{"--lang", "ja"}, "en_US.UTF-8", nullptr, nullptr, kJa},
        {{"--lang", "en"}, nullptr, nullptr, "ja_JP.UTF-8", kEn},
        // A script plays Japanese whatever the machine's locale, unless told.
        {{"--script", "a.scn"}, "en_US.UTF-8", "en_US.UTF-8", "en_US.UTF-8", kJa},
        {{"--script", "a.scn", "--lang", "en"}, nullptr, nullptr, nullptr, kEn},
    };
    for (const auto& c : cases) {
        std::string why;
        auto options = HostOptions::parse(c.args, why);
        ASSERT_TRUE(options) << why;
        // The three locale values are handed in rather than read from the environment, so the
        // result does not depend on the machine that runs the test. A null pointer stands for a
        // variable that is not set.
        EXPECT_EQ(options->chosenLanguage(c.lcAll, c.lcMessages, c.lang), c.want)
            << (c.args.empty() ? "" : c.args.back()) << " " << (c.lcAll ? c.lcAll : "-") << " "
            << (c.lcMessages ? c.lcMessages : "-") << " " << (c.lang ? c.lang : "-");
    }
}

TEST(Language, OnlyEnOrJaIsALanguageToAskFor) {
    // The option is stricter than the locale: "EN" and "en-US" are refused, and so is "ja " with a
    // space after it.
    for (const char* bad : {"", "EN", "english", "fr", "en-US", "ja "}) {
        std::string why;
        EXPECT_FALSE(HostOptions::parse({"--lang", bad}, why)) << bad;
        EXPECT_EQ(why, "--lang takes en or ja");
    }
    std::string why;
    // With no value after it, the option gives the same message as with a wrong one.
    EXPECT_FALSE(HostOptions::parse({"--lang"}, why));
    EXPECT_EQ(why, "--lang takes en or ja");
    EXPECT_EQ(engine::languageNamed("en"), kEn);
    EXPECT_EQ(engine::languageNamed("ja"), kJa);
    // An unknown name gives no language at all. Falling back to Japanese is left to the callers
    // that choose an edition.
    EXPECT_EQ(engine::languageNamed("de"), std::nullopt);
}

// The order of the list decides, not which languages it holds: "de", "ja", "en" gives Japanese
// because "ja" comes before "en". Languages the game lacks are passed over, so "fr-FR", "en" gives
// English. With none left, or an empty list, it is Japanese. The region after the dash does not
// matter.
TEST(Language, TheBrowserTakesTheFirstOfItsLanguagesTheGameSpeaks) {
    struct Case {
        std::vector<std::string> tags;
        Language want;
    } cases[] = {
        {{}, kJa},
        {{"en-US"}, kEn},
        {{"en"}, kEn},
        {{"ja"}, kJa},
        {{"ja-JP", "en-US"}, kJa},
        {{"en-GB", "ja"}, kEn},
        {{"fr-FR", "en"}, kEn},
        {{"de", "ja", "en"}, kJa},
        {{"fr", "de"}, kJa},
        {{"zh-Hant-TW"}, kJa},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engine::languageOfPreferences(c.tags), c.want)
            << (c.tags.empty() ? "(none)" : c.tags.front());
    }
}

TEST(Language, TheEnglishFolderIsSearchedFirstAndOnlyInEnglish) {
    std::string tmpl = (fs::temp_directory_path() / "nekoniwa-lang-XXXXXX").string();
    ASSERT_TRUE(::mkdtemp(tmpl.data()));
    fs::path root = tmpl;
    // An ofstream does not create folders, so all of them have to exist before the files are
    // written.
    for (const char* folder : {"fixtures", "frame", "story1", "en", "en/story1"}) {
        fs::create_directories(root / folder);
    }
    // Only the paths are compared below, so it is enough for each file to hold its own name.
    auto write = [&](const fs::path& file) { std::ofstream(root / file) << file.string(); };
    write("frame/skip.png");
    write("frame/start.png");
    write("story1/story1.plist");
    write("en/skip.png");             // a flat English file
    write("en/story1/story1.plist");  // in the English copy of its folder
    write("fixtures/story2.plist");
    write("story1/story2.plist");
    write("en/story1/story2.plist");
    engine::Files files;
    files.setRoot(root.string());
    // A folder given as a whole path ahead of the game's comes first in both editions.
    files.addSearchPath((root / "fixtures").string());
    files.addSearchPath("frame");
    files.addSearchPath("story1");
    // "en" is never added as a search path; setLanguage alone brings it in. skip.png is then found
    // flat in "en", and story1.plist in the "en" copy of its folder. story2.plist lies in three
    // places, and the one in "fixtures" wins in both editions.
    struct Case {
        const char* name;
        const char* japanese;
        const char* english;
    } cases[] = {
        {"skip.png", "frame/skip.png", "en/skip.png"},
        {"story1.plist", "story1/story1.plist", "en/story1/story1.plist"},
        // What the English edition does not replace is the Japanese file.
        {"start.png", "frame/start.png", "frame/start.png"},
        {"story2.plist", "fixtures/story2.plist", "fixtures/story2.plist"},
    };
    EXPECT_EQ(files.language(), kJa);
    // Looking up every name before the switch matters: a path remembered from the Japanese edition
    // would show up as a wrong answer after setLanguage.
    for (const auto& c : cases) EXPECT_EQ(files.fullPath(c.name), (root / c.japanese).string());
    files.setLanguage(kEn);
    for (const auto& c : cases) EXPECT_EQ(files.fullPath(c.name), (root / c.english).string());
    files.setLanguage(kJa);
    // Switching back has to undo the English folders completely, not merely put the others in
    // front.
    for (const auto& c : cases) EXPECT_EQ(files.fullPath(c.name), (root / c.japanese).string());
    // The checks on the paths are EXPECTs, which do not leave the test, so the folder is removed
    // even when one of them fails.
    fs::remove_all(root);
}
