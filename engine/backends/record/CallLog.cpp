/*
 * Hands over the logged lines and searches them by plain, case-sensitive substring; take() swaps
 * with an empty vector, so the lines leave without being copied.
 */
#include "engine/backends/record/CallLog.h"

#include <algorithm>

namespace engine {

std::vector<std::string> CallLog::take() {
    std::vector<std::string> out;
    out.swap(lines_);
    return out;
}

bool CallLog::contains(const std::string& text) const {
    return std::any_of(lines_.begin(), lines_.end(),
                       [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

}  // namespace engine
