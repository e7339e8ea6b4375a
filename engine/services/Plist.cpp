/*
 * Parses XML text with pugixml, then walks the tree to build a PlistValue, refusing what falls
 * outside the supported set. Reader does the work: run checks the outer structure, value picks a
 * method by element name, and array and dict call value again for what they hold. The first
 * problem ends the walk: fail stores its line and message in result_, and the false it returns is
 * handed up to run. Plist::load only adds reading the asset by name.
 */
#include "engine/services/Plist.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <pugixml.hpp>
#include <unordered_set>
#include <vector>

#include "engine/services/Files.h"

namespace engine {

namespace {

// The four characters XML counts as white space; unlike std::isspace, this does not depend on the
// locale.
bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool allSpace(const char* s) {
    for (; *s; ++s) {
        if (!isSpace(*s)) return false;
    }
    return true;
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

// The whole of `t` as a number in the form std::from_chars reads (an optional '-', no
// hexadecimal), with strtod: not every C++ library has the floating-point from_chars. The
// process keeps the C locale, so the decimal point is '.'.
std::errc parseReal(std::string_view t, double& out) {
    // Left to itself, strtod would skip leading blanks, take a '+' and read hexadecimal. So "++5",
    // which real hands over as "+5", and "0x10" have to be turned away here.
    const size_t first = !t.empty() && t.front() == '-' ? 1 : 0;
    if (first >= t.size() || isSpace(t[first]) || t[first] == '+' || t[first] == '-' ||
        t.find_first_of("xX") != std::string_view::npos) {
        return std::errc::invalid_argument;
    }
    // strtod needs a terminated string, which a view does not promise.
    const std::string s(t);
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(s.c_str(), &end);
    // Trailing text, as in "1.5abc", leaves end short of the string's end.
    if (end != s.c_str() + s.size()) return std::errc::invalid_argument;
    // ERANGE may also be set for very small results that are still usable, so it counts only with
    // an infinite or zero result: 1e999 and 1e-999 are refused, while 1e-310 is kept.
    if (errno == ERANGE && (std::isinf(v) || v == 0)) return std::errc::result_out_of_range;
    out = v;
    return {};
}

bool isText(const pugi::xml_node& n) {
    return n.type() == pugi::node_pcdata || n.type() == pugi::node_cdata;
}

// Good for one parse: run moves result_ out when it returns. text_ is only a view, so the caller's
// text must outlive the Reader.
class Reader {
public:
    explicit Reader(std::string_view text) : text_(text) {
        for (size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\n') newlines_.push_back(i);
        }
    }

    // 1-based line of a byte offset, clamped to the text.
    int lineAt(ptrdiff_t offset) const {
        size_t off = offset < 0 ? 0 : std::min(size_t(offset), text_.size());
        return int(std::lower_bound(newlines_.begin(), newlines_.end(), off) - newlines_.begin()) +
               1;
    }

    bool fail(const pugi::xml_node& n, std::string message) {
        result_.line = lineAt(n.offset_debug());
        result_.message = std::move(message);
        return false;
    }

    PlistResult run() {
        pugi::xml_document doc;
        // parse_ws_pcdata keeps text made only of white space; without it a string of blanks would
        // come out empty. The price is blank nodes between elements, which the walks have to let
        // through with allSpace.
        pugi::xml_parse_result pr =
            doc.load_buffer(text_.data(), text_.size(), pugi::parse_default | pugi::parse_ws_pcdata,
                            pugi::encoding_utf8);
        if (!pr) {
            result_.line = lineAt(pr.offset);
            result_.message = std::string("malformed XML: ") + pr.description();
            return std::move(result_);
        }
        pugi::xml_node root;
        for (pugi::xml_node n = doc.first_child(); n; n = n.next_sibling()) {
            if (n.type() == pugi::node_element) {
                if (root) {
                    fail(n, "a second root element <" + std::string(n.name()) + ">");
                    return std::move(result_);
                }
                root = n;
            } else if (isText(n) && !allSpace(n.value())) {
                fail(n, "text outside the root element");
                return std::move(result_);
            }
        }
        if (!root) {
            result_.line = lineAt(ptrdiff_t(text_.size()));
            result_.message = "no root element";
            return std::move(result_);
        }
        if (std::string_view(root.name()) != "plist") {
            fail(root, "the root element is <" + std::string(root.name()) + ">, not <plist>");
            return std::move(result_);
        }
        pugi::xml_node only;
        for (pugi::xml_node n = root.first_child(); n; n = n.next_sibling()) {
            if (n.type() == pugi::node_element) {
                if (only) {
                    fail(n, "<plist> holds more than one value");
                    return std::move(result_);
                }
                only = n;
            } else if (isText(n) && !allSpace(n.value())) {
                fail(n, "text outside a value");
                return std::move(result_);
            }
        }
        if (!only) {
            fail(root, "<plist> holds no value");
            return std::move(result_);
        }
        // Built apart from result_, so a failure deep in the tree does not leave half of it in
        // result_.value.
        PlistValue v;
        if (value(only, 1, v)) {
            result_.ok = true;
            result_.value = std::move(v);
        }
        return std::move(result_);
    }

private:
    // The character data of an element that may hold only text.
    bool textOf(const pugi::xml_node& el, std::string& out) {
        // dict passes the same key string for each entry, so the previous text has to go first.
        out.clear();
        for (pugi::xml_node n = el.first_child(); n; n = n.next_sibling()) {
            if (isText(n)) {
                // Plain text and CDATA sections arrive as separate nodes and are joined in order.
                out += n.value();
            } else if (n.type() == pugi::node_element) {
                return fail(n, "<" + std::string(n.name()) + "> inside <" + el.name() + ">");
            }
        }
        return true;
    }

    bool value(const pugi::xml_node& el, int depth, PlistValue& out) {
        std::string_view name = el.name();
        if (name == "array" || name == "dict") {
            // Bounds the recursion through array and dict, and with it the stack. The root value
            // has depth 1, so 256 containers may nest, and the innermost can still hold plain
            // values at depth 257.
            if (depth > Plist::kMaxDepth) {
                return fail(el, "nesting deeper than " + std::to_string(Plist::kMaxDepth));
            }
            return name == "array" ? array(el, depth, out) : dict(el, depth, out);
        }
        if (name == "string") {
            std::string s;
            if (!textOf(el, s)) return false;
            out = PlistValue::string(std::move(s));
            return true;
        }
        if (name == "integer") return integer(el, out);
        if (name == "real") return real(el, out);
        if (name == "true" || name == "false") {
            std::string s;
            if (!textOf(el, s)) return false;
            // White space between an opening and a closing tag still counts as empty.
            if (!trim(s).empty()) return fail(el, "<" + std::string(name) + "/> must be empty");
            out = PlistValue::boolean(name == "true");
            return true;
        }
        if (name == "key") return fail(el, "<key> outside a <dict>");
        if (name == "data" || name == "date") {
            return fail(el, "<" + std::string(name) + "> is not supported");
        }
        return fail(el, "unknown element <" + std::string(name) + ">");
    }

    bool array(const pugi::xml_node& el, int depth, PlistValue& out) {
        out = PlistValue::array();
        for (pugi::xml_node n = el.first_child(); n; n = n.next_sibling()) {
            if (n.type() == pugi::node_element) {
                PlistValue item;
                if (!value(n, depth + 1, item)) return false;
                out.push(std::move(item));
            } else if (isText(n) && !allSpace(n.value())) {
                return fail(n, "text inside <array> outside a value");
            }
        }
        return true;
    }

    // haveKey says what the walk expects: a key while it is false, that key's value while it is
    // true. Reaching the end with haveKey still true means the last key has no value.
    bool dict(const pugi::xml_node& el, int depth, PlistValue& out) {
        out = PlistValue::dict();
        std::unordered_set<std::string> seen;
        std::string key;
        bool haveKey = false;
        pugi::xml_node keyNode;
        for (pugi::xml_node n = el.first_child(); n; n = n.next_sibling()) {
            if (isText(n)) {
                if (!allSpace(n.value())) return fail(n, "text inside <dict> outside a value");
                continue;
            }
            if (n.type() != pugi::node_element) continue;
            if (std::string_view(n.name()) == "key") {
                // Tested before textOf overwrites key, because the message names the earlier key.
                if (haveKey) return fail(n, "<key>" + key + "</key> has no value");
                if (!textOf(n, key)) return false;
                // PlistValue::set would silently replace the first value, so repeats must be
                // caught here.
                if (!seen.insert(key).second) return fail(n, "key \"" + key + "\" used twice");
                haveKey = true;
                // Kept so that an error found after the loop points at the key's line.
                keyNode = n;
                continue;
            }
            if (!haveKey)
                return fail(n, "<" + std::string(n.name()) + "> in <dict> without a <key>");
            PlistValue item;
            if (!value(n, depth + 1, item)) return false;
            out.set(key, std::move(item));
            haveKey = false;
        }
        if (haveKey) return fail(keyNode, "<key>" + key + "</key> has no value");
        return true;
    }

    bool integer(const pugi::xml_node& el, PlistValue& out) {
        std::string s;
        if (!textOf(el, s)) return false;
        std::string_view t = trim(s);
        bool negative = false;
        if (!t.empty() && (t.front() == '+' || t.front() == '-')) {
            // The sign is taken off by hand because from_chars accepts none for an unsigned type.
            negative = t.front() == '-';
            t.remove_prefix(1);
        }
        // Parsed as unsigned magnitude so that INT64_MIN is accepted.
        uint64_t magnitude = 0;
        auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), magnitude);
        // Catches a second sign, as in "+-5", and leftovers, as in "0x10", where reading stops at
        // the x. A number with too many digits passes, since from_chars still moves end past them,
        // and gets the range message below.
        if (t.empty() || ec == std::errc::invalid_argument || end != t.data() + t.size()) {
            return fail(el, "\"" + s + "\" is not an integer");
        }
        // 2^63 for negative numbers, one less for the others: 9223372036854775808 is accepted only
        // with a minus sign.
        const uint64_t limit = negative ? uint64_t(1) << 63 : (uint64_t(1) << 63) - 1;
        if (ec == std::errc::result_out_of_range || magnitude > limit) {
            return fail(el, "integer " + s + " does not fit in 64 bits");
        }
        // Negated while unsigned, where wrapping is well defined. A magnitude of 2^63 stays 2^63
        // and converts to INT64_MIN; negating it as int64_t would overflow.
        int64_t v = negative ? int64_t(0 - magnitude) : int64_t(magnitude);
        out = PlistValue::integer(v);
        return true;
    }

    bool real(const pugi::xml_node& el, PlistValue& out) {
        std::string s;
        if (!textOf(el, s)) return false;
        std::string_view t = trim(s);
        // parseReal refuses any '+', so a single leading one is dropped here.
        if (!t.empty() && t.front() == '+') t.remove_prefix(1);
        double v = 0;
        const std::errc ec = parseReal(t, v);
        if (ec == std::errc::invalid_argument) return fail(el, "\"" + s + "\" is not a number");
        if (ec == std::errc::result_out_of_range) {
            return fail(el, "real " + s + " is out of range");
        }
        out = PlistValue::real(v);
        return true;
    }

    std::string_view text_;
    std::vector<size_t> newlines_;
    PlistResult result_;
};

}  // namespace

std::string PlistResult::error() const {
    if (ok) return {};
    return line > 0 ? "line " + std::to_string(line) + ": " + message : message;
}

PlistResult Plist::parse(std::string_view text) {
    // The tree holds its own strings, so the text may go once this returns.
    return Reader(text).run();
}

PlistResult Plist::load(const Files& files, const std::string& name) {
    std::optional<std::string> text = files.readFile(name);
    if (!text) {
        // line stays 0, so error() gives the message alone.
        PlistResult r;
        r.message = "property list " + name + " not found";
        return r;
    }
    return parse(*text);
}

}  // namespace engine
