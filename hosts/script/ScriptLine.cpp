/*
 * Turns the text of one script line into a checked ScriptLine. stripComment removes the comment
 * and outer blanks, and parseScriptLine, which does not call it, expects a line already stripped.
 * The first word selects a branch that checks the argument count and converts the words; values
 * that may contain blanks are cut from the raw line with after() instead. The converters accept a
 * word only if all of it fits the form. A mistake returns false with a message, usually the
 * command's row in the usage table.
 */
#include "hosts/script/ScriptLine.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <sstream>

#include "engine/core/LocalTime.h"

namespace {

std::vector<std::string> words(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// The text after the first n words, without its leading blanks.
std::string after(const std::string& s, int n) {
    // Each round skips blanks and then one word. For "expect log two  words" and n = 2, i goes to
    // 6, then 10, and the result is "two  words" with its double blank, which words() would lose.
    size_t i = 0;
    for (int k = 0; k < n; ++k) {
        i = s.find_first_not_of(" \t", i);
        i = s.find_first_of(" \t", i);
        if (i == std::string::npos) return {};
    }
    i = s.find_first_not_of(" \t", i);
    return i == std::string::npos ? std::string() : s.substr(i);
}

// A number in the form std::from_chars reads (an optional '-', no '+', no hexadecimal), with
// strtof: not every C++ library has the floating-point from_chars. The C locale's '.' is the
// decimal point.
bool toFloat(const std::string& s, float& out) {
    // Index of the first character after an optional minus. The test below is needed because
    // strtof itself would skip blanks and take a plus sign or hexadecimal.
    const size_t first = !s.empty() && s.front() == '-' ? 1 : 0;
    if (first >= s.size() || std::isspace(static_cast<unsigned char>(s[first])) ||
        s[first] == '+' || s[first] == '-' || s.find_first_of("xX") != std::string::npos) {
        return false;
    }
    char* end = nullptr;
    out = std::strtof(s.c_str(), &end);
    // Refuses "1.5px", where reading stops early, and also "inf", "nan" and "1e99", which strtof
    // reads but which are not finite.
    return end == s.c_str() + s.size() && std::isfinite(out);
}

// The whole word must be a number in the range of Int. For "12px" out already holds 12 when this
// returns false, so callers must test the result before using the value.
template <typename Int>
bool toInt(const std::string& s, Int& out) {
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && end == s.data() + s.size();
}

// Seconds with up to six decimals, exactly, as microseconds; more than nine whole digits read
// as the largest duration, which no command accepts.
bool toMicros(const std::string& s, int64_t& out) {
    size_t dot = s.find('.');
    std::string whole = s.substr(0, dot), frac = dot == std::string::npos ? "" : s.substr(dot + 1);
    // "2." and ".5" are both accepted; an empty word or a lone dot is not.
    if (whole.empty() && frac.empty()) return false;
    if (frac.size() > 6) return false;
    for (char c : whole + frac) {
        if (c < '0' || c > '9') return false;
    }
    if (whole.size() > 9) {
        out = INT64_MAX;
        return true;
    }
    // Padding on the right turns the decimals into microseconds without rounding: "1.5" gives
    // "500000", so 1 * 1000000 + 500000 = 1500000. With digits only and at most nine whole ones,
    // stoll cannot throw and the sum fits.
    frac.resize(6, '0');
    out = (whole.empty() ? 0 : std::stoll(whole)) * 1000000 + std::stoll(frac);
    return true;
}

bool toTime(const std::string& date, const std::string& time, int64_t& out) {
    std::tm tm{};
    char tail = 0;
    // A count of six means that all fields were read and nothing follows, since tail would make it
    // seven. The length test refuses short forms such as "2024-1-5", which %2d would accept.
    std::string both = date + " " + time;
    if (std::sscanf(both.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &tm.tm_year, &tm.tm_mon, &tm.tm_mday,
                    &tm.tm_hour, &tm.tm_min, &tm.tm_sec, &tail) != 6 ||
        date.size() != 10 || time.size() != 8) {
        return false;
    }
    // Kept in the script's own numbers, before the shift to tm's years since 1900 and months from
    // 0, for the comparison below.
    std::tm asked = tm;
    tm.tm_year -= 1900;
    tm.tm_mon -= 1;
    // The hour is left out of the comparison that follows: 25:00 shows up as the next day, while a
    // time skipped by a clock change may come back an hour off and still pass.
    std::optional<int64_t> seconds = engine::fromLocalTime(tm);
    // Impossible dates (Feb 30, 25:00) are moved on; those are mistakes in the script.
    if (!seconds || tm.tm_year + 1900 != asked.tm_year || tm.tm_mon + 1 != asked.tm_mon ||
        tm.tm_mday != asked.tm_mday || tm.tm_min != asked.tm_min || tm.tm_sec != asked.tm_sec) {
        return false;
    }
    out = *seconds * 1000000;
    return true;
}

// Null for a verb without a row, which parseScriptLine reports as an unknown command. A new
// command that takes arguments therefore needs a row here as well as a branch there.
const char* usageOf(const std::string& verb) {
    static const struct {
        const char* verb;
        const char* usage;
    } kUsage[] = {
        {"save-dir", "save-dir DIR"},
        {"assets", "assets DIR"},
        {"clock", "clock YYYY-MM-DD HH:MM:SS"},
        {"frame", "frame W H (whole pixels)"},
        {"store", "store KEY true|false|INTEGER|\"TEXT\""},
        {"unstore", "unstore KEY"},
        {"video-ready", "video-ready on|off"},
        {"wait", "wait SECONDS (at most 6 decimals)"},
        {"tap", "tap X Y"},
        {"press", "press X Y"},
        {"move", "move X Y"},
        {"release", "release X Y"},
        {"tap-node", "tap-node CLASS [N]"},
        {"repeat", "repeat N"},
        {"link", "link URL"},
        {"print", "print store|tree|log"},
        {"shot", "shot FILE.png"},
        {"expect", "expect store KEY VALUE | expect log TEXT | expect tree N PATTERN"},
    };
    for (const auto& u : kUsage) {
        if (verb == u.verb) return u.usage;
    }
    return nullptr;
}

}  // namespace

// A # starts a comment only outside quotes and at the line start or after a blank, so page#2 stays
// whole and store k "a # b" # note loses just the note. Inside quotes a backslash skips the next
// character, so \" does not close the text.
std::string stripComment(const std::string& line) {
    bool quoted = false;
    size_t end = line.size();
    for (size_t i = 0; i < line.size(); ++i) {
        char c = line[i];
        if (quoted && c == '\\') {
            ++i;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (!quoted && c == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t')) {
            end = i;
            break;
        }
    }
    std::string s = line.substr(0, end);
    // Dropping \r as well lets scripts with Windows line ends parse the same.
    size_t first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

std::optional<engine::StoredValue> parseStoredValue(const std::string& text) {
    if (text == "true") return engine::StoredValue(true);
    if (text == "false") return engine::StoredValue(false);
    int64_t n = 0;
    if (toInt(text, n)) return engine::StoredValue(n);
    // The length test stops a lone quote from serving as both the opening and the closing one.
    if (text.size() < 2 || text.front() != '"' || text.back() != '"') return std::nullopt;
    std::string out;
    for (size_t i = 1; i + 1 < text.size(); ++i) {
        char c = text[i];
        if (c == '"') return std::nullopt;
        if (c != '\\') {
            out += c;
            continue;
        }
        // The escaped character must lie before the closing quote. In "a\" the backslash takes the
        // last quote, so the text is never closed and is refused.
        if (++i + 1 >= text.size()) return std::nullopt;
        char e = text[i];
        if (e == 'n') {
            out += '\n';
        } else if (e == '"' || e == '\\') {
            out += e;
        } else {
            return std::nullopt;
        }
    }
    return engine::StoredValue(out);
}

// out is reset first, so nothing from an earlier line remains; after a false return it may be half
// filled and must not be used.
bool parseScriptLine(const std::string& line, int number, ScriptLine& out, std::string& error) {
    auto w = words(line);
    out = ScriptLine{};
    if (w.empty()) {
        // stripComment keeps \v and \f, which the word split takes for blanks.
        error = "a line of only vertical tabs or form feeds";
        return false;
    }
    if (auto language = engine::languageNamed(w[0])) {
        std::string command = after(line, 1);
        // Refusing a second language here keeps the recursion below to one level.
        if (w.size() < 2 || w[1] == "end" || engine::languageNamed(w[1])) {
            error = "expected " + w[0] + " COMMAND (not end or another language)";
            return false;
        }
        if (!parseScriptLine(command, number, out, error)) return false;
        // Set only after the inner call, because that call resets out.
        out.onlyIn = language;
        return true;
    }
    out.number = number;
    out.verb = w[0];
    const std::string& v = w[0];
    size_t n = w.size() - 1;
    // Returns false every time, so branches can end in "condition ? true : bad()". It reads v, not
    // out.verb, which print and expect change.
    auto bad = [&] {
        const char* usage = usageOf(v);
        error = usage ? std::string("expected ") + usage : "unknown command \"" + v + "\"";
        return false;
    };
    if (v == "launch" || v == "back" || v == "background" || v == "foreground" || v == "restart" ||
        v == "video-finished" || v == "end") {
        if (n != 0) {
            error = v + " takes no arguments";
            return false;
        }
        return true;
    }
    if (v == "save-dir" || v == "assets" || v == "unstore" || v == "link") {
        if (n != 1) return bad();
        out.text = w[1];
        return true;
    }
    if (v == "shot") {
        // Five characters is at least one before ".png"; testing the size first also keeps size()
        // - 4 from wrapping round.
        if (n != 1 || w[1].size() < 5 || w[1].compare(w[1].size() - 4, 4, ".png") != 0) {
            return bad();
        }
        out.text = w[1];
        return true;
    }
    if (v == "clock") return n == 2 && toTime(w[1], w[2], out.micros) ? true : bad();
    if (v == "wait") {
        if (n != 1 || !toMicros(w[1], out.micros)) return bad();
        // Ten or more whole digits, read as the largest duration, are refused here too.
        if (out.micros > kMaxWaitMicros) {
            error =
                "wait runs at most 86400 seconds (a day of frames); set the clock for longer "
                "times away";
            return false;
        }
        return true;
    }
    if (v == "video-ready") {
        if (n != 1 || (w[1] != "on" && w[1] != "off")) return bad();
        out.on = w[1] == "on";
        return true;
    }
    if (v == "frame") {
        int width = 0, height = 0;
        if (n != 2 || !toInt(w[1], width) || !toInt(w[2], height) || width <= 0 || height <= 0) {
            return bad();
        }
        out.xy = {float(width), float(height)};
        return true;
    }
    if (v == "tap" || v == "press" || v == "move" || v == "release") {
        float x = 0, y = 0;
        if (n != 2 || !toFloat(w[1], x) || !toFloat(w[2], y)) return bad();
        out.xy = {x, y};
        return true;
    }
    if (v == "tap-node") {
        if (n < 1 || n > 2) return bad();
        out.text = w[1];
        // Without N, count keeps the value a fresh ScriptLine has.
        if (n == 2 && (!toInt(w[2], out.count) || out.count < 0)) return bad();
        return true;
    }
    if (v == "repeat") {
        return n == 1 && toInt(w[1], out.count) && out.count >= 0 ? true : bad();
    }
    if (v == "store") {
        if (n < 2) return bad();
        out.text = w[1];
        // Taken from the raw line so that blanks inside quotes survive. Extra words are refused
        // with it: "5 6" is neither a number nor quoted text.
        out.value = parseStoredValue(after(line, 2));
        return out.value ? true : bad();
    }
    if (v == "print") {
        if (n != 1 || (w[1] != "store" && w[1] != "tree" && w[1] != "log")) return bad();
        // The kind becomes part of the verb, as it does for expect below, and no other field is
        // needed.
        out.verb = "print " + w[1];
        return true;
    }
    if (v == "expect") {
        if (n >= 3 && w[1] == "store") {
            out.verb = "expect store";
            out.text = w[2];
            out.value = parseStoredValue(after(line, 3));
            return out.value ? true : bad();
        }
        if (n >= 2 && w[1] == "log") {
            out.verb = "expect log";
            out.text = after(line, 2);
            return true;
        }
        if (n >= 3 && w[1] == "tree") {
            out.verb = "expect tree";
            out.text = after(line, 3);
            // Zero is a valid count, while the pattern is required, hence at least three
            // arguments.
            return toInt(w[2], out.count) && out.count >= 0 ? true : bad();
        }
        return bad();
    }
    // Reached by a first word that no branch above handles.
    return bad();
}
