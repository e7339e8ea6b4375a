/*
 * Packs the saved progress into a checked text code and reads it back. Encoding runs from the
 * store's entries through a bit stream, a CRC and base 32 letters to dashed groups; decoding
 * undoes those steps in reverse and checks the CRC before it reads a single value. Both directions
 * walk the same key table in the same order, and that order alone ties a bit in the code to its
 * key. Decoding touches no store: its entries can be summarized for display, and only the apply
 * step writes.
 */
#include "game/app/SaveTransferCode.h"

#include <array>
#include <cctype>

namespace {

enum class Type { Bool, Int, Digits };

// The code carries neither name nor type, only a position, so reordering the table or changing a
// type alters the meaning of codes already handed out.
struct Key {
    const char* name;
    Type type;
};

// Version 1's keys, in the order of the code. A new key means a new version.
constexpr std::array<Key, 19> kKeys = {{
    {"foof_num", Type::Int},     {"exp_point", Type::Int}, {"my_lebel", Type::Int},
    {"twt_state", Type::Int},    {"get_item", Type::Int},  {"get_item_lst", Type::Digits},
    {"is_sound", Type::Bool},    {"text_spd", Type::Int},  {"is_disp_story", Type::Bool},
    {"is_dsp_help", Type::Bool}, {"end_game", Type::Bool}, {"fst_play", Type::Bool},
    {"use_mov", Type::Bool},     {"add_pnt", Type::Bool},  {"disp_ttl", Type::Bool},
    {"review_done", Type::Bool}, {"next_adc", Type::Bool}, {"last_time", Type::Int},
    {"mov_time", Type::Int},
}};

// Part of the CRC input too. The decoder also compares against the literal spelling and a length
// of 4, so these change together.
constexpr const char* kPrefix = "NEKO";
constexpr const char* kAlphabet = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
// For readability only: the dashes are dropped before decoding, so another group size still reads
// old codes.
constexpr size_t kGroup = 5;
constexpr size_t kCrcBytes = 4;

uint32_t crc32(const std::string& bytes) {
    uint32_t crc = 0xffffffffu;
    for (unsigned char b : bytes) {
        crc ^= b;
        // The subtraction gives a mask of all ones when the low bit is set and zero otherwise,
        // which applies the polynomial without a branch.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// The payload's bits, least significant first within each byte.
class BitWriter {
public:
    void bit(bool b) {
        // A fresh zero byte starts at every eighth bit, so the unused bits of the last byte stay
        // zero, as the reader's end check demands.
        if (used_ % 8 == 0) bytes_ += '\0';
        if (b) bytes_.back() = char(bytes_.back() | (1 << (used_ % 8)));
        ++used_;
    }
    // Seven value bits, lowest first, then a bit that tells whether more follow. 300 becomes 44,
    // more, 2, end, since 2 * 128 + 44 = 300. Zero still takes one full group of eight bits.
    void varint(uint64_t v) {
        do {
            for (int k = 0; k < 7; ++k) bit((v >> k) & 1u);
            v >>= 7;
            bit(v != 0);
        } while (v != 0);
    }
    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
    size_t used_ = 0;
};

class BitReader {
public:
    // Keeps a reference, so the string must outlive the reader.
    explicit BitReader(const std::string& bytes) : bytes_(bytes) {}
    bool bit(bool& b) {
        if (at_ / 8 >= bytes_.size()) return false;
        b = (static_cast<unsigned char>(bytes_[at_ / 8]) >> (at_ % 8)) & 1u;
        ++at_;
        return true;
    }
    bool varint(uint64_t& v) {
        v = 0;
        // Ten groups are enough for 64 bits. Bits beyond the 64th are dropped, and a tenth group
        // that still announces more is refused.
        for (int shift = 0; shift < 70; shift += 7) {
            for (int k = 0; k < 7; ++k) {
                bool b = false;
                if (!bit(b)) return false;
                if (b && shift + k < 64) v |= uint64_t{1} << (shift + k);
            }
            bool more = false;
            if (!bit(more)) return false;
            if (!more) return true;
        }
        return false;
    }
    // Only zero bits may follow the last value (the padding of the last byte).
    bool atEnd() const {
        if (at_ % 8 != 0 && (static_cast<unsigned char>(bytes_[at_ / 8]) >> (at_ % 8)) != 0) {
            return false;
        }
        // Rounds the position up to whole bytes, so a byte left unread fails the check.
        return (at_ + 7) / 8 == bytes_.size();
    }

private:
    const std::string& bytes_;
    size_t at_ = 0;
};

// Folds the sign into the lowest bit so that small negative numbers stay short: 0, -1, 1, -2
// become 0, 1, 2, 3. Without it -1 would fill ten groups.
uint64_t zigzag(int64_t v) {
    return (uint64_t(v) << 1) ^ uint64_t(v >> 63);
}
int64_t unzigzag(uint64_t v) {
    return int64_t(v >> 1) ^ -int64_t(v & 1u);
}

// Takes the highest bits first, unlike the bit stream inside the bytes. At most 12 bits are
// pending at once; older ones stay in the buffer and are masked off. The byte 0xFF gives 31 and
// then the left-aligned rest 11100, which is 28: "ZW".
std::string base32(const std::string& bytes) {
    std::string out;
    uint32_t buffer = 0;
    int bits = 0;
    for (unsigned char b : bytes) {
        buffer = (buffer << 8) | b;
        bits += 8;
        while (bits >= 5) {
            out += kAlphabet[(buffer >> (bits - 5)) & 31u];
            bits -= 5;
        }
    }
    if (bits > 0) out += kAlphabet[(buffer << (5 - bits)) & 31u];
    return out;
}

int base32Value(char c) {
    c = char(std::toupper(static_cast<unsigned char>(c)));
    if (c == 'O') return 0;
    if (c == 'I' || c == 'L') return 1;
    for (int i = 0; i < 32; ++i) {
        if (kAlphabet[i] == c) return i;
    }
    return -1;
}

// False on a character outside the alphabet, or bits left over that a writer never leaves.
bool unbase32(const std::string& text, std::string& bytes) {
    uint32_t buffer = 0;
    int bits = 0;
    for (char c : text) {
        int v = base32Value(c);
        if (v < 0) return false;
        buffer = (buffer << 5) | uint32_t(v);
        bits += 5;
        if (bits >= 8) {
            bytes += char((buffer >> (bits - 8)) & 0xffu);
            bits -= 8;
        }
    }
    // "ZW" leaves two zero bits and passes; "ZW0" leaves seven, a letter too many, and fails.
    return bits < 5 && (buffer & ((1u << bits) - 1)) == 0;
}

// The pointer leads into the vector and holds only while that is unchanged. With duplicate keys
// the first one wins.
const engine::StoredValue* find(const std::vector<engine::StoredEntry>& entries, const char* key) {
    for (const auto& e : entries) {
        if (e.key == key) return &e.value;
    }
    return nullptr;
}

// The value of `key` among the entries when it is of the key's type.
bool storedOfType(const std::vector<engine::StoredEntry>& entries, const Key& key,
                  engine::StoredValue& out) {
    const engine::StoredValue* v = find(entries, key.name);
    if (!v) return false;
    // A value of another type counts as absent, so it is left out of the code and the key is
    // removed where the code is applied.
    bool fits = key.type == Type::Bool  ? std::holds_alternative<bool>(*v)
                : key.type == Type::Int ? std::holds_alternative<int64_t>(*v)
                                        : std::holds_alternative<std::string>(*v);
    if (fits) out = *v;
    return fits;
}

// The text without blanks, dashes and '#' lines, in capitals.
std::string compact(std::string_view text) {
    std::string out;
    bool lineStart = true, comment = false;
    for (char c : text) {
        if (c == '\n' || c == '\r') {
            lineStart = true;
            comment = false;
            continue;
        }
        // Only a '#' in the very first column starts a comment; after a blank it stays in the
        // text.
        if (lineStart && c == '#') comment = true;
        lineStart = false;
        if (comment || std::isspace(static_cast<unsigned char>(c)) || c == '-') continue;
        out += char(std::toupper(static_cast<unsigned char>(c)));
    }
    return out;
}

}  // namespace

std::string SaveTransferCode::encode(engine::Store& store) {
    const auto entries = store.entries();
    std::array<engine::StoredValue, kKeys.size()> values;
    std::array<bool, kKeys.size()> present{};
    BitWriter w;
    w.varint(kVersion);
    // All presence flags come before the first value; the decoder reads them in the same two
    // passes.
    for (size_t i = 0; i < kKeys.size(); ++i) {
        present[i] = storedOfType(entries, kKeys[i], values[i]);
        w.bit(present[i]);
    }
    for (size_t i = 0; i < kKeys.size(); ++i) {
        if (!present[i]) continue;
        const engine::StoredValue& v = values[i];
        switch (kKeys[i].type) {
            case Type::Bool:
                w.bit(std::get<bool>(v));
                break;
            case Type::Int:
                w.varint(zigzag(std::get<int64_t>(v)));
                break;
            case Type::Digits: {
                // Found flags: "0" is not found, any other character found.
                const std::string& s = std::get<std::string>(v);
                // The length goes first, then one bit per character, so "102000000" comes back as
                // "101000000".
                w.varint(s.size());
                for (char c : s) w.bit(c != '0');
                break;
            }
        }
    }
    std::string payload = w.bytes();
    // Computed before the check bytes are appended, which go out lowest byte first.
    const uint32_t crc = crc32(kPrefix + payload);
    for (size_t k = 0; k < kCrcBytes; ++k) payload += char((crc >> (8 * k)) & 0xffu);
    const std::string letters = base32(payload);
    std::string code = kPrefix;
    // The last group may be shorter. With no key present, 8 version bits and 19 flags fill 4
    // bytes; 4 check bytes make 64 bits, hence 13 letters in groups of 5, 5 and 3.
    for (size_t at = 0; at < letters.size(); at += kGroup) code += "-" + letters.substr(at, kGroup);
    return code;
}

SaveTransferCode::Decoded SaveTransferCode::decode(std::string_view text) {
    Decoded d;
    const std::string all = compact(text);
    if (all.empty()) {
        d.error = Error::Empty;
        return d;
    }
    // "NEK0" too: a typed O and 0 are the same letter in the code.
    if (all.size() < 4 || (all.compare(0, 4, "NEKO") != 0 && all.compare(0, 4, "NEK0") != 0)) {
        d.error = Error::Foreign;
        return d;
    }
    std::string payload;
    // At least one byte must remain besides the check bytes.
    if (!unbase32(all.substr(4), payload) || payload.size() <= kCrcBytes) {
        d.error = Error::Damaged;
        return d;
    }
    uint32_t crc = 0;
    for (size_t k = 0; k < kCrcBytes; ++k) {
        crc |= uint32_t(static_cast<unsigned char>(payload[payload.size() - kCrcBytes + k]))
               << (8 * k);
    }
    payload.resize(payload.size() - kCrcBytes);
    // Uses the constant prefix, not the typed one, so "NEK0" matches as well.
    if (crc32(kPrefix + payload) != crc) {
        d.error = Error::Damaged;
        return d;
    }
    BitReader r(payload);
    uint64_t version = 0;
    if (!r.varint(version)) {
        d.error = Error::Damaged;
        return d;
    }
    if (version != uint64_t(kVersion)) {
        // Reached only after the CRC matched, so a mistyped letter is not reported as a newer
        // version. This relies on later versions keeping the prefix, the CRC and the leading
        // version number.
        d.error = version > uint64_t(kVersion) ? Error::Newer : Error::Damaged;
        return d;
    }
    std::array<bool, kKeys.size()> present{};
    for (bool& p : present) {
        if (!r.bit(p)) {
            d.error = Error::Damaged;
            return d;
        }
    }
    for (size_t i = 0; i < kKeys.size(); ++i) {
        if (!present[i]) continue;
        bool ok = true;
        engine::StoredValue v;
        switch (kKeys[i].type) {
            case Type::Bool: {
                bool b = false;
                ok = r.bit(b);
                v = b;
                break;
            }
            case Type::Int: {
                uint64_t u = 0;
                ok = r.varint(u);
                v = unzigzag(u);
                break;
            }
            case Type::Digits: {
                uint64_t n = 0;
                // The cap bounds the loop and the string before a length from the text is used.
                ok = r.varint(n) && n <= 64;
                std::string s;
                for (uint64_t k = 0; ok && k < n; ++k) {
                    bool b = false;
                    ok = r.bit(b);
                    s += b ? '1' : '0';
                }
                v = s;
                break;
            }
        }
        if (!ok) {
            d.error = Error::Damaged;
            // Entries read so far are dropped, so an error never comes with a partial list.
            d.entries.clear();
            return d;
        }
        d.entries.push_back({kKeys[i].name, v});
    }
    if (!r.atEnd()) {
        d.error = Error::Damaged;
        d.entries.clear();
    }
    return d;
}

std::string SaveTransferCode::fileText(const std::string& code) {
    // The leading '#' makes the decoder skip this line, so the whole file can be decoded as it is.
    return "# nekoniwa: ねこにわの きろく (the saved game, to read into another device)\n" + code +
           "\n";
}

// Walks the key table, not the entries, so an entry with an unknown key is ignored. An empty list
// removes every known key; a failed decode returns just that, so callers must check its error
// first.
void SaveTransferCode::apply(const std::vector<engine::StoredEntry>& entries,
                             engine::Store& store) {
    for (const Key& key : kKeys) {
        const engine::StoredValue* v = find(entries, key.name);
        if (!v) {
            store.remove(key.name);
        } else if (const bool* b = std::get_if<bool>(v)) {
            store.setBool(key.name, *b);
        } else if (const int64_t* i = std::get_if<int64_t>(v)) {
            store.setInt(key.name, *i);
        } else {
            store.setString(key.name, std::get<std::string>(*v));
        }
    }
    store.flush();
}

SaveTransferCode::Summary SaveTransferCode::summarize(
    const std::vector<engine::StoredEntry>& entries) {
    Summary s;
    // A missing key and one of another type both give the default.
    auto intOf = [&entries](const char* key, int64_t def) {
        const engine::StoredValue* v = find(entries, key);
        const int64_t* i = v ? std::get_if<int64_t>(v) : nullptr;
        return i ? *i : def;
    };
    s.level = intOf("my_lebel", 1);
    s.experience = intOf("exp_point", 0);
    if (const engine::StoredValue* v = find(entries, "get_item_lst")) {
        if (const std::string* digits = std::get_if<std::string>(v)) {
            // Counts the first nine characters at most, whatever the length of the string.
            for (size_t i = 0; i < digits->size() && i < 9; ++i)
                s.foundItems += (*digits)[i] != '0';
        }
    }
    if (const engine::StoredValue* v = find(entries, "end_game")) {
        const bool* b = std::get_if<bool>(v);
        s.endingSeen = b && *b;
    }
    return s;
}
