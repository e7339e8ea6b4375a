#pragma once
// The command line of `nekoniwa`:
//   nekoniwa [--res DIR] [--save-dir DIR] [--lang en|ja]   the game in a window
//   nekoniwa --script FILE|- [--res DIR] [--lang en|ja]    a script (or standard input)
//   nekoniwa --export-save FILE [--save-dir DIR]          the save as a transfer code file
//   nekoniwa --import-save FILE [--save-dir DIR] [--yes]  such a file read into the save
//   nekoniwa --help
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Language.h"

struct HostOptions {
    enum class Mode { Window, Script, ExportSave, ImportSave, Help };
    Mode mode = Mode::Window;
    std::string script;        // a file, or "-" for standard input
    std::string transferFile;  // the file of --export-save or --import-save
    bool yes = false;          // --yes: an import replaces the save without asking
    std::string resDir;        // empty: the folder "res" beside the executable
    std::string saveDir;       // empty: the desktop's default save folder
    // --lang: the edition to play. Without it the window follows the desktop's locale and a
    // script plays the Japanese edition, so that a scenario reads the same on every machine.
    std::optional<engine::Language> language;

    // Null, with the reason in `error`, when the arguments make no sense.
    static std::optional<HostOptions> parse(const std::vector<std::string>& args,
                                            std::string& error);
    static const char* usage();
    // The edition this run plays, given the desktop's LC_ALL, LC_MESSAGES and LANG (null when
    // unset): --lang, else the locale for the window and Japanese for a script.
    engine::Language chosenLanguage(const char* lcAll, const char* lcMessages,
                                    const char* lang) const;
};
