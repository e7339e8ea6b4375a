/*
 * Cuts the path out by position alone; percent escapes and dot segments stay as written.
 */
#include "engine/services/UrlPath.h"

#include "engine/services/UrlScheme.h"

namespace engine {

std::string urlPath(const std::string& url) {
    std::string scheme = urlScheme(url);
    if (scheme.empty() || url.compare(scheme.size(), 3, "://") != 0) return {};
    size_t slash = url.find_first_of("/?#", scheme.size() + 3);
    // A query or fragment that starts before any slash means no path: host?a/b gives "/".
    if (slash == std::string::npos || url[slash] != '/') return "/";
    size_t end = url.find_first_of("?#", slash);
    return url.substr(slash, end == std::string::npos ? end : end - slash);
}

}  // namespace engine
