/*
 * Passes an address to the platform's openChecked only when it clears one of two tests, and
 * otherwise just logs it. The scheme is parsed once, in lower case, and both tests rely on it.
 */
#include "engine/services/Browser.h"

#include "engine/core/Log.h"
#include "engine/services/UrlScheme.h"

namespace engine {

namespace {
// "mailto:" and one plain address: no query (subject, body, more addresses), no spaces.
bool isPlainMailLink(const std::string& url, const std::string& scheme) {
    if (scheme != "mailto") return false;
    const std::string address = url.substr(scheme.size() + 1);
    size_t at = address.find('@');
    if (at == 0 || at == std::string::npos || at + 1 == address.size()) return false;
    for (size_t i = 0; i < address.size(); ++i) {
        char c = address[i];
        // Underscore and plus count only before the at sign, and a second at sign fails: a@b@c
        // stops at index 3. Percent escapes and question marks fail too.
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                     c == '.' || c == '-' || (i < at && (c == '_' || c == '+')) || i == at;
        if (!plain) return false;
    }
    return true;
}
}  // namespace

void Browser::open(const std::string& url) {
    std::string scheme = urlScheme(url);
    if (((scheme == "http" || scheme == "https") && url.compare(scheme.size(), 3, "://") == 0) ||
        isPlainMailLink(url, scheme)) {
        openChecked(url);
    } else {
        log("browser: refused to open %s (only http and https addresses and plain mail links "
            "leave the game)",
            url.c_str());
    }
}

}  // namespace engine
