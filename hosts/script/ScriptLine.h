#pragma once
// One command of a script, checked for form when it is read (before it runs).
// The command words and their arguments are listed in the README (Hosts, Scripts); see also
// ScriptRunner.h.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Language.h"
#include "engine/services/Store.h"

struct ScriptLine {
    int number = 0;         // line number in the script, from 1
    std::string verb;       // "tap", "print tree", "expect store", …
    std::vector<float> xy;  // tap, press, move, release: X Y; frame: W H
    std::string text;       // a key, URL, class, file name, folder or log text
    int count = 0;          // repeat N, tap-node N
    int64_t micros = 0;     // wait: a duration; clock: microseconds since the epoch
    bool on = false;        // video-ready on|off
    std::optional<engine::StoredValue> value;  // store, expect store
    std::vector<ScriptLine> body;              // repeat
    // `ja COMMAND` / `en COMMAND`: the command runs only when the game plays that edition.
    std::optional<engine::Language> onlyIn;
};

// The longest wait: a day of 0.01 s frames, a few seconds of a busy play field (a year would
// be hours). Longer times away are a clock command, which moves the clock without frames.
constexpr int64_t kMaxWaitMicros = int64_t(86400) * 1000000;

// Strips the comment and surrounding blanks: a '#' at the start of the line or after a blank,
// outside double quotes, begins a comment (so "#" inside a URL or a quoted value stays).
std::string stripComment(const std::string& line);

// Parses a line that stripComment left non-empty. On failure returns false and says why.
bool parseScriptLine(const std::string& line, int number, ScriptLine& out, std::string& error);

// A stored value as scripts write it: true/false, an integer, or "text" with \" \\ \n escapes.
std::optional<engine::StoredValue> parseStoredValue(const std::string& text);
