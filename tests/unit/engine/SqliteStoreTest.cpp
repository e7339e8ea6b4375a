/*
 * Checks the save store against real files: typed values, pending writes and their flush, broken
 * or foreign files, folders and disks that refuse writes, and a writer killed at random moments.
 * Most tests make a temporary folder, put a store or a spoiled file in it, open the store, and
 * compare the values, the log lines and the sentences told to the player. To prove that something
 * reached the disk, a test drops its store and opens the folder again. Helpers catch the log and
 * the notices, and forked children play the games that die or run without root's rights.
 */
#include "engine/backends/sqlite/SqliteStore.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "support/SmallDisk.h"

using engine::SqliteStore;
namespace fs = std::filesystem;

namespace {

// A folder of its own for each test, deleted with all its contents at the end. Declared before the
// store, it is destroyed after it, so the store is closed by the time its folder goes.
struct StoreDir {
    StoreDir() {
        // mkdtemp replaces the six X's in place, which is why it gets the string's own writable
        // buffer.
        std::string tmpl = (fs::temp_directory_path() / "nekoniwa-store-XXXXXX").string();
        path = ::mkdtemp(tmpl.data());
    }
    ~StoreDir() { fs::remove_all(path); }
    std::string file(const std::string& name = "save.db") const { return path + "/" + name; }
    // Names in the folder that start with prefix.
    std::vector<std::string> named(const std::string& prefix) const {
        std::vector<std::string> out;
        for (const auto& e : fs::directory_iterator(path)) {
            std::string n = e.path().filename().string();
            // Searching backwards from position 0 can match only at the start of the name. An
            // empty prefix matches each name, which lists the whole folder.
            if (n.rfind(prefix, 0) == 0) out.push_back(n);
        }
        // A directory iterator gives names in no fixed order.
        std::sort(out.begin(), out.end());
        return out;
    }
    std::string path;
};

// What the store told the player.
struct Told {
    SqliteStore::Options options() {
        SqliteStore::Options o;
        // The callback holds this object's address, so a Told must stay where it is and outlive
        // the store opened with its options. The tests declare it first for that reason.
        o.tellPlayer = [this](SqliteStore::Notice n, const std::string& s) {
            notices.push_back(n);
            sentences.push_back(s);
        };
        return o;
    }
    std::vector<SqliteStore::Notice> notices;
    std::vector<std::string> sentences;
};

// Collects log lines while it lives. There is one sink for the whole process and a new one
// replaces the old, so two captures cannot overlap. Declared before a store, it still hears what
// the store logs while closing.
struct LogCapture {
    LogCapture() {
        engine::setLogSink([this](const std::string& l) { lines.push_back(l); });
    }
    ~LogCapture() { engine::setLogSink({}); }
    std::vector<std::string> lines;
};

std::string readAll(const std::string& path) {
    // Opened as binary and read whole, so that saves can be compared byte for byte, NULs included.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeAll(const std::string& path, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the bytes are in the file before
    // the caller goes on.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Saves one value in a child process that then ends; one that does not close the store first
// ends as a killed game does, its last flushes still in the WAL beside the file.
bool saveInAGameThatEnds(const std::string& folder, const char* key, int value, bool closed) {
    pid_t pid = ::fork();
    if (pid < 0) return false;
    if (pid == 0) {
        auto s = SqliteStore::open(folder);
        s->setInt(key, value);
        if (!s->tryFlush()) _exit(1);
        // _exit runs no destructors, so without this reset the store is never closed and the WAL
        // is not folded into the file.
        if (closed) s.reset();
        _exit(0);
    }
    int status = 0;
    // SQLite deletes the WAL when the last connection closes cleanly. So it must be there exactly
    // when the store was left open, and the helper fails if the child left the folder in the other
    // state.
    return ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0 &&
           fs::exists(folder + "/save.db-wal") != closed;
}

}  // namespace

TEST(SqliteStore, ReadsGiveTheDefaultForMissingKeysAndOtherTypes) {
    StoreDir dir;
    auto s = SqliteStore::open(dir.path);
    ASSERT_TRUE(s->isPersistent());
    EXPECT_EQ(s->path(), dir.file());
    // Each default differs from what a plain zero value would be, so the result can only come from
    // the argument.
    EXPECT_TRUE(s->getBool("missing", true));
    EXPECT_EQ(s->getInt("missing", -1), -1);
    EXPECT_EQ(s->getString("missing", "def"), "def");

    s->setBool("b", true);
    s->setInt("i", 42);
    s->setString("s", "000000000");
    EXPECT_TRUE(s->getBool("b", false));
    EXPECT_EQ(s->getInt("i", 0), 42);
    EXPECT_EQ(s->getString("s", ""), "000000000");
    // A value of another type reads as the default.
    EXPECT_EQ(s->getInt("b", 7), 7);
    EXPECT_EQ(s->getString("b", "x"), "x");
    // 42 would count as true if it were converted, so the false here shows that the types are kept
    // apart.
    EXPECT_FALSE(s->getBool("i", false));
    EXPECT_EQ(s->getString("i", "x"), "x");
    EXPECT_EQ(s->getInt("s", 9), 9);
    EXPECT_TRUE(s->getBool("s", true));
    // A write of another type replaces the value and its type.
    s->setInt("b", 3);
    EXPECT_EQ(s->getInt("b", 0), 3);
    EXPECT_TRUE(s->getBool("b", true));
}

TEST(SqliteStore, ValuesSurviveAReopenWithTheirTypes) {
    StoreDir dir;
    {
        auto s = SqliteStore::open(dir.path);
        s->setBool("t", true);
        s->setBool("f", false);
        // The ends of both integer ranges, to catch a value narrowed or wrapped on its way to the
        // file or back.
        s->setInt("min", INT32_MIN);
        s->setInt("max", INT32_MAX);
        s->setInt("min64", INT64_MIN);
        s->setInt("max64", INT64_MAX);
        // Past the 32-bit maximum of 2147483647, so it survives only as a 64-bit value.
        s->setInt("after2038", 4102444800);  // 2100-01-01 00:00:00 UTC
        s->setInt("zero", 0);
        s->setString("empty", "");
        s->setString("ja", "【ネコ】さみしいにゃん。。");
        // The explicit length keeps the NUL and the b after it; a plain literal would stop after
        // the a.
        s->setString("nul", std::string("a\0b", 3));
        s->setString("", "empty key");
        s->flush();
    }
    // The first store has gone out of scope, so what is read now comes from the file.
    auto s = SqliteStore::open(dir.path);
    EXPECT_TRUE(s->getBool("t", false));
    EXPECT_FALSE(s->getBool("f", true));
    EXPECT_EQ(s->getInt("f", 5), 5);  // a bool is not an int
    EXPECT_EQ(s->getInt("min", 0), INT32_MIN);
    EXPECT_EQ(s->getInt("max", 0), INT32_MAX);
    EXPECT_EQ(s->getInt("min64", 0), INT64_MIN);
    EXPECT_EQ(s->getInt("max64", 0), INT64_MAX);
    EXPECT_EQ(s->getInt("after2038", 0), 4102444800);
    EXPECT_EQ(s->getInt("zero", 1), 0);
    EXPECT_EQ(s->getString("empty", "x"), "");
    EXPECT_EQ(s->getString("ja", ""), "【ネコ】さみしいにゃん。。");
    EXPECT_EQ(s->getString("nul", ""), std::string("a\0b", 3));
    EXPECT_EQ(s->getString("", ""), "empty key");
    // Twelve keys were written above, and reading with a default adds none.
    EXPECT_EQ(s->entries().size(), 12u);
}

// Saves from before integers were 64-bit hold the same table; their values read unchanged.
TEST(SqliteStore, ASaveOfThirtyTwoBitIntegersLoads) {
    StoreDir dir;
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(dir.file().c_str(), &db), SQLITE_OK);
    // The table is written by plain SQL, not by the store, which pins down the layout on file. The
    // type column is 0 for a bool, 1 for an integer and 2 for a string, as the typed reads below
    // confirm.
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TABLE store (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT "
                           "NULL, value) WITHOUT ROWID;"
                           "INSERT INTO store VALUES ('last_time', 1, 2147483647),"
                           "('exp_point', 1, -7), ('fst_play', 0, 0), ('get_item_lst', 2, "
                           "'101000000');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    // The raw connection is closed first, so the store opens the file with nobody else on it.
    sqlite3_close(db);
    auto s = SqliteStore::open(dir.path);
    // The file must be taken as a good save, not set aside and replaced by an empty store.
    ASSERT_TRUE(s->brokenFileMovedTo().empty());
    EXPECT_EQ(s->getInt("last_time", 0), INT32_MAX);
    EXPECT_EQ(s->getInt("exp_point", 0), -7);
    EXPECT_FALSE(s->getBool("fst_play", true));
    EXPECT_EQ(s->getString("get_item_lst", ""), "101000000");
}

TEST(SqliteStore, ReadsSeeWritesBeforeTheirFlushAndOnlyFlushedOnesSurvive) {
    StoreDir dir;
    {
        auto s = SqliteStore::open(dir.path);
        s->setInt("kept", 1);
        EXPECT_EQ(s->getInt("kept", 0), 1);
        // A write waits in memory until the flush, yet the read above already sees it.
        EXPECT_EQ(s->pendingCount(), 1u);
        s->flush();
        EXPECT_EQ(s->pendingCount(), 0u);
        // Closing does not flush. Both changes are dropped with the store, so kept reads 1 again
        // after the reopen and lost was never stored.
        s->setInt("kept", 2);  // changed after the flush
        s->setInt("lost", 3);  // never flushed
        EXPECT_EQ(s->getInt("kept", 0), 2);
        EXPECT_EQ(s->getInt("lost", 0), 3);
    }
    auto s = SqliteStore::open(dir.path);
    EXPECT_EQ(s->getInt("kept", 0), 1);
    EXPECT_EQ(s->getInt("lost", -1), -1);
}

TEST(SqliteStore, RemoveTakesEffectAtOnceAndOnFileAtTheFlush) {
    StoreDir dir;
    {
        auto s = SqliteStore::open(dir.path);
        s->setInt("a", 1);
        s->setInt("b", 2);
        s->setInt("never", 3);
        // The removal has to cancel the pending write, or the flush would still put the key on
        // file.
        s->remove("never");  // written and removed before any flush
        s->flush();
        s->remove("a");
        s->remove("nothing");  // removing a missing key is fine
        // The row is still on file at this point, so the pending removal must hide it from reads.
        EXPECT_EQ(s->getInt("a", -1), -1);
        s->flush();
        s->remove("b");  // not flushed: b comes back
    }
    auto s = SqliteStore::open(dir.path);
    EXPECT_EQ(s->getInt("a", -1), -1);
    EXPECT_EQ(s->getInt("b", -1), 2);
    EXPECT_EQ(s->getInt("never", -1), -1);
    // Only b is left: a was removed and flushed, and never did not reach the file.
    ASSERT_EQ(s->entries().size(), 1u);
}

TEST(SqliteStore, EntriesAreSortedAndIncludePendingWrites) {
    StoreDir dir;
    auto s = SqliteStore::open(dir.path);
    // The key that sorts last is written first and is the only one flushed, so neither writing
    // order nor listing the file before the pending writes gives the expected result.
    s->setInt("my_lebel", 3);
    s->flush();
    s->setString("get_item_lst", "101000000");
    s->setBool("is_sound", true);
    auto e = s->entries();
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].key, "get_item_lst");
    EXPECT_EQ(std::get<std::string>(e[0].value), "101000000");
    EXPECT_EQ(e[1].key, "is_sound");
    EXPECT_EQ(std::get<bool>(e[1].value), true);
    EXPECT_EQ(e[2].key, "my_lebel");
    EXPECT_EQ(std::get<int64_t>(e[2].value), 3);
}

TEST(SqliteStore, FlushWithNothingPendingIsFreeAndFullSyncWorksToo) {
    StoreDir dir;
    {
        SqliteStore::Options full;
        full.sync = SqliteStore::Sync::Full;
        auto s = SqliteStore::open(dir.path, full);
        // With nothing to write, a flush counts as a success.
        EXPECT_TRUE(s->tryFlush());
        s->setInt("x", 1);
        EXPECT_TRUE(s->tryFlush());
    }
    EXPECT_EQ(SqliteStore::open(dir.path)->getInt("x", 0), 1);
}

TEST(SqliteStore, GarbageFileIsKeptAsideAndAFreshStoreStarts) {
    StoreDir dir;
    std::string garbage = "this is not a database\n";
    // These bytes include NULs and values above 127, and the file does not start with SQLite's
    // header text. At 223 bytes it is also more than a short stub.
    for (int i = 0; i < 200; ++i) garbage += char(i * 7);
    writeAll(dir.file(), garbage);
    engine::Clock clock;
    // A clock held at 0 gives the store and this test the same time stamp, so the name of the
    // moved file can be worked out beforehand. Both format it in local time.
    clock.setVirtual(0);
    std::tm t = clock.localTime();
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &t);

    SqliteStore::Options stamped;
    stamped.clock = &clock;
    LogCapture logs;
    auto s = SqliteStore::open(dir.path, stamped);
    ASSERT_TRUE(s->isPersistent());
    EXPECT_TRUE(s->entries().empty());
    std::string moved = "save.db.broken-" + std::string(stamp);
    EXPECT_EQ(s->brokenFileMovedTo(), dir.file(moved));
    // Moving the file must not change a byte, so that it could still be rescued.
    EXPECT_EQ(readAll(dir.file(moved)), garbage);
    ASSERT_EQ(logs.lines.size(), 1u);
    EXPECT_NE(logs.lines[0].find("kept it as " + dir.file(moved)), std::string::npos)
        << logs.lines[0];
    EXPECT_NE(logs.lines[0].find("fresh store"), std::string::npos);

    // The fresh store works and persists.
    s->setInt("my_lebel", 2);
    s->flush();
    // Closes the store before the next one opens the same file.
    s.reset();
    EXPECT_EQ(SqliteStore::open(dir.path)->getInt("my_lebel", 0), 2);

    // A second broken file at the same clock second gets its own name.
    writeAll(dir.file(), garbage);
    // The clock has not moved, so the stamp repeats and the name is taken. The -2 keeps the first
    // broken file from being overwritten.
    s = SqliteStore::open(dir.path, stamped);
    EXPECT_EQ(s->brokenFileMovedTo(), dir.file(moved + "-2"));
    EXPECT_EQ(dir.named("save.db.broken-").size(), 2u);
}

TEST(SqliteStore, FileFailingTheIntegrityCheckIsKeptAside) {
    StoreDir dir;
    {
        auto s = SqliteStore::open(dir.path);
        // Two thousand rows of more than 40 bytes fill well over 80,000 bytes, enough for many
        // pages.
        for (int i = 0; i < 2000; ++i)
            s->setString("key" + std::to_string(i), std::string(40, 'v'));
        s->flush();
    }  // the last connection closing checkpoints the WAL into save.db
    std::string bytes = readAll(dir.file());
    // The scrambling skips the first 8192 bytes and the last 4096, so the file has to be longer
    // than that for anything to change. It flips bits in each third byte, and as 0x5A is not 0
    // each byte it touches really differs.
    ASSERT_GT(bytes.size(), 4096u * 4);
    // Scramble the middle of the file's b-tree pages but keep its header valid.
    for (size_t i = 4096 * 2; i < bytes.size() - 4096; i += 3) bytes[i] = char(0x5A ^ bytes[i]);
    writeAll(dir.file(), bytes);

    LogCapture logs;
    auto s = SqliteStore::open(dir.path);
    EXPECT_TRUE(s->entries().empty());
    EXPECT_FALSE(s->brokenFileMovedTo().empty());
    // The damaged file is kept just as it was found, not repaired or partly rewritten.
    EXPECT_EQ(readAll(s->brokenFileMovedTo()), bytes);
    ASSERT_EQ(logs.lines.size(), 1u);
    EXPECT_NE(logs.lines[0].find("unusable"), std::string::npos) << logs.lines[0];
}

TEST(SqliteStore, StaleWalOfABrokenFileIsMovedWithIt) {
    StoreDir dir;
    writeAll(dir.file(), "garbage garbage garbage garbage garbage garbage garbage garbage");
    // A WAL left under the old name would lie beside the fresh database, where it does not belong.
    // It moves along under the broken file's new name with -wal added.
    writeAll(dir.file("save.db-wal"), "old wal");
    auto s = SqliteStore::open(dir.path);
    ASSERT_FALSE(s->brokenFileMovedTo().empty());
    EXPECT_EQ(readAll(s->brokenFileMovedTo() + "-wal"), "old wal");
    s->setBool("ok", true);
    EXPECT_TRUE(s->tryFlush());
}

TEST(SqliteStore, AFolderInPlaceOfTheFileIsMovedAside) {
    StoreDir dir;
    fs::create_directory(dir.file());
    // With a file in it the folder cannot simply be deleted as empty, and its contents have to
    // survive the move.
    writeAll(dir.file() + "/inside", "x");
    LogCapture logs;
    auto s = SqliteStore::open(dir.path);
    EXPECT_TRUE(s->isPersistent());
    ASSERT_FALSE(s->brokenFileMovedTo().empty());
    EXPECT_EQ(readAll(s->brokenFileMovedTo() + "/inside"), "x");
    EXPECT_EQ(logs.lines.size(), 1u);
}

TEST(SqliteStore, AMissingFolderKeepsProgressInMemoryAndSavesOnceTheFolderIsThere) {
    StoreDir dir;
    LogCapture logs;
    Told told;
    // The parent exists but this folder does not, and the store does not create it.
    std::string folder = dir.path + "/later";
    auto s = SqliteStore::open(folder, told.options());
    EXPECT_FALSE(s->isPersistent());
    ASSERT_EQ(logs.lines.size(), 1u);
    EXPECT_NE(logs.lines[0].find("tries again at every save"), std::string::npos) << logs.lines[0];
    EXPECT_EQ(told.sentences.size(), 1u);
    s->setInt("x", 1);
    EXPECT_FALSE(s->tryFlush());  // nothing reached a file: not a success
    EXPECT_FALSE(s->tryFlush());
    // Failed flushes keep the value, both for reads and for a later try.
    EXPECT_EQ(s->getInt("x", 0), 1);
    // Two failed saves added nothing to the line logged at open.
    EXPECT_EQ(logs.lines.size(), 1u);

    fs::create_directory(folder);
    s->setInt("y", 2);
    // This flush writes y and also x, left over from the failed tries. It has to open the file
    // first, since the folder was missing until now.
    EXPECT_TRUE(s->tryFlush());
    EXPECT_TRUE(s->isPersistent());
    ASSERT_EQ(logs.lines.size(), 2u);
    EXPECT_NE(logs.lines[1].find("works again"), std::string::npos) << logs.lines[1];
    s.reset();
    s = SqliteStore::open(folder);
    EXPECT_EQ(s->getInt("x", 0), 1);
    EXPECT_EQ(s->getInt("y", 0), 2);
    // The recovery is a log line only; the player is not told a second time.
    EXPECT_EQ(told.sentences.size(), 1u);
}

TEST(SqliteStore, NoFolderNeverMeansTheCurrentFolder) {
    StoreDir dir;
    fs::path before = fs::current_path();
    // The working folder belongs to the whole process, so the test steps into an empty one, where
    // a stray save would show, and goes back before it checks anything. The one check in between
    // does not stop the test, so the old folder is restored.
    fs::current_path(dir.path);
    LogCapture logs;
    auto s = SqliteStore::open("");
    s->setInt("x", 1);
    EXPECT_FALSE(s->tryFlush());
    fs::current_path(before);
    EXPECT_TRUE(s->path().empty());
    // An empty prefix lists each name, so not even a side file may have been made.
    EXPECT_TRUE(dir.named("").empty());
    ASSERT_EQ(logs.lines.size(), 1u);
    EXPECT_NE(logs.lines[0].find("no save folder"), std::string::npos) << logs.lines[0];
}

TEST(SqliteStore, ATableOfAnotherLayoutIsSetAsideToldOnceAndTheNewGameIsSaved) {
    // A valid SQLite file whose "store" table has other columns cannot be read. It may be a
    // newer version's: it is kept, untouched, under another name, and the new game that starts
    // in its place is saved (left in place, it would never be saved again).
    StoreDir dir;
    {
        auto s = SqliteStore::open(dir.path);
        s->setInt("x", 1);
        s->flush();
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(dir.file().c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db,
                           "DROP TABLE store; CREATE TABLE store (a, b); INSERT INTO store "
                           "VALUES (1, 2);",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    // Taken after the raw connection has closed, so these are the bytes the store will find.
    std::string bytes = readAll(dir.file());
    LogCapture logs;
    Told told;
    engine::Clock clock;
    clock.setVirtual(0);
    std::tm t = clock.localTime();
    char stamp[32];
    // The leading slash ties the match to the start of the file name, and the word other sets this
    // case apart from a broken file.
    std::strftime(stamp, sizeof stamp, "/save.db.other-%Y%m%d-%H%M%S", &t);
    auto options = told.options();
    options.clock = &clock;
    auto s = SqliteStore::open(dir.path, options);
    ASSERT_FALSE(s->brokenFileMovedTo().empty());
    EXPECT_NE(s->brokenFileMovedTo().find(stamp), std::string::npos) << s->brokenFileMovedTo();
    // The unknown table is kept byte for byte, so a program that knows its layout could still read
    // it.
    EXPECT_EQ(readAll(s->brokenFileMovedTo()), bytes);
    EXPECT_TRUE(s->entries().empty());
    EXPECT_TRUE(s->isPersistent());
    s->setInt("my_lebel", 1);
    EXPECT_TRUE(s->tryFlush());
    s.reset();
    EXPECT_EQ(SqliteStore::open(dir.path)->getInt("my_lebel", 0), 1);
    ASSERT_EQ(logs.lines.size(), 1u);
    EXPECT_NE(logs.lines[0].find("other columns (a, b)"), std::string::npos) << logs.lines[0];
    // A vector of one checks both the kind of notice and that there was just one. It stops the
    // test on a mismatch, so the index on the next line is valid.
    ASSERT_EQ(told.notices, std::vector<SqliteStore::Notice>{SqliteStore::Notice::OtherShape});
    EXPECT_NE(told.sentences[0].find("is kept as"), std::string::npos);
}

TEST(SqliteStore, AnEmptyFileIsANewStoreWithOneLine) {
    StoreDir dir;
    // A file of 0 bytes holds nothing worth keeping, so it is used in place and not moved aside as
    // broken.
    writeAll(dir.file(), "");
    LogCapture logs;
    auto s = SqliteStore::open(dir.path);
    EXPECT_TRUE(s->isPersistent());
    EXPECT_TRUE(s->brokenFileMovedTo().empty());
    ASSERT_EQ(logs.lines.size(), 1u);
    EXPECT_NE(logs.lines[0].find("empty (0 bytes)"), std::string::npos) << logs.lines[0];
    s->setInt("x", 1);
    EXPECT_TRUE(s->tryFlush());
    s.reset();
    EXPECT_EQ(SqliteStore::open(dir.path)->getInt("x", 0), 1);
}

TEST(SqliteStore, ARenamedTableIsNamedInOneLineAndLeftBesideTheNewOne) {
    StoreDir dir;
    {
        auto s = SqliteStore::open(dir.path);
        s->setInt("my_lebel", 4);
        s->flush();
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(dir.file().c_str(), &db), SQLITE_OK);
    // The values now sit under a name the store does not read, while the file itself stays a valid
    // database.
    ASSERT_EQ(sqlite3_exec(db, "ALTER TABLE store RENAME TO store_old", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    LogCapture logs;
    auto s = SqliteStore::open(dir.path);
    EXPECT_TRUE(s->isPersistent());
    // The store does not take over the rows of the renamed table; it starts empty.
    EXPECT_TRUE(s->entries().empty());
    ASSERT_EQ(logs.lines.size(), 1u);
    EXPECT_NE(logs.lines[0].find("no table \"store\" (tables: store_old)"), std::string::npos)
        << logs.lines[0];
    s->setInt("my_lebel", 1);
    EXPECT_TRUE(s->tryFlush());
    s.reset();
    ASSERT_EQ(sqlite3_open(dir.file().c_str(), &db), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    // Read with plain SQL, because the store does not look at this table. The 4 from before must
    // still be there after the new game saved its 1.
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT value FROM store_old WHERE key = 'my_lebel'", -1, &st,
                                 nullptr),
              SQLITE_OK);
    ASSERT_EQ(sqlite3_step(st), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(st, 0), 4);
    sqlite3_finalize(st);
    sqlite3_close(db);
}

// --- a store that opens but cannot be written -----------------------------------------------

namespace {

// Sets FS_IMMUTABLE_FL, which even root cannot write through; false where the file system or
// the process's capabilities do not allow it.
bool makeImmutable(const std::string& path, bool on) {
    // Opening for reading is enough to change the flags, and it still works once the file is
    // immutable, which the call that clears the flag again relies on.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    // The flags are read, changed in one bit and written back, so other flags on the file stay as
    // they were.
    flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    ok = ok && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(fd);
    return ok;
}

void runSql(const std::string& file, const char* sql) {
    sqlite3* db = nullptr;
    // An ASSERT leaves only this helper, not the test that called it.
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* err = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, &err), SQLITE_OK) << (err ? err : "");
    // The message is null when the SQL worked, and freeing null does nothing.
    sqlite3_free(err);
    sqlite3_close(db);
}

}  // namespace

TEST(SqliteStore, AStoreThatRefusesWritesIsFoundAtOpenKeptAndSaidOnce) {
    struct Case {
        const char* what;
        std::function<bool(const StoreDir&)> spoil;  // false: cannot be set up here
        bool writable;
    };
    const Case cases[] = {
        {"a newer version's table with an extra NOT NULL column",
         [](const StoreDir& d) {
             // The old rows are copied with 1 in the new column, so they still load. A new row
             // written without that column breaks its NOT NULL rule, so the store can read but not
             // save.
             runSql(d.file(),
                    "CREATE TABLE newer (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
                    "value, added INTEGER NOT NULL) WITHOUT ROWID;"
                    "INSERT INTO newer SELECT key, type, value, 1 FROM store;"
                    "DROP TABLE store; ALTER TABLE newer RENAME TO store;");
             return true;
         },
         false},
        {"a trigger that aborts writes",
         [](const StoreDir& d) {
             // Triggers do not run on reads, so the two saved values still load while both
             // inserting and deleting rows are refused.
             runSql(d.file(),
                    "CREATE TRIGGER no_insert BEFORE INSERT ON store "
                    "BEGIN SELECT RAISE(ABORT, 'kept as it is'); END;"
                    "CREATE TRIGGER no_delete BEFORE DELETE ON store "
                    "BEGIN SELECT RAISE(ABORT, 'kept as it is'); END;");
             return true;
         },
         false},
        {"a WAL file it may not write",
         [](const StoreDir& d) {
             // The clean close removed the WAL, so an empty one is made first to have a file to
             // put the flag on.
             writeAll(d.file("save.db-wal"), "");
             return makeImmutable(d.file("save.db-wal"), true);
         },
         false},
        // The store never uses a shared-memory file, so one it may not write does not matter.
        {"a -shm file it may not write",
         [](const StoreDir& d) {
             writeAll(d.file("save.db-shm"), std::string(32768, '\0'));
             return makeImmutable(d.file("save.db-shm"), true);
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StoreDir dir;
        {
            auto s = SqliteStore::open(dir.path);
            s->setInt("my_lebel", 5);
            s->setString("get_item_lst", "110000000");
            s->flush();
        }
        // Only this one case is left out; the others still run.
        if (!c.spoil(dir)) {
            std::printf("[  SKIPPED ] %s: cannot set FS_IMMUTABLE_FL here\n", c.what);
            continue;
        }
        LogCapture logs;
        Told told;
        auto s = SqliteStore::open(dir.path, told.options());
        // A save that can be read but not written stays under its own name.
        EXPECT_TRUE(s->brokenFileMovedTo().empty());
        EXPECT_EQ(s->getInt("my_lebel", 0), 5);
        EXPECT_EQ(s->getString("get_item_lst", ""), "110000000");
        EXPECT_EQ(s->isPersistent(), c.writable);
        // Many failing saves in a row must not add log lines or notices, and the newest value must
        // stay readable in memory: 299 after the last round.
        for (int i = 0; i < 300; ++i) {
            s->setInt("exp_point", i);
            EXPECT_EQ(s->tryFlush(), c.writable);
        }
        EXPECT_EQ(s->getInt("exp_point", 0), 299);
        // Closed before the counting, so that a line logged while closing would be counted too.
        s.reset();
        EXPECT_EQ(logs.lines.size(), c.writable ? 0u : 1u);
        if (!logs.lines.empty()) {
            EXPECT_NE(logs.lines[0].find("cannot write save file"), std::string::npos)
                << logs.lines[0];
        }
        EXPECT_EQ(told.sentences.size(), c.writable ? 0u : 1u);
        // The flag has to come off before the folder can be deleted and before the next store
        // opens. For a file that does not exist the helper just returns false, which is ignored
        // here.
        for (const char* side : {"save.db-wal", "save.db-shm"})
            makeImmutable(dir.file(side), false);
        auto again = SqliteStore::open(dir.path);
        EXPECT_EQ(again->getInt("my_lebel", 0), 5);
        // A refused write left no trace, so the key is missing and the default of -1 comes back.
        EXPECT_EQ(again->getInt("exp_point", -1), c.writable ? 299 : -1);
    }
}

// --- crash safety ---------------------------------------------------------------------------

namespace {

// The child: a stream of flushed changes, reporting each flushed count through the pipe.
// Every flush writes, in one transaction: count = c, k<c%64> = c, s<c%8> = "c", and tmp = c
// (or removes tmp when c is a multiple of 5).
[[noreturn]] void writeForever(const std::string& folder, int reportFd) {
    // The child inherits the parent's sink at the fork, and its own log lines are not part of the
    // test.
    engine::setLogSink([](const std::string&) {});
    auto s = SqliteStore::open(folder);
    // The exit codes 3, 4 and 5 tell the parent, in its failure message, which step ended the
    // child.
    if (!s->isPersistent() || !s->brokenFileMovedTo().empty()) _exit(3);
    // Goes on from the count on file, so the counts keep rising from one child to the next.
    for (int c = s->getInt("count", 0) + 1;; ++c) {
        // For c = 130 the flush writes count = 130, k2 = 130 and s2 = 130 and removes tmp, as 130
        // divides by 5. The parent can work out from count alone what the other keys must hold.
        s->setInt("count", c);
        s->setInt("k" + std::to_string(c % 64), c);
        s->setString("s" + std::to_string(c % 8), std::to_string(c));
        if (c % 5 == 0) {
            s->remove("tmp");
        } else {
            s->setInt("tmp", c);
        }
        if (!s->tryFlush()) _exit(4);
        // Reported only after the flush succeeded, so each count the parent reads is one that has
        // to be on file. A write this small goes into a pipe whole, never in part.
        if (::write(reportFd, &c, sizeof c) != sizeof c) _exit(5);
    }
}

}  // namespace

TEST(SqliteStoreCrash, SigkillAtRandomMomentsNeverLosesAFlushedValue) {
    StoreDir dir;
    unsigned seed = unsigned(std::random_device{}());
    // Setting the variable to a printed seed repeats the same delays, though the moment each kill
    // lands still depends on the machine.
    if (const char* env = std::getenv("NEKONIWA_CRASH_SEED")) seed = unsigned(std::atol(env));
    SCOPED_TRACE("seed " + std::to_string(seed) + " (NEKONIWA_CRASH_SEED repeats a run)");
    std::mt19937 rng(seed);
    const auto start = std::chrono::steady_clock::now();
    const int wanted = 300;
    int last = 0, killedEarly = 0, iterations = 0;
    for (; iterations < wanted; ++iterations) {
        // The time limit keeps a slow machine from running for minutes; the check after the loop
        // still asks for at least 100 rounds.
        if (std::chrono::steady_clock::now() - start > std::chrono::seconds(15)) break;
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        // Each side closes the pipe end it does not use. If the parent kept the write end open,
        // its read loop below would wait forever instead of seeing the end of the data.
        if (pid == 0) {
            ::close(fds[0]);
            writeForever(dir.path, fds[1]);
        }
        ::close(fds[1]);
        // A quarter of the kills fall in the first millisecond, while the child opens the file.
        int micros = (rng() % 4 == 0) ? int(rng() % 1000) : int(rng() % 6000);
        ::usleep(useconds_t(micros));
        ::kill(pid, SIGKILL);
        int status = 0;
        // The child must be gone, with its locks on the file, before the parent opens the store.
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        // The writer loops without end, so a normal exit means that opening, flushing or reporting
        // failed.
        ASSERT_TRUE(WIFSIGNALED(status))
            << "the writer ended by itself with status " << WEXITSTATUS(status);
        // The pipe keeps what the child wrote even after it was killed.
        std::vector<int> reported;
        int c = 0;
        while (::read(fds[0], &c, sizeof c) == sizeof c) reported.push_back(c);
        ::close(fds[0]);
        if (reported.empty()) ++killedEarly;

        LogCapture logs;
        auto s = SqliteStore::open(dir.path);
        ASSERT_TRUE(s->isPersistent());
        // A kill must never leave a file that the next open takes for broken.
        ASSERT_TRUE(s->brokenFileMovedTo().empty()) << "iteration " << iterations;
        // A kill before the very first write leaves the file SQLite created, empty, and the
        // next open says so; once anything was flushed the file is never empty again.
        if (last == 0 && logs.lines.size() == 1 &&
            logs.lines[0].find("empty (0 bytes)") != std::string::npos) {
            logs.lines.clear();
        }
        ASSERT_TRUE(logs.lines.empty()) << logs.lines[0];
        int count = s->getInt("count", 0);
        // last is the count the previous round found on file, so this also covers a kill that came
        // before the child reported anything.
        ASSERT_GE(count, last) << "iteration " << iterations << ": a flushed count went back";
        if (!reported.empty()) {
            // The count may be ahead of the last report, since the kill can fall between the flush
            // and the write to the pipe.
            ASSERT_GE(count, reported.back()) << "iteration " << iterations;
        }
        // Every reported flush left its keys (later flushes may have overwritten them with more).
        for (int r : reported) {
            // The k keys repeat after 64 counts. If 3 was reported and the child got as far as 67,
            // k3 holds 67: not less than 3, and with the same remainder.
            int k = s->getInt("k" + std::to_string(r % 64), -1);
            ASSERT_GE(k, r) << "iteration " << iterations;
            ASSERT_EQ(k % 64, r % 64);
        }
        // The last transaction on file is whole: all its keys or none.
        if (count > 0) {
            // The keys that belong to the newest count must all carry it. A transaction stored
            // only in part would show here as an older value beside the new count.
            ASSERT_EQ(s->getInt("k" + std::to_string(count % 64), -1), count);
            ASSERT_EQ(s->getString("s" + std::to_string(count % 8), ""), std::to_string(count));
            // On a multiple of 5 the removal of tmp must have arrived with the rest; otherwise tmp
            // equals the count.
            ASSERT_EQ(s->getInt("tmp", -1), count % 5 == 0 ? -1 : count);
        }
        last = count;
    }
    EXPECT_GE(iterations, 100) << "too slow a machine to kill the writer often enough";
    // Shows that at least one flush got through, so the checks above had something to test.
    EXPECT_GT(last, 0);
    RecordProperty("iterations", iterations);
    RecordProperty("flushes", last);
    std::printf("[          ] %d kills (%d before the first flush), %d flushed counts\n",
                iterations, killedEarly, last);
}

TEST(SqliteStore, AReadOnlySaveFileIsLoadedLeftAloneAndSaidOnce) {
    const struct {
        const char* name;
        bool closed;
    } cases[] = {{"a store that was closed", true}, {"a store left open by a killed game", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StoreDir dir;
        ASSERT_TRUE(saveInAGameThatEnds(dir.path, "x", 1, c.closed));
        std::vector<std::string> files = {dir.file()};
        // After a kill the newest values are still in the WAL, so it is made read-only as well.
        if (!c.closed) files.push_back(dir.file("save.db-wal"));
        for (const auto& f : files) ::chmod(f.c_str(), 0444);
        // Root ignores file modes, so as root the check runs in a child that is "nobody"; the
        // folder stays root's, so that SQLite cannot make the side file it reads a WAL with.
        const bool asRoot = ::geteuid() == 0;
        const uid_t nobody = 65534;
        if (asRoot) {
            // The files go to the user the child will run as, yet mode 0444 still denies writing.
            // The folder needs 0755 because mkdtemp makes it for its owner alone, and nobody has
            // to get in without being able to create files there.
            for (const auto& f : files) ASSERT_EQ(::chown(f.c_str(), nobody, nobody), 0);
            ASSERT_EQ(::chmod(dir.path.c_str(), 0755), 0);
        }
        const std::string bytes = readAll(dir.file());
        // Returns a number instead of using the test macros, because a failure recorded in a
        // forked child would not reach the parent. Each code names one broken rule, and 0 means
        // that all of them held.
        auto check = [&]() -> int {
            LogCapture logs;
            Told told;
            auto s = SqliteStore::open(dir.path, told.options());
            if (s->isPersistent()) return 10;
            if (!s->brokenFileMovedTo().empty()) return 11;
            // For the killed game this value has to come out of the WAL.
            if (s->getInt("x", 0) != 1) return 12;
            if (logs.lines.size() != 1) return 13;
            if (logs.lines[0].find("read-only") == std::string::npos) return 14;
            s->setInt("x", 2);
            // Tried twice, to see that the second failure adds neither a log line nor a notice.
            if (s->tryFlush() || s->tryFlush()) return 15;
            if (logs.lines.size() != 1 || told.sentences.size() != 1) return 16;
            if (told.sentences[0].find("will not be kept") == std::string::npos) return 17;
            s.reset();
            // Compared after the close, since closing a store is also a moment when its file could
            // change.
            if (readAll(dir.file()) != bytes) return 18;
            return 0;
        };
        if (!asRoot) {
            EXPECT_EQ(check(), 0);
            continue;
        }
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // The group is dropped first: once the user is no longer root, the process may not
            // change its group any more.
            if (::setgid(nobody) != 0 || ::setuid(nobody) != 0) _exit(20);
            // _exit leaves without running the rest of the test or its cleanup in the child, so
            // the folder stays there for the parent.
            _exit(check());
        }
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "see the return codes of check()";
    }
}

TEST(SqliteStore, AnUnreadableSaveIsNeverOverwrittenWithANewGame) {
    StoreDir dir;
    {
        auto s = SqliteStore::open(dir.path);
        s->setInt("my_lebel", 7);
        s->flush();
    }
    ::chmod(dir.file().c_str(), 0);
    const bool asRoot = ::geteuid() == 0;
    const uid_t nobody = 65534;
    if (asRoot) {
        // Unlike the read-only test, the folder itself goes to nobody. The store could therefore
        // rename the file or put a new one in its place, and it has to leave it alone all the
        // same.
        ASSERT_EQ(::chown(dir.path.c_str(), nobody, nobody), 0);
        ASSERT_EQ(::chown(dir.file().c_str(), nobody, nobody), 0);
    }
    auto check = [&]() -> int {
        LogCapture logs;
        Told told;
        auto s = SqliteStore::open(dir.path, told.options());
        if (s->isPersistent() || !s->brokenFileMovedTo().empty()) return 10;
        // The stored 7 cannot be read, so the default of 1 comes back.
        if (s->getInt("my_lebel", 1) != 1) return 11;
        if (logs.lines.size() != 1 || logs.lines[0].find("stays as it is") == std::string::npos)
            return 12;
        ::chmod(dir.file().c_str(), 0644);  // readable again: still not this run's to write
        s->setInt("my_lebel", 1);
        s->setBool("fst_play", true);
        // File and folder can both be written by now. The flush must still fail, because it would
        // put a new game over progress this run never managed to read.
        if (s->tryFlush()) return 13;
        if (logs.lines.size() != 1 || told.sentences.size() != 1) return 14;
        return 0;
    };
    int result = 0;
    if (!asRoot) {
        result = check();
    } else {
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            if (::setgid(nobody) != 0 || ::setuid(nobody) != 0) _exit(20);
            _exit(check());
        }
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status));
        result = WEXITSTATUS(status);
    }
    // 20 stands for a child that could not give up root; the other codes come from check().
    EXPECT_EQ(result, 0) << "see the return codes of check()";
    ::chmod(dir.file().c_str(), 0644);
    // The old value is still there, so nothing of the new game reached the file.
    EXPECT_EQ(SqliteStore::open(dir.path)->getInt("my_lebel", 0), 7);
}

// --- a full disk and a read-only mount --------------------------------------------------------

TEST(SqliteStoreDisk, AFullDiskAtLaunchKeepsTheSavePlaysOnAndSavesOnceThereIsRoom) {
    SmallDisk disk(256);
    // A small disk needs a mount, which not each machine allows; the reason goes into the skip
    // message.
    if (!disk.mounted) GTEST_SKIP() << disk.why;
    {
        auto s = SqliteStore::open(disk.path);
        s->setInt("my_lebel", 6);
        s->setInt("exp_point", 40);
        s->flush();
    }
    // Filled only after the first store has closed, so the save is whole but the next open finds
    // no room to write.
    disk.fill();
    LogCapture logs;
    Told told;
    auto s = SqliteStore::open(disk.path, told.options());
    EXPECT_TRUE(s->brokenFileMovedTo().empty());
    // A rename needs hardly any room and would work even now, so the names are checked: a full
    // disk must not pass for a broken file.
    for (const auto& e : fs::directory_iterator(disk.path)) {
        EXPECT_EQ(e.path().filename().string().find("broken"), std::string::npos);
    }
    EXPECT_EQ(s->getInt("my_lebel", 0), 6);
    EXPECT_EQ(s->getInt("exp_point", 0), 40);
    EXPECT_FALSE(s->isPersistent());
    // Twenty failed saves in a row, which have to share the one log line and the one notice.
    for (int i = 41; i <= 60; ++i) {
        s->setInt("exp_point", i);
        EXPECT_FALSE(s->tryFlush());
    }
    ASSERT_EQ(logs.lines.size(), 1u) << logs.lines.back();
    EXPECT_NE(logs.lines[0].find("tries again at every save"), std::string::npos) << logs.lines[0];
    ASSERT_EQ(told.sentences.size(), 1u);
    EXPECT_NE(told.sentences[0].find("keeps trying"), std::string::npos);

    disk.makeRoom();
    // A flush with room again is enough to recover; the store does not have to be opened anew.
    s->setInt("exp_point", 61);
    EXPECT_TRUE(s->tryFlush());
    EXPECT_TRUE(s->isPersistent());
    ASSERT_EQ(logs.lines.size(), 2u);
    EXPECT_NE(logs.lines[1].find("works again"), std::string::npos) << logs.lines[1];
    s.reset();
    s = SqliteStore::open(disk.path);
    EXPECT_EQ(s->getInt("my_lebel", 0), 6);
    EXPECT_EQ(s->getInt("exp_point", 0), 61);
}

TEST(SqliteStoreDisk, ADiskThatFillsDuringPlayIsOneLineAndSavingResumesWithRoom) {
    SmallDisk disk(256);
    if (!disk.mounted) GTEST_SKIP() << disk.why;
    LogCapture logs;
    Told told;
    auto s = SqliteStore::open(disk.path, told.options());
    s->setInt("my_lebel", 2);
    // The store has to work before the disk fills, so that the failure starts during play and not
    // at launch.
    ASSERT_TRUE(s->tryFlush());
    disk.fill();
    std::string big(4096, 'x');
    // A hundred values of 4096 bytes come to 409,600 bytes. The first flushes may still fit, so
    // their results are not checked, only the state after the last one.
    for (int i = 0; i < 100; ++i) {
        s->setString("filler" + std::to_string(i), big);  // more than the WAL's room
        s->tryFlush();
    }
    EXPECT_FALSE(s->isPersistent());
    ASSERT_EQ(logs.lines.size(), 1u);
    EXPECT_NE(logs.lines[0].find("cannot save to"), std::string::npos) << logs.lines[0];
    EXPECT_EQ(told.sentences.size(), 1u);
    disk.makeRoom();
    // Takes back the fillers, both those that were saved and those still waiting, so the next
    // flush has little left to write.
    for (int i = 0; i < 100; ++i) s->remove("filler" + std::to_string(i));
    s->setInt("my_lebel", 3);
    EXPECT_TRUE(s->tryFlush());
    s.reset();
    s = SqliteStore::open(disk.path);
    EXPECT_EQ(s->getInt("my_lebel", 0), 3);
    // Only my_lebel remains: no filler came back from the file or from the failed writes.
    EXPECT_EQ(s->entries().size(), 1u);
}

TEST(SqliteStoreDisk, ASaveOnAReadOnlyMountIsLoadedAndSaidOnce) {
    const struct {
        const char* name;
        bool closed;
    } cases[] = {{"a store that was closed", true}, {"a store left open by a killed game", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SmallDisk disk(256);
        if (!disk.mounted) GTEST_SKIP() << disk.why;
        // The save is made while the mount can still be written, with its WAL left behind in the
        // second case.
        ASSERT_TRUE(saveInAGameThatEnds(disk.path, "my_lebel", 8, c.closed));
        if (!disk.remountReadOnly()) GTEST_SKIP() << "cannot remount the tmpfs read-only";
        LogCapture logs;
        Told told;
        auto s = SqliteStore::open(disk.path, told.options());
        // With a WAL left over, the 8 is not in the main file yet. It has to be read although
        // SQLite cannot create a side file on this mount.
        EXPECT_EQ(s->getInt("my_lebel", 0), 8);
        EXPECT_FALSE(s->isPersistent());
        s->setInt("my_lebel", 9);
        EXPECT_FALSE(s->tryFlush());
        ASSERT_EQ(logs.lines.size(), 1u);
        EXPECT_NE(logs.lines[0].find("read-only"), std::string::npos) << logs.lines[0];
        ASSERT_EQ(told.sentences.size(), 1u);
        // The sentence differs from that of a full disk: it says the progress is lost, not that
        // the store keeps trying.
        EXPECT_NE(told.sentences[0].find("will not be kept"), std::string::npos);
    }
}

TEST(SqliteStore, ACheckpointAfterEachFlushLeavesTheWholeSaveInTheFileAlone) {
    // The browser copies the save folder after every flush: with the WAL truncated each time,
    // the file alone, copied without its WAL, holds every flushed value.
    StoreDir dir;
    SqliteStore::Options options;
    options.checkpointAfterFlush = true;
    auto s = SqliteStore::open(dir.path, options);
    ASSERT_TRUE(s->isPersistent());
    for (int i = 0; i < 50; ++i) {
        s->setInt("exp_point", i);
        // Alternates between nine 0s and nine 1s, so each flush changes the string; the last
        // round, 49, is odd and leaves the 1s.
        s->setString("get_item_lst", std::string(9, char('0' + i % 2)));
        ASSERT_TRUE(s->tryFlush());
        // The WAL still exists but is cut to 0 bytes, so the flushed values are in the main file
        // by now.
        ASSERT_EQ(fs::file_size(dir.file("save.db-wal")), 0u) << "flush " << i;
    }
    StoreDir copy;
    // Copied while the first store is still open, so closing it cannot be what moved the values
    // into the file.
    fs::copy_file(dir.file(), copy.file());
    auto reread = SqliteStore::open(copy.path);
    EXPECT_EQ(reread->getInt("exp_point", -1), 49);
    EXPECT_EQ(reread->getString("get_item_lst", ""), "111111111");
}
