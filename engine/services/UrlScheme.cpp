#include "engine/services/UrlScheme.h"

namespace engine {

namespace {
bool isAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
}  // namespace

std::string urlScheme(const std::string& url) {
    // A letter, then letters, digits, "+", "-" or ".", up to the first ":".
    std::string scheme;
    for (char c : url) {
        if (c == ':') return scheme;
        bool allowed =
            isAsciiLetter(c) ||
            (!scheme.empty() && ((c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.'));
        if (!allowed) return {};
        scheme += (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
    }
    return {};
}

}  // namespace engine
