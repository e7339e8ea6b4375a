#pragma once
// The found-item flags as the store keeps them under "get_item_lst": nine characters, item 1
// first; "0" means not found and any other character found. A string shorter than nine counts
// its missing positions as not found, and writing always gives exactly nine digits.
#include <array>
#include <string>

class FoundItemList {
public:
    static constexpr int kItems = 9;
    using Flags = std::array<bool, kItems>;

    static Flags parse(const std::string& stored);
    // "0" or "1" per item, item 1 first.
    static std::string format(const Flags& found);
    // Reads and writes the stored string (the write is flushed).
    static Flags load();
    static void save(const Flags& found);
};
