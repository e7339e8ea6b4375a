#pragma once
// Reader of XML property lists (Apple's plist format, version 1.0) into a PlistValue tree.
//
// Supported: <plist> holding one value; <array>, <dict> with <key> before each value, <string>,
// <integer> (decimal, 64-bit), <real>, <true/>, <false/>. Comments, the XML declaration and the
// DOCTYPE are skipped. Input is UTF-8.
// Refused, with the line number where the problem is: malformed XML, a root other than <plist>,
// an empty <plist> or one with two values, any other element (<data> and <date> included), text
// outside a value, a dictionary value without its key or a key without its value, a key used
// twice, a number that does not parse or does not fit, and nesting deeper than kMaxDepth.
// Never throws, never reads outside the input.
#include <string>
#include <string_view>

#include "engine/services/PlistValue.h"

namespace engine {

class Files;

struct PlistResult {
    bool ok = false;
    PlistValue value;     // the root value when ok
    int line = 0;         // 1-based line of the error; 0 when the file was not found
    std::string message;  // what is wrong, when not ok

    // "line N: message" (or just the message when there is no line).
    std::string error() const;
};

class Plist {
public:
    static constexpr int kMaxDepth = 256;

    static PlistResult parse(std::string_view text);
    // Reads an asset by bare file name through the search paths.
    static PlistResult load(const Files& files, const std::string& name);
};

}  // namespace engine
