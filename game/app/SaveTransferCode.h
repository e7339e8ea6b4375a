#pragma once
// The saved progress as a short code that a player carries to another device or browser (typed,
// pasted, or in a small file), and back into a store there.
//
// A code is "NEKO-" and groups of five letters and digits (Crockford's base 32: no I, L, O or
// U, and read case-blind with I and L as 1 and O as 0). It holds a version, every saved key the
// game knows that the store holds (with its type), and a CRC-32 of all of it: a code with one
// wrong letter, a code of another game, or of a newer version of this one, is refused with the
// reason, never half read. A file is the code with lines starting with '#' around it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/Store.h"

class SaveTransferCode {
public:
    enum class Error {
        None,
        Empty,    // nothing but blanks
        Foreign,  // not a code of this game
        Newer,    // a code of a newer version of the game
        Damaged,  // a letter wrong or missing (the check does not match)
    };

    struct Decoded {
        Error error = Error::None;
        std::vector<engine::StoredEntry> entries;  // the code's keys, in the game's order
    };

    // What a player is shown before an import replaces their progress.
    struct Summary {
        int64_t level = 1;
        int64_t experience = 0;
        int foundItems = 0;  // of nine
        bool endingSeen = false;
    };

    static constexpr int kVersion = 1;

    // The code of the store's known keys (the others are not the game's progress).
    static std::string encode(engine::Store& store);
    // A code as typed or pasted, or a whole file of one.
    static Decoded decode(std::string_view text);
    // A file that holds the code, for a player to keep or send.
    static std::string fileText(const std::string& code);
    // Replaces every known key of the store by the code's (keys the code lacks are removed),
    // flushed once.
    static void apply(const std::vector<engine::StoredEntry>& entries, engine::Store& store);
    static Summary summarize(const std::vector<engine::StoredEntry>& entries);
};
