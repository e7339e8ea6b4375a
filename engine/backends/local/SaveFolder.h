#pragma once
// Where the desktop game keeps its save file and its pending notification.
#include <string>

namespace engine {

// The folder for an XDG_DATA_HOME value and a HOME value (either may be null or empty):
// "$XDG_DATA_HOME/nekoniwa", or "$HOME/.local/share/nekoniwa" when XDG_DATA_HOME is unset,
// empty or relative (the XDG base directory rules ignore a relative one). Empty when neither
// gives an absolute folder. Creates nothing.
std::string saveFolderFor(const char* xdgDataHome, const char* home);

// saveFolderFor() of this process's environment (HOME falling back to the password database),
// created with its parents when missing. Empty, with the reason in `why`, when there is none or
// it cannot be created: never the current folder.
std::string desktopSaveFolder(std::string& why);

// The folder the player asked for (--save-dir), else desktopSaveFolder(); created with its
// parents when missing. Empty, with the reason in `why`, when it cannot be used.
std::string chosenSaveFolder(const std::string& asked, std::string& why);

// Creates folder and its missing parents (mode 0700 for new ones); true when it is a folder now.
bool makeFolders(const std::string& folder);

}  // namespace engine
