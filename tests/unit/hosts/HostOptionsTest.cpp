// The command line of the hosts.
#include <gtest/gtest.h>

#include "hosts/HostOptions.h"

// Each case gives the arguments and the fields expected from them; an option that was not given
// leaves an empty string. Options may come in either order, and --help decides the mode even after
// --script, whose value is still kept.
TEST(HostOptions, ModesAndFolders) {
    struct Case {
        std::vector<std::string> args;
        HostOptions::Mode mode;
        const char* script;
        const char* res;
        const char* save;
    } cases[] = {
        {{}, HostOptions::Mode::Window, "", "", ""},
        {{"--save-dir", "/tmp/s", "--res", "r"}, HostOptions::Mode::Window, "", "r", "/tmp/s"},
        {{"--script", "-"}, HostOptions::Mode::Script, "-", "", ""},
        {{"--res", "build/res", "--script", "a.scn"},
         HostOptions::Mode::Script,
         "a.scn",
         "build/res",
         ""},
        {{"--script", "a.scn", "--help"}, HostOptions::Mode::Help, "a.scn", "", ""},
        {{"--export-save", "s.txt"}, HostOptions::Mode::ExportSave, "", "", ""},
        {{"--save-dir", "/tmp/s", "--import-save", "s.txt", "--yes"},
         HostOptions::Mode::ImportSave,
         "",
         "",
         "/tmp/s"},
    };
    for (const auto& c : cases) {
        std::string why;
        auto o = HostOptions::parse(c.args, why);
        // Stops the test on a refusal, since the lines below dereference the result.
        ASSERT_TRUE(o) << why;
        EXPECT_EQ(o->mode, c.mode);
        EXPECT_EQ(o->script, c.script);
        EXPECT_EQ(o->resDir, c.res);
        EXPECT_EQ(o->saveDir, c.save);
        // Both transfer cases name s.txt, so the expected file follows from the mode and needs no
        // column of its own.
        const bool transfer =
            c.mode == HostOptions::Mode::ExportSave || c.mode == HostOptions::Mode::ImportSave;
        EXPECT_EQ(o->transferFile, transfer ? "s.txt" : "");
        // The import case is the only one that passes --yes; an import case without it would need
        // its own expected value.
        EXPECT_EQ(o->yes, c.mode == HostOptions::Mode::ImportSave);
    }
}

// An empty value counts as a missing one: --res followed by "" gets the same kind of message as
// --script at the end of the line.
TEST(HostOptions, NonsenseIsRefusedWithAReason) {
    struct Case {
        std::vector<std::string> args;
        const char* why;
    } cases[] = {
        {{"--fullscreen"}, "unknown argument --fullscreen"},
        {{"--script"}, "--script needs a value"},
        {{"--res", ""}, "--res needs a value"},
        {{"--script", "a.scn", "--save-dir", "/tmp/x"},
         "--save-dir is for the window; a script chooses its folder with save-dir"},
        {{"--export-save", "a", "--import-save", "b"}, "--export-save and --import-save go alone"},
        {{"--yes"}, "--yes is for --import-save"},
        {{"--export-save", "a", "--yes"}, "--yes is for --import-save"},
        {{"--script", "a.scn", "--import-save", "b"},
         "--script does not go with --export-save or --import-save"},
        {{"--import-save"}, "--import-save needs a value"},
    };
    for (const auto& c : cases) {
        // Starts empty for each case, so a message can't be left over from the one before.
        std::string why;
        EXPECT_FALSE(HostOptions::parse(c.args, why));
        EXPECT_EQ(why, c.why);
    }
}
