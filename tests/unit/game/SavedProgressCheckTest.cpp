// The launch's check of the saved progress: every damaged value is repaired to the nearest
// valid one with one log line naming the key, in one flush; valid values are left alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backends/record/CallLog.h"
#include "engine/backends/record/MemoryStore.h"
#include "engine/backends/record/RecordingStore.h"
#include "engine/core/Log.h"
#include "game/app/SavedProgressCheck.h"

using engine::StoredValue;

namespace {

// The check gets its time from this constant instead of the machine's clock, so the time that
// replaces a damaged "last_time" or "mov_time" can be compared exactly.
constexpr int64_t kNow = 4102444800;  // 2100-01-01 00:00:00 UTC

// Stores the value under the type it holds: std::get_if gives null for the other types, so their
// setters are skipped. The type must survive, because many cases are a right-looking value of the
// wrong type.
void put(engine::Store& store, const std::string& key, const StoredValue& v) {
    if (const bool* b = std::get_if<bool>(&v)) store.setBool(key, *b);
    if (const int64_t* i = std::get_if<int64_t>(&v)) store.setInt(key, *i);
    if (const std::string* s = std::get_if<std::string>(&v)) store.setString(key, *s);
}

// What one run of the check leaves behind: the store's flushed content, the log lines in order,
// and the number of calls the recorder noted.
struct Checked {
    engine::MemoryStore::Disk flushed;
    std::vector<std::string> logged;
    size_t flushes = 0;
};

// Runs the check once on a fresh store holding just these entries. The count is of every line the
// recorder logs; the test with two repairs expects 1, so a repair's own write must not add a line.
Checked check(const std::vector<engine::StoredEntry>& stored) {
    auto disk = std::make_shared<engine::MemoryStore::Disk>();
    engine::MemoryStore store(disk);
    for (const auto& e : stored) put(store, e.key, e.value);
    // Done on the bare store, before the recorder wraps it, so this flush is not counted and the
    // entries are on disk even when the check writes nothing.
    store.flush();
    Checked out;
    engine::CallLog calls;
    engine::RecordingStore recorded(store, calls);
    // The sink holds a reference to the local result, so it must be replaced before this function
    // returns.
    engine::setLogSink([&](const std::string& line) { out.logged.push_back(line); });
    checkSavedProgress(recorded, kNow);
    engine::setLogSink({});
    // Read from the flushed content, so a repair that was written but not flushed would show as
    // missing.
    out.flushed = store.flushed();
    out.flushes = calls.lines().size();
    return out;
}

}  // namespace

TEST(SavedProgressCheck, ADamagedValueIsRepairedToTheNearestValidOneWithOneLine) {
    // Values of the wrong type. The text "3" would be a valid level if it were parsed, yet the
    // level is expected to become 1: text is not read as a number.
    const StoredValue kTrue = true, kText = std::string("3");
    // A number out of range mostly goes to the nearer bound: "foof_num" 16 becomes 15. A wrong
    // type gets a fixed value for its key, such as 15 for "foof_num" or 2 for "text_spd". The
    // digit list is cut or filled with zeros to nine, and a character other than 0 becomes 1:
    // "0x0-00000" becomes "010100000".
    struct Case {
        const char* key;
        StoredValue stored, after;
    } cases[] = {
        {"my_lebel", -3, 1},
        {"my_lebel", 0, 1},
        {"my_lebel", 12, 10},
        {"my_lebel", kText, 1},
        {"foof_num", -5, 0},
        {"foof_num", 16, 15},
        {"foof_num", kTrue, 15},
        {"exp_point", -7, 0},
        {"exp_point", int64_t(1) << 40, INT32_MAX},
        {"exp_point", kText, 0},
        {"twt_state", -1, 0},
        {"twt_state", 3, 2},
        {"text_spd", -3, 2},
        {"text_spd", 4, 3},
        {"text_spd", kTrue, 2},
        {"last_time", kText, kNow},
        {"mov_time", kTrue, kNow},
        {"get_item_lst", std::string(""), std::string("000000000")},
        {"get_item_lst", std::string("1"), std::string("100000000")},
        {"get_item_lst", std::string("1010000001"), std::string("101000000")},
        {"get_item_lst", std::string("0x0-00000"), std::string("010100000")},
        {"get_item_lst", 101, std::string("000000000")},
        {"is_sound", 0, true},
        {"use_mov", std::string("true"), false},
        {"disp_ttl", 1, true},
        {"next_adc", kText, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key << " " << testing::PrintToString(c.stored));
        Checked r = check({{c.key, c.stored}});
        EXPECT_EQ(r.flushed.at(c.key), c.after);
        // Must stop the test here on failure, since the next check reads the first line.
        ASSERT_EQ(r.logged.size(), 1u);
        // rfind with position 0 matches at the start only. The rest of the wording is compared in
        // full by the last test.
        EXPECT_EQ(r.logged[0].rfind(std::string("saved progress: \"") + c.key + "\" held ", 0), 0u)
            << r.logged[0];
    }
}

// Several values sit on the edge of their range, such as level 10 and "twt_state" 2. The two times
// are negative, which shows that they have no lower bound.
TEST(SavedProgressCheck, ValidValuesAndOtherKeysAreLeftAloneWithoutAFlush) {
    // "get_item" is left to the launch fill, which keeps any value of 1 and up.
    const std::vector<engine::StoredEntry> valid = {
        {"my_lebel", 10},
        {"foof_num", 0},
        {"exp_point", 920},
        {"twt_state", 2},
        {"get_item", 5},
        {"text_spd", 0},  // reads as the fastest speed
        {"last_time", INT64_MIN},
        {"mov_time", -1},
        {"get_item_lst", std::string("010000001")},
        {"fst_play", false},
        {"end_game", true},
        {"someone_elses", std::string("kept")},
    };
    Checked r = check(valid);
    EXPECT_TRUE(r.logged.empty());
    EXPECT_EQ(r.flushes, 0u);
    // The whole store is compared, so a key that the check added would fail the test as well as a
    // changed value.
    engine::MemoryStore::Disk expected;
    for (const auto& e : valid) expected[e.key] = e.value;
    EXPECT_EQ(r.flushed, expected);
}

// The first-play flag replays the prologue and chapter 1, which resets the experience.
TEST(SavedProgressCheck, APlayerWithProgressNeverHasTheFirstPlayFlag) {
    // A level above 1 or experience above 0 counts as progress, and either is enough. A flag of
    // the wrong type becomes true only without progress, whatever it held: 0 at level 1 gives
    // true, 1 at level 3 gives false.
    struct Case {
        const char* what;
        std::vector<engine::StoredEntry> stored;
        bool fstPlayAfter;
        size_t lines;
    } cases[] = {
        {"wrong type at level 3", {{"fst_play", 1}, {"my_lebel", 3}}, false, 1},
        {"wrong type with experience",
         {{"fst_play", std::string("x")}, {"exp_point", 4}},
         false,
         1},
        {"wrong type without progress", {{"fst_play", 0}, {"my_lebel", 1}}, true, 1},
        {"set at level 3", {{"fst_play", true}, {"my_lebel", 3}}, false, 1},
        // Progress as repaired: level -3 is level 1, experience -7 is none.
        {"set with a damaged level",
         {{"fst_play", true}, {"my_lebel", -3}, {"exp_point", -7}},
         true,
         2},
        {"a new game", {{"fst_play", true}, {"my_lebel", 1}, {"exp_point", 0}}, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Checked r = check(c.stored);
        EXPECT_EQ(r.flushed.at("fst_play"), StoredValue(c.fstPlayAfter));
        EXPECT_EQ(r.logged.size(), c.lines);
    }
}

// The line break in "1\n1" is not a 0, so it becomes 1, and six zeros fill the three digits up to
// "111000000". The log writes it as \x0a, which keeps the entry on one line.
TEST(SavedProgressCheck, EachLineNamesTheKeyTheValueAndTheRepairAndOneFlushWritesThemAll) {
    Checked r = check({{"my_lebel", -3}, {"get_item_lst", std::string("1\n1")}});
    EXPECT_EQ(r.flushes, 1u);
    EXPECT_EQ(r.flushed.at("my_lebel"), StoredValue(1));
    EXPECT_EQ(r.logged,
              (std::vector<std::string>{
                  "saved progress: \"my_lebel\" held -3 (int), below its range; repaired to 1 "
                  "(int)",
                  "saved progress: \"get_item_lst\" held \"1\\x0a1\" (string), not nine 0/1 "
                  "digits; repaired to \"111000000\" (string)"}));
}
