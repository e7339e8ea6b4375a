/*
 * Checks that a saved game can be carried from one store to another as a short code that a player
 * can type. encode reads a store into a NEKO- code, decode turns text back into entries or gives a
 * reason for refusing it, and apply writes the entries into the receiving store; summarize picks
 * the main facts out of them. Memory stores stand at both ends, with fillGame supplying the
 * progress. The error is checked before the entries are used, since a refused code yields none.
 */
#include "game/app/SaveTransferCode.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/backends/record/MemoryStore.h"

using Error = SaveTransferCode::Error;

namespace {

// A game in progress: level 4, two items found, the ending not yet seen.
void fillGame(engine::Store& s) {
    s.setInt("foof_num", 12);
    s.setInt("exp_point", 37);
    s.setInt("my_lebel", 4);
    s.setInt("twt_state", 2);
    s.setInt("get_item", 0);
    // One character for each item; the two 1s are what summarize counts as foundItems.
    s.setString("get_item_lst", "101000000");
    s.setBool("is_sound", false);
    s.setInt("text_spd", 3);
    s.setBool("is_disp_story", false);
    s.setBool("is_dsp_help", false);
    s.setBool("end_game", false);
    s.setBool("fst_play", false);
    s.setBool("use_mov", true);
    s.setBool("add_pnt", false);
    s.setBool("disp_ttl", false);
    s.setBool("review_done", true);
    s.setBool("next_adc", false);
    s.setInt("last_time", 1767225600);
    s.setInt("mov_time", -5);
    s.flush();
}

}  // namespace

TEST(SaveTransferCode, AGameInProgressMovesWholeAndTheCodeIsShort) {
    engine::MemoryStore from;
    fillGame(from);
    from.setInt("unknown_key", 5);  // not the game's progress: stays behind
    const std::string code = SaveTransferCode::encode(from);
    EXPECT_EQ(code.rfind("NEKO-", 0), 0u) << code;
    EXPECT_LE(code.size(), 72u) << code;

    engine::MemoryStore to;
    // Differs from the sender's 37, so the comparison below fails unless the import overwrites it.
    to.setInt("exp_point", 99);
    to.setInt("unknown_key", 7);
    auto d = SaveTransferCode::decode(code);
    ASSERT_EQ(d.error, Error::None);
    SaveTransferCode::apply(d.entries, to);
    auto expected = from.entries();
    // The two stores hold 5 and 7 under this key, so it is taken out of both lists before they are
    // compared entry by entry.
    std::erase_if(expected, [](const engine::StoredEntry& e) { return e.key == "unknown_key"; });
    auto got = to.entries();
    std::erase_if(got, [](const engine::StoredEntry& e) { return e.key == "unknown_key"; });
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].key, expected[i].key);
        EXPECT_EQ(got[i].value, expected[i].value) << got[i].key;
    }
    EXPECT_EQ(to.getInt("unknown_key", 0), 7);

    auto s = SaveTransferCode::summarize(d.entries);
    EXPECT_EQ(s.level, 4);
    EXPECT_EQ(s.experience, 37);
    EXPECT_EQ(s.foundItems, 2);
    EXPECT_FALSE(s.endingSeen);
}

TEST(SaveTransferCode, KeysTheStoreLacksOrHoldsWronglyAreRemovedByTheImport) {
    engine::MemoryStore from;
    from.setInt("my_lebel", 2);
    from.setString("exp_point", "12");  // of another type: not carried
    const std::string code = SaveTransferCode::encode(from);
    engine::MemoryStore to;
    fillGame(to);
    auto d = SaveTransferCode::decode(code);
    ASSERT_EQ(d.error, Error::None);
    // Applying replaces the whole progress: of the 19 keys filled above only my_lebel is in the
    // code, and the other 18 are removed instead of keeping the receiver's values.
    SaveTransferCode::apply(d.entries, to);
    auto entries = to.entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].key, "my_lebel");
    EXPECT_EQ(to.getInt("my_lebel", 0), 2);
}

TEST(SaveTransferCode, ACodeIsReadAsTypedOrFromItsFile) {
    engine::MemoryStore from;
    fillGame(from);
    const std::string code = SaveTransferCode::encode(from);
    std::string lower;
    // tolower is undefined for a negative char, hence the cast.
    for (char c : code) lower += char(std::tolower(static_cast<unsigned char>(c)));
    std::string spaced;
    for (char c : code) spaced += c == '-' ? std::string(" ") : std::string(1, c);
    std::string misread = code;  // 0 and 1 typed as the letters they look like
    // Starts after "NEKO-", whose own letter O is no misread zero.
    for (size_t i = 5; i < misread.size(); ++i) {
        if (misread[i] == '0') misread[i] = 'O';
        if (misread[i] == '1') misread[i] = 'l';
    }
    for (const std::string& text :
         {code, lower, spaced, misread, "  " + code + "\r\n", SaveTransferCode::fileText(code)}) {
        auto d = SaveTransferCode::decode(text);
        EXPECT_EQ(d.error, Error::None) << text;
        EXPECT_EQ(SaveTransferCode::summarize(d.entries).level, 4) << text;
    }
}

TEST(SaveTransferCode, ABadOrForeignCodeIsRefusedWithItsReason) {
    engine::MemoryStore from;
    fillGame(from);
    const std::string code = SaveTransferCode::encode(from);
    std::string oneLetter = code;
    // Position 12 lies in the second group, past the prefix, and the replacement is never the
    // letter already there.
    oneLetter[12] = oneLetter[12] == 'A' ? 'B' : 'A';
    std::string swapped = code;  // two neighbouring letters exchanged
    for (size_t i = 5; i + 1 < swapped.size(); ++i) {
        // Exchanging equal neighbours would change nothing, and the dashes only part the groups.
        if (swapped[i] != swapped[i + 1] && swapped[i] != '-' && swapped[i + 1] != '-') {
            std::swap(swapped[i], swapped[i + 1]);
            break;
        }
    }

    // Text without the NEKO prefix is Foreign, while the prefix with nothing usable after it is
    // Damaged. A comment line counts as no text at all, hence Empty.
    struct Case {
        std::string text;
        Error error;
    } cases[] = {
        {"", Error::Empty},
        {" \n# only a comment\n", Error::Empty},
        {"hello world", Error::Foreign},
        {"ABCD-EFGHJ", Error::Foreign},
        {"NEKO", Error::Damaged},
        {"NEKO-!!!!!", Error::Damaged},
        {oneLetter, Error::Damaged},
        {swapped, Error::Damaged},
        {code.substr(0, code.size() - 1), Error::Damaged},
        {code + "0", Error::Damaged},
        {code + "A", Error::Damaged},
        // Good checks: a version-2 code (only its version), and a version-1 code cut short.
        {"NEKO-0BYYJ-2V8", Error::Newer},
        {"NEKO-053VG-0QH", Error::Damaged},
    };
    for (const auto& c : cases) {
        auto d = SaveTransferCode::decode(c.text);
        EXPECT_EQ(d.error, c.error) << c.text;
        EXPECT_TRUE(d.entries.empty()) << c.text;
    }
}
