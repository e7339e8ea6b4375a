#pragma once
// The command line of `nekoniwa`:
//   nekoniwa [--res DIR] [--save-dir DIR]     the game in a window
//   nekoniwa --script FILE|- [--res DIR]      a script (or standard input) without a window
//   nekoniwa --export-save FILE [--save-dir DIR]          the save as a transfer code file
//   nekoniwa --import-save FILE [--save-dir DIR] [--yes]  such a file read into the save
//   nekoniwa --help
#include <optional>
#include <string>
#include <vector>

struct HostOptions {
    enum class Mode { Window, Script, ExportSave, ImportSave, Help };
    Mode mode = Mode::Window;
    std::string script;        // a file, or "-" for standard input
    std::string transferFile;  // the file of --export-save or --import-save
    bool yes = false;          // --yes: an import replaces the save without asking
    std::string resDir;        // empty: the folder "res" beside the executable
    std::string saveDir;       // empty: the desktop's default save folder

    // Null, with the reason in `error`, when the arguments make no sense.
    static std::optional<HostOptions> parse(const std::vector<std::string>& args,
                                            std::string& error);
    static const char* usage();
};
