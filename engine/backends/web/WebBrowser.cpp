/*
 * Asks the page's NekoLinks object to open the address in a new tab and logs whether the tab
 * opened; a refusal is not reported to the caller.
 */
#include "engine/backends/web/WebBrowser.h"

#include <emscripten.h>

#include "engine/core/Log.h"

EM_JS(int, nw_open_tab, (const char* url),
      { return NekoLinks.openTab(UTF8ToString(url)) ? 1 : 0; });

namespace engine {

void WebBrowser::openChecked(const std::string& url) {
    if (nw_open_tab(url.c_str())) {
        log("browser: opened %s in a new tab", url.c_str());
    } else {
        log("browser: cannot open %s (the browser blocked the new tab)", url.c_str());
    }
}

}  // namespace engine
