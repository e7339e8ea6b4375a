/*
 * Checks a typed key-value store against real files in throwaway folders. Values go through the
 * setters into a pending set, reach the file at a flush, and are then read back by opening the
 * folder again, so a test closes one store before it relies on what the next one finds. Damaged,
 * foreign, missing or read-only files are put in place by hand, and the tests look at where the
 * old file went and what was logged. The crash test forks a writer that flushes without end, kills
 * it, and compares the file with the counts it reported through a pipe.
 */
#include "engine/backends/sqlite/SqliteStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

using engine::SqliteStore;
namespace fs = std::filesystem;

namespace {

// Owns a temporary folder for one test. Declare it before any store: locals are destroyed in
// reverse order, so the database is closed before the folder is deleted.
struct StoreDir {
    StoreDir() {
        // Not const, because mkdtemp replaces the six X characters in this buffer with the name it
        // created.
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
            // Searching backwards from position 0 can match only at the start, which makes this a
            // prefix test.
            if (n.rfind(prefix, 0) == 0) out.push_back(n);
        }
        // A directory iterator gives names in no fixed order.
        std::sort(out.begin(), out.end());
        return out;
    }
    std::string path;
};

// Collects log lines from its construction on, so it has to exist before the open under test. The
// sink holds a pointer to this object; the destructor takes the sink away before lines is gone.
struct LogCapture {
    LogCapture() {
        engine::setLogSink([this](const std::string& l) { lines.push_back(l); });
    }
    ~LogCapture() { engine::setLogSink({}); }
    std::vector<std::string> lines;
};

// Binary mode keeps the bytes comparable with what was written. A file that cannot be opened reads
// as an empty string.
std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeAll(const std::string& path, const std::string& bytes) {
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before the caller opens it.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace

TEST(SqliteStore, ReadsGiveTheDefaultForMissingKeysAndOtherTypes) {
    StoreDir dir;
    auto s = SqliteStore::open(dir.path);
    ASSERT_TRUE(s->isPersistent());
    EXPECT_EQ(s->path(), dir.file());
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
        // The inner scope closes this store, so the reads below come from the file and not from
        // its memory.
        auto s = SqliteStore::open(dir.path);
        s->setBool("t", true);
        s->setBool("f", false);
        s->setInt("min", INT32_MIN);
        s->setInt("max", INT32_MAX);
        s->setInt("min64", INT64_MIN);
        s->setInt("max64", INT64_MAX);
        // Larger than INT32_MAX, 2147483647: cut to a signed 32-bit integer it would read back as
        // -192522496.
        s->setInt("after2038", 4102444800);  // 2100-01-01 00:00:00 UTC
        s->setInt("zero", 0);
        s->setString("empty", "");
        s->setString("ja", "【ネコ】さみしいにゃん。。");
        // The length is given because a plain C string would end at the zero byte and store just
        // "a".
        s->setString("nul", std::string("a\0b", 3));
        s->setString("", "empty key");
        s->flush();
    }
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
    EXPECT_EQ(s->entries().size(), 12u);
}

// Saves from before integers were 64-bit hold the same table; their values read unchanged.
TEST(SqliteStore, ASaveOfThirtyTwoBitIntegersLoads) {
    StoreDir dir;
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(dir.file().c_str(), &db), SQLITE_OK);
    // The type column tells how to read the value: 0 is a bool, 1 an integer, 2 a string. A change
    // to these numbers would make existing saves unreadable, which is what this test guards.
    ASSERT_EQ(sqlite3_exec(db,
                           "CREATE TABLE store (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT "
                           "NULL, value) WITHOUT ROWID;"
                           "INSERT INTO store VALUES ('last_time', 1, 2147483647),"
                           "('exp_point', 1, -7), ('fst_play', 0, 0), ('get_item_lst', 2, "
                           "'101000000');",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(db);
    auto s = SqliteStore::open(dir.path);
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
        EXPECT_EQ(s->pendingCount(), 1u);
        s->flush();
        EXPECT_EQ(s->pendingCount(), 0u);
        // Both writes are still pending when the store is destroyed, and destruction does not
        // flush: kept falls back to 1 and lost is absent after the reopen.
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
        // The pending write and the pending removal of one key must end as a removal, whichever
        // was recorded first being superseded.
        s->setInt("never", 3);
        s->remove("never");  // written and removed before any flush
        s->flush();
        s->remove("a");
        s->remove("nothing");  // removing a missing key is fine
        EXPECT_EQ(s->getInt("a", -1), -1);
        s->flush();
        s->remove("b");  // not flushed: b comes back
    }
    auto s = SqliteStore::open(dir.path);
    EXPECT_EQ(s->getInt("a", -1), -1);
    EXPECT_EQ(s->getInt("b", -1), 2);
    EXPECT_EQ(s->getInt("never", -1), -1);
    ASSERT_EQ(s->entries().size(), 1u);
}

TEST(SqliteStore, EntriesAreSortedAndIncludePendingWrites) {
    StoreDir dir;
    auto s = SqliteStore::open(dir.path);
    // The key that sorts last is written first and flushed, while the other two stay pending. The
    // result is in order only if file and pending entries are merged before sorting.
    s->setInt("my_lebel", 3);
    s->flush();
    s->setString("get_item_lst", "101000000");
    s->setBool("is_sound", true);
    auto e = s->entries();
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].key, "get_item_lst");
    // std::get throws when the variant holds another type, so this checks the stored type as well
    // as the value.
    EXPECT_EQ(std::get<std::string>(e[0].value), "101000000");
    EXPECT_EQ(e[1].key, "is_sound");
    EXPECT_EQ(std::get<bool>(e[1].value), true);
    EXPECT_EQ(e[2].key, "my_lebel");
    EXPECT_EQ(std::get<int64_t>(e[2].value), 3);
}

TEST(SqliteStore, FlushWithNothingPendingIsFreeAndFullSyncWorksToo) {
    StoreDir dir;
    {
        auto s = SqliteStore::open(dir.path, {SqliteStore::Sync::Full, nullptr});
        // Nothing has been set yet, and an empty flush counts as a success.
        EXPECT_TRUE(s->tryFlush());
        s->setInt("x", 1);
        EXPECT_TRUE(s->tryFlush());
    }
    EXPECT_EQ(SqliteStore::open(dir.path)->getInt("x", 0), 1);
}

TEST(SqliteStore, GarbageFileIsKeptAsideAndAFreshStoreStarts) {
    StoreDir dir;
    std::string garbage = "this is not a database\n";
    // The product is cut to a char, so the 200 added bytes are all different and include zero and
    // non-text values. A copy that treated the file as text would not match later.
    for (int i = 0; i < 200; ++i) garbage += char(i * 7);
    writeAll(dir.file(), garbage);
    engine::Clock clock;
    // A virtual clock that stands still lets the test work out the time stamp in the moved file's
    // name beforehand. Using its localTime() keeps the time zone the same on both sides.
    clock.setVirtual(0);
    std::tm t = clock.localTime();
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &t);

    LogCapture logs;
    auto s = SqliteStore::open(dir.path, {SqliteStore::Sync::Normal, &clock});
    ASSERT_TRUE(s->isPersistent());
    EXPECT_TRUE(s->entries().empty());
    std::string moved = "save.db.broken-" + std::string(stamp);
    EXPECT_EQ(s->brokenFileMovedTo(), dir.file(moved));
    EXPECT_EQ(readAll(dir.file(moved)), garbage);
    ASSERT_EQ(logs.lines.size(), 1u);
    EXPECT_NE(logs.lines[0].find("kept it as " + dir.file(moved)), std::string::npos)
        << logs.lines[0];
    EXPECT_NE(logs.lines[0].find("fresh store"), std::string::npos);

    // The fresh store works and persists.
    s->setInt("my_lebel", 2);
    s->flush();
    // Closes the store before the file is opened again and, further down, overwritten.
    s.reset();
    EXPECT_EQ(SqliteStore::open(dir.path)->getInt("my_lebel", 0), 2);

    // A second broken file at the same clock second gets its own name.
    writeAll(dir.file(), garbage);
    s = SqliteStore::open(dir.path, {SqliteStore::Sync::Normal, &clock});
    EXPECT_EQ(s->brokenFileMovedTo(), dir.file(moved + "-2"));
    EXPECT_EQ(dir.named("save.db.broken-").size(), 2u);
}

TEST(SqliteStore, FileFailingTheIntegrityCheckIsKeptAside) {
    StoreDir dir;
    {
        auto s = SqliteStore::open(dir.path);
        // 2000 values of 40 bytes are at least 80,000 bytes, well over the four 4096-byte blocks
        // required below.
        for (int i = 0; i < 2000; ++i)
            s->setString("key" + std::to_string(i), std::string(40, 'v'));
        s->flush();
    }  // the last connection closing checkpoints the WAL into save.db
    std::string bytes = readAll(dir.file());
    ASSERT_GT(bytes.size(), 4096u * 4);
    // Scramble the middle of the file's b-tree pages but keep its header valid.
    for (size_t i = 4096 * 2; i < bytes.size() - 4096; i += 3) bytes[i] = char(0x5A ^ bytes[i]);
    writeAll(dir.file(), bytes);

    LogCapture logs;
    auto s = SqliteStore::open(dir.path);
    EXPECT_TRUE(s->entries().empty());
    EXPECT_FALSE(s->brokenFileMovedTo().empty());
    EXPECT_EQ(readAll(s->brokenFileMovedTo()), bytes);
    ASSERT_EQ(logs.lines.size(), 1u);
    EXPECT_NE(logs.lines[0].find("unusable"), std::string::npos) << logs.lines[0];
}

TEST(SqliteStore, StaleWalOfABrokenFileIsMovedWithIt) {
    StoreDir dir;
    writeAll(dir.file(), "garbage garbage garbage garbage garbage garbage garbage garbage");
    // SQLite finds a write-ahead log by the database's name plus "-wal". Left behind, this one
    // would sit beside the fresh save.db as if it belonged to it.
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
    // A file inside shows that the folder is moved whole, not emptied or deleted.
    writeAll(dir.file() + "/inside", "x");
    LogCapture logs;
    auto s = SqliteStore::open(dir.path);
    EXPECT_TRUE(s->isPersistent());
    ASSERT_FALSE(s->brokenFileMovedTo().empty());
    EXPECT_EQ(readAll(s->brokenFileMovedTo() + "/inside"), "x");
    EXPECT_EQ(logs.lines.size(), 1u);
}

TEST(SqliteStore, MissingFolderGivesAMemoryStoreAndOneLogLine) {
    StoreDir dir;
    LogCapture logs;
    auto s = SqliteStore::open(dir.path + "/no/such/folder");
    EXPECT_FALSE(s->isPersistent());
    ASSERT_EQ(logs.lines.size(), 1u);
    EXPECT_NE(logs.lines[0].find("in memory only"), std::string::npos) << logs.lines[0];
    s->setInt("x", 1);
    // A flush succeeds in memory too, so its result does not tell that anything is on disk;
    // isPersistent() does.
    EXPECT_TRUE(s->tryFlush());
    EXPECT_EQ(s->getInt("x", 0), 1);
}

TEST(SqliteStore, AnotherProgramsTableIsNotOurs) {
    // A valid SQLite file whose "store" table has other columns cannot be read: kept aside.
    StoreDir dir;
    {
        // Lets the store create a valid file first, so that the table's columns are the one thing
        // wrong with it.
        auto s = SqliteStore::open(dir.path);
        s->setInt("x", 1);
        s->flush();
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(dir.file().c_str(), &db), SQLITE_OK);
    ASSERT_EQ(
        sqlite3_exec(db, "DROP TABLE store; CREATE TABLE store (a, b);", nullptr, nullptr, nullptr),
        SQLITE_OK);
    sqlite3_close(db);
    auto s = SqliteStore::open(dir.path);
    EXPECT_FALSE(s->brokenFileMovedTo().empty());
    EXPECT_TRUE(s->entries().empty());
}

// --- crash safety ---------------------------------------------------------------------------

namespace {

// The child: a stream of flushed changes, reporting each flushed count through the pipe.
// Every flush writes, in one transaction: count = c, k<c%64> = c, s<c%8> = "c", and tmp = c
// (or removes tmp when c is a multiple of 5).
[[noreturn]] void writeForever(const std::string& folder, int reportFd) {
    engine::setLogSink([](const std::string&) {});
    auto s = SqliteStore::open(folder);
    if (!s->isPersistent() || !s->brokenFileMovedTo().empty()) _exit(3);
    // Goes on from the count on file, so counts keep rising from one child to the next. With 41
    // stored, the first round writes count, k42 and tmp as 42 and s2 as "42"; round 45 removes
    // tmp.
    for (int c = s->getInt("count", 0) + 1;; ++c) {
        s->setInt("count", c);
        s->setInt("k" + std::to_string(c % 64), c);
        s->setString("s" + std::to_string(c % 8), std::to_string(c));
        if (c % 5 == 0) {
            s->remove("tmp");
        } else {
            s->setInt("tmp", c);
        }
        if (!s->tryFlush()) _exit(4);
        // Reported after the flush succeeded, never before. A kill between the two leaves a
        // flushed count unreported, so the file may be ahead of the reports but must not be behind
        // them.
        if (::write(reportFd, &c, sizeof c) != sizeof c) _exit(5);
    }
}

}  // namespace

TEST(SqliteStoreCrash, SigkillAtRandomMomentsNeverLosesAFlushedValue) {
    StoreDir dir;
    unsigned seed = unsigned(std::random_device{}());
    if (const char* env = std::getenv("NEKONIWA_CRASH_SEED")) seed = unsigned(std::atol(env));
    SCOPED_TRACE("seed " + std::to_string(seed) + " (NEKONIWA_CRASH_SEED repeats a run)");
    std::mt19937 rng(seed);
    const auto start = std::chrono::steady_clock::now();
    const int wanted = 300;
    int last = 0, killedEarly = 0, iterations = 0;
    for (; iterations < wanted; ++iterations) {
        // Ends the loop early on a slow machine; the check on iterations after the loop decides
        // whether enough kills were made.
        if (std::chrono::steady_clock::now() - start > std::chrono::seconds(15)) break;
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(fds[0]);
            // Does not return, so the child never reaches the parent's code below.
            writeForever(dir.path, fds[1]);
        }
        ::close(fds[1]);
        // A quarter of the kills fall in the first millisecond, while the child opens the file.
        int micros = (rng() % 4 == 0) ? int(rng() % 1000) : int(rng() % 6000);
        ::usleep(useconds_t(micros));
        ::kill(pid, SIGKILL);
        int status = 0;
        // Waits until the child is really gone, so it no longer holds the database or the pipe.
        // What it wrote to the pipe stays readable.
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status))
            << "the writer ended by itself with status " << WEXITSTATUS(status);
        // The read loop ends because no write end is left open: the parent closed its own after
        // the fork and the child's closed with its death.
        std::vector<int> reported;
        int c = 0;
        while (::read(fds[0], &c, sizeof c) == sizeof c) reported.push_back(c);
        ::close(fds[0]);
        if (reported.empty()) ++killedEarly;

        LogCapture logs;
        // Opening recovers whatever the kill left behind. The store is closed again at the end of
        // this round, so no SQLite connection is carried across the next fork.
        auto s = SqliteStore::open(dir.path);
        ASSERT_TRUE(s->isPersistent());
        ASSERT_TRUE(s->brokenFileMovedTo().empty()) << "iteration " << iterations;
        // The message is evaluated only when the check fails, and then lines has a first element.
        ASSERT_TRUE(logs.lines.empty()) << logs.lines[0];
        int count = s->getInt("count", 0);
        ASSERT_GE(count, last) << "iteration " << iterations << ": a flushed count went back";
        if (!reported.empty()) {
            ASSERT_GE(count, reported.back()) << "iteration " << iterations;
        }
        // Every reported flush left its keys (later flushes may have overwritten them with more).
        for (int r : reported) {
            // A slot is reused every 64 counts: after 5 is reported, k5 may already hold 69. So
            // the value may be larger than r but must have the same remainder.
            int k = s->getInt("k" + std::to_string(r % 64), -1);
            ASSERT_GE(k, r) << "iteration " << iterations;
            ASSERT_EQ(k % 64, r % 64);
        }
        // The last transaction on file is whole: all its keys or none.
        if (count > 0) {
            // At count 130 this expects k2 to be 130, s2 to be "130" and tmp to be missing, as 130
            // is a multiple of 5. A mix of two transactions would break one of these.
            ASSERT_EQ(s->getInt("k" + std::to_string(count % 64), -1), count);
            ASSERT_EQ(s->getString("s" + std::to_string(count % 8), ""), std::to_string(count));
            ASSERT_EQ(s->getInt("tmp", -1), count % 5 == 0 ? -1 : count);
        }
        last = count;
    }
    EXPECT_GE(iterations, 100) << "too slow a machine to kill the writer often enough";
    EXPECT_GT(last, 0);
    RecordProperty("iterations", iterations);
    RecordProperty("flushes", last);
    std::printf("[          ] %d kills (%d before the first flush), %d flushed counts\n",
                iterations, killedEarly, last);
}

TEST(SqliteStore, AReadOnlySaveFileIsLeftAloneAndTheRunKeepsProgressInMemory) {
    StoreDir dir;
    {
        auto s = SqliteStore::open(dir.path);
        s->setInt("x", 1);
        s->flush();
    }
    ::chmod(dir.file().c_str(), 0444);
    // Root ignores file modes, so as root the check runs in a child that is "nobody".
    const bool asRoot = ::geteuid() == 0;
    const uid_t nobody = 65534;
    // The file and its folder go to the unprivileged user. The folder stays writable for its
    // owner, so the file could be renamed there, and the check shows that it was not.
    if (asRoot) {
        ASSERT_EQ(::chown(dir.path.c_str(), nobody, nobody), 0);
        ASSERT_EQ(::chown(dir.file().c_str(), nobody, nobody), 0);
        ASSERT_EQ(::chmod(dir.path.c_str(), 0755), 0);
    }
    // Gives a number instead of using test assertions, because a failure recorded in a forked
    // child would not reach the parent. The number becomes the child's exit status; 20 stands for
    // a failed change of user.
    auto check = [&]() -> int {
        LogCapture logs;
        auto s = SqliteStore::open(dir.path);
        if (s->isPersistent()) return 10;
        if (!s->brokenFileMovedTo().empty()) return 11;
        if (!fs::exists(dir.file())) return 12;
        if (logs.lines.size() != 1) return 13;
        if (logs.lines[0].find("read-only") == std::string::npos) return 14;
        return 0;
    };
    if (!asRoot) {
        EXPECT_EQ(check(), 0);
        return;
    }
    pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        // The group has to change first: once the user is no longer root, the process may not
        // change its group.
        if (::setgid(nobody) != 0 || ::setuid(nobody) != 0) _exit(20);
        // Ends the child here, so it neither deletes the shared folder through StoreDir nor goes
        // on with the remaining tests.
        _exit(check());
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    // The exit status has a meaning only if the child ended by itself and not by a signal.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "see the return codes of check()";
}
