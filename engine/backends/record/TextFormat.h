#pragma once
// How recorded calls and printed values spell numbers and strings, so that every line the
// script runner prints is stable from run to run.
#include <string>

#include "engine/services/Store.h"

namespace engine {

// At most two decimals and no trailing zeros: 0.5, 2, -1.25 (never "-0").
std::string formatNumber(double value);

// Double-quoted, with backslash, double quote and newline escaped as \\, \" and \n.
std::string quoteText(const std::string& text);

// A stored value as a script writes it: true or false, an integer, or quoted text.
std::string storedValueText(const StoredValue& value);

}  // namespace engine
