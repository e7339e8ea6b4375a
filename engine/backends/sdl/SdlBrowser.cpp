#include "engine/backends/sdl/SdlBrowser.h"

#include <SDL.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {
#if defined(__linux__) || defined(__FreeBSD__)
// SDL2 hands the address to xdg-open from a detached grandchild and reports success even when
// there is no xdg-open to run, so look for it first.
bool onPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "";
    for (size_t start = 0; start <= dirs.size();) {
        size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        std::string dir = dirs.substr(start, end - start);
        std::string candidate = (dir.empty() ? std::string(".") : dir) + "/" + program;
        if (::access(candidate.c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}
#endif
}  // namespace

void SdlBrowser::openChecked(const std::string& url) {
#if defined(__linux__) || defined(__FreeBSD__)
    if (!onPath("xdg-open")) {
        log("browser: cannot open %s (no xdg-open on PATH)", url.c_str());
        return;
    }
#endif
    // SDL_OpenURL needs no initialised subsystem.
    if (SDL_OpenURL(url.c_str()) != 0) {
        log("browser: cannot open %s (%s)", url.c_str(), SDL_GetError());
    }
}

}  // namespace engine
