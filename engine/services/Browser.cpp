#include "engine/services/Browser.h"

#include "engine/core/Log.h"

namespace engine {

void Browser::open(const std::string& url) {
    if (url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0) {
        openChecked(url);
    } else {
        log("browser: refused to open %s (only http and https addresses leave the game)",
            url.c_str());
    }
}

}  // namespace engine
