/*
 * Chooses the save folder and creates it. chosenSaveFolder takes a path the player asked for as it
 * is, and otherwise leaves the choice to desktopSaveFolder, which builds one from the environment
 * through saveFolderFor. Both create it with makeFolders.
 */
#include "engine/backends/local/SaveFolder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace engine {

namespace {
bool isFolder(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}
}  // namespace

std::string saveFolderFor(const char* xdgDataHome, const char* home) {
    std::string base;
    if (xdgDataHome && xdgDataHome[0] == '/') {
        base = xdgDataHome;
    } else if (home && home[0] == '/') {
        base = std::string(home);
        while (base.size() > 1 && base.back() == '/') base.pop_back();
        // A home of "/" already ends in the slash, so it gives "/.local/share" and not
        // "//.local/share".
        base += (base == "/" ? "" : "/");
        base += ".local/share";
    } else {
        return {};
    }
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    return (base == "/" ? "" : base) + "/nekoniwa";
}

bool makeFolders(const std::string& folder) {
    if (folder.empty()) return false;
    if (isFolder(folder)) return true;
    for (size_t pos = 0; pos != std::string::npos;) {
        // Searching from pos + 1 skips the leading slash: "/a/b" tries "/a", then the whole path
        // once no slash is left, which also ends the loop.
        pos = folder.find('/', pos + 1);
        std::string part = folder.substr(0, pos);
        // EEXIST is let through because another process may create the folder between the two
        // calls; the final isFolder decides.
        if (!isFolder(part) && ::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
    }
    return isFolder(folder);
}

std::string desktopSaveFolder(std::string& why) {
    const char* home = std::getenv("HOME");
    // Declared out here because home may point into it until saveFolderFor has run.
    std::string fromPasswd;
    if (!home || home[0] != '/') {
        if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) fromPasswd = pw->pw_dir;
        home = fromPasswd.c_str();
    }
    std::string folder = saveFolderFor(std::getenv("XDG_DATA_HOME"), home);
    if (folder.empty()) {
        why =
            "neither XDG_DATA_HOME nor HOME names a folder for the save; choose one with "
            "--save-dir DIR";
        return {};
    }
    if (!makeFolders(folder)) {
        why = "cannot create the save folder " + folder + " (" + std::strerror(errno) +
              "); choose another with --save-dir DIR";
        return {};
    }
    return folder;
}

std::string chosenSaveFolder(const std::string& asked, std::string& why) {
    if (asked.empty()) return desktopSaveFolder(why);
    if (!makeFolders(asked)) {
        why = "cannot create the save folder " + asked + " (" + std::strerror(errno) + ")";
        return {};
    }
    return asked;
}

}  // namespace engine
