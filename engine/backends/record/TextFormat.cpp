/*
 * Spells values as text, printing numbers through a fixed two-decimal form that is then trimmed.
 */
#include "engine/backends/record/TextFormat.h"

#include <cstdio>

namespace engine {

std::string formatNumber(double value) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2f", value);
    std::string s = buf;
    // The fixed decimals protect whole zeros: 100 prints as "100.00", is cut to "100." and then
    // loses its point.
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    // Small negatives round to this: -0.001 prints as "-0.00" and trims to "-0".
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

std::string storedValueText(const StoredValue& value) {
    if (const bool* b = std::get_if<bool>(&value)) return *b ? "true" : "false";
    if (const int64_t* i = std::get_if<int64_t>(&value)) return std::to_string(*i);
    return quoteText(std::get<std::string>(value));
}

}  // namespace engine
