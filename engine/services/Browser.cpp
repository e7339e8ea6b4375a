/*
 * Passes an address on to the platform's openChecked only when its scheme is http or https
 * followed by "://", and logs the others.
 */
#include "engine/services/Browser.h"

#include "engine/core/Log.h"
#include "engine/services/UrlScheme.h"

namespace engine {

void Browser::open(const std::string& url) {
    std::string scheme = urlScheme(url);
    if ((scheme == "http" || scheme == "https") && url.compare(scheme.size(), 3, "://") == 0) {
        openChecked(url);
    } else {
        log("browser: refused to open %s (only http and https addresses leave the game)",
            url.c_str());
    }
}

}  // namespace engine
