#pragma once
// The command line of `nekoniwa`:
//   nekoniwa [--res DIR] [--save-dir DIR]     the game in a window
//   nekoniwa --script FILE|- [--res DIR]      a script (or standard input) without a window
//   nekoniwa --help
#include <optional>
#include <string>
#include <vector>

struct HostOptions {
    enum class Mode { Window, Script, Help };
    Mode mode = Mode::Window;
    std::string script;   // a file, or "-" for standard input
    std::string resDir;   // empty: the folder "res" beside the executable
    std::string saveDir;  // empty: the desktop's default save folder

    // Null, with the reason in `error`, when the arguments make no sense.
    static std::optional<HostOptions> parse(const std::vector<std::string>& args,
                                            std::string& error);
    static const char* usage();
};
