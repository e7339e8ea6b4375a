#include "engine/backends/web/WebBrowser.h"

#include <emscripten.h>

#include "engine/core/Log.h"

// The game runs a tap one frame after the touch, well within the few seconds a browser lets a
// page open a tab after a user gesture.
EM_JS(int, nw_open_tab, (const char* url), {
    const w = window.open(UTF8ToString(url), '_blank');
    if (!w) return 0;
    w.opener = null;
    return 1;
});

namespace engine {

void WebBrowser::openChecked(const std::string& url) {
    if (nw_open_tab(url.c_str())) {
        log("browser: opened %s in a new tab", url.c_str());
    } else {
        log("browser: cannot open %s (the browser blocked the new tab)", url.c_str());
    }
}

}  // namespace engine
