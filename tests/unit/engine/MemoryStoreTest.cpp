// The in-memory store keeps the Store contract: typed reads with defaults, reads that see
// writes at once, and only flushed values surviving the store.
#include <gtest/gtest.h>

#include "engine/backends/record/CallLog.h"
#include "engine/backends/record/MemoryStore.h"
#include "engine/backends/record/RecordingStore.h"

using namespace engine;

// Nothing is converted between types: "lv" holds 3, yet read as a string it gives "x". The
// defaults differ from the stored values, so the two cannot be mistaken for each other. A removed
// key reads like one that was never set.
TEST(MemoryStore, AReadOfAMissingKeyOrAnotherTypeIsTheDefault) {
    MemoryStore s;
    s.setInt("lv", 3);
    s.setString("name", "mofu");
    s.setBool("fst", true);
    EXPECT_EQ(s.getInt("lv", 1), 3);
    EXPECT_EQ(s.getInt("name", 7), 7);
    EXPECT_EQ(s.getString("lv", "x"), "x");
    EXPECT_EQ(s.getBool("lv", false), false);
    EXPECT_EQ(s.getBool("fst", false), true);
    EXPECT_EQ(s.getString("nothing", "d"), "d");
    s.remove("lv");
    EXPECT_EQ(s.getInt("lv", 1), 1);
}

TEST(MemoryStore, OnlyFlushedValuesReachTheNextStoreOnTheSameDisk) {
    // The disk is shared, so it outlives the first store and can be handed to the second.
    auto disk = std::make_shared<MemoryStore::Disk>();
    {
        MemoryStore s(disk);
        s.setInt("a", 1);
        s.flush();
        // These two writes come after the flush and are lost with the store: its end does not
        // flush. The next store therefore sees 1 for "a" and nothing for "b".
        s.setInt("a", 2);
        s.setInt("b", 5);
    }
    MemoryStore again(disk);
    EXPECT_EQ(again.getInt("a", 0), 1);
    EXPECT_EQ(again.getInt("b", 0), 0);
}

TEST(MemoryStore, EntriesAreSortedByKeyWithPendingWrites) {
    MemoryStore s;
    s.setString("zz", "z");
    s.setInt("aa", 1);
    s.setBool("mm", false);
    // Nothing has been flushed, so all three entries are still pending writes.
    auto e = s.entries();
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].key, "aa");
    EXPECT_EQ(e[1].key, "mm");
    EXPECT_EQ(e[2].key, "zz");
    EXPECT_EQ(std::get<std::string>(e[2].value), "z");
}

TEST(RecordingStore, LogsEachFlushAndPassesEverythingOn) {
    auto disk = std::make_shared<MemoryStore::Disk>();
    MemoryStore inner(disk);
    CallLog log;
    RecordingStore s(inner, log);
    s.setInt("exp", 4);
    // A write reaches the inner store at once but leaves no line in the log; only the flush does.
    EXPECT_EQ(inner.getInt("exp", 0), 4);
    EXPECT_TRUE(log.lines().empty());
    s.flush();
    EXPECT_EQ(log.take(), std::vector<std::string>{"store flush"});
    // Finding the value on the disk shows that the flush was passed on as well as logged. Integers
    // are kept there as int64_t.
    EXPECT_EQ(std::get<int64_t>(disk->at("exp")), 4);
}
