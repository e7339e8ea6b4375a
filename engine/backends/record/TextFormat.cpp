/*
 * Spells numbers and strings as compact text that stays on one line.
 */
#include "engine/backends/record/TextFormat.h"

#include <cstdio>

namespace engine {

std::string formatNumber(double value) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", value);
    std::string s = buf;
    // The dot stops the stripping, so zeros of the whole part survive: 10 goes from "10.00" to
    // "10." and then "10", and 0.5 from "0.50" to "0.5".
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    // A small negative such as -0.001 prints as "-0.00", which strips to "-0".
    if (s == "-0") s = "0";
    return s;
}

std::string quoteText(const std::string& text) {
    std::string out = "\"";
    for (char c : text) {
        if (c == '\\' || c == '"') {
            out += '\\';
            out += c;
        } else if (c == '\n') {
            out += "\\n";
        } else {
            out += c;
        }
    }
    return out + "\"";
}

}  // namespace engine
