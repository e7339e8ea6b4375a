#include "engine/backends/sqlite/SqliteStore.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <functional>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/TextFile.h"

// Durability: WAL with synchronous=NORMAL (the default here), chosen by measurement.
//
// bench/store_flush.cpp (median of each flush; ext4 on a virtio disk of a developer machine):
//   one changed int:   NORMAL 16 us, FULL 135 us
//   five changed keys: NORMAL 20 us, FULL 155 us
// The number of keys hardly matters; FULL's price is the fsync of the WAL at every commit, and
// this disk's fsync is a cheap one: on phone flash a single fsync takes milliseconds, tens of
// them under load. The game flushes on the main thread right after nearly every write (nineteen
// write+flush pairs in the launch fill alone, then one per food tick and per tap that
// changes progress), so FULL would put a visible stall into the launch and eat a real share of a
// 16 ms frame during play, for every write.
//
// What NORMAL gives up, and what it does not: under WAL a commit is written into the WAL file
// (the operating system's page cache) before flush() returns; only the fsync waits for the next
// checkpoint. A killed process therefore loses nothing that was flushed, and that is how a mobile
// game usually ends: swiped away, killed in the background, crashed. The SIGKILL test in
// tests/unit/engine/SqliteStoreTest.cpp checks it hundreds of times. Only a power loss or a kernel
// crash can lose the commits since the last checkpoint, and even then the file stays consistent: it
// goes back to an earlier flushed state, never to a torn one, and the next launch opens it. For a
// handful of progress counters that is the better trade than a stall at every write.
//
// Opening, with its test write: 0.9 ms alone (0.26 ms without the write), but 1.0-1.1 ms with
// the run's first flush, as before it (bench BM_OpenAndFirstFlush): the first commit of a run
// creates the WAL and syncs its header, whichever commit that is. The exclusive lock took a
// one-int flush from 14.6 to 9.0 us (no file locking per transaction).

namespace engine {

namespace {

enum : int { kBool = 0, kInt = 1, kString = 2 };

// Not an SQLite code: the file is a sound database whose table "store" has other columns.
constexpr int kOtherShape = -1;

// Written and removed again in one transaction by the test write at open.
const char* const kProbeKey = "store.write_check";

bool exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0;
}

std::string errorOf(sqlite3* db, int rc) {
    std::string s = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return s + " (code " + std::to_string(rc) + ")";
}

bool exec(sqlite3* db, const char* sql, std::string& reason) {
    char* err = nullptr;
    int rc = sqlite3_exec(db, sql, nullptr, nullptr, &err);
    if (rc == SQLITE_OK) return true;
    reason = std::string(sql) + ": " + (err ? err : sqlite3_errstr(rc));
    sqlite3_free(err);
    return false;
}

// Runs a statement that yields one text value in its first row.
bool queryText(sqlite3* db, const char* sql, std::string& out, std::string& reason, int& rcOut) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(st);
        if (rc == SQLITE_ROW) {
            const unsigned char* t = sqlite3_column_text(st, 0);
            out = t ? reinterpret_cast<const char*>(t) : "";
            rc = SQLITE_OK;
        } else if (rc == SQLITE_DONE) {
            out.clear();
            rc = SQLITE_OK;
        }
    }
    if (rc != SQLITE_OK) reason = std::string(sql) + ": " + errorOf(db, rc);
    sqlite3_finalize(st);
    rcOut = rc;
    return rc == SQLITE_OK;
}

// What the file itself is at fault for; everything else (full, I/O, read-only, busy, cannot
// open) is the surroundings' fault and leaves the file where it is.
bool isDamage(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string oneLine(std::string text) {
    for (char& c : text) {
        if (c == '\n' || c == '\r') c = ' ';
    }
    return text;
}

// Something that is not a regular file, or a non-empty file without SQLite's header. Checked
// before SQLite sees the file, so that SQLite never touches (and resets) the side files of
// something not its own.
bool isNotADatabase(const std::string& path, std::string& reason) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return false;
    if (!S_ISREG(st.st_mode)) {
        reason = "not a file";
        return true;
    }
    if (st.st_size == 0) return false;
    static const char header[16] = "SQLite format 3";  // with its terminating NUL
    char head[16] = {};
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;  // SQLite will say why it cannot open it
    size_t n = std::fread(head, 1, sizeof head, f);
    std::fclose(f);
    if (n == sizeof head && std::memcmp(head, header, sizeof head) == 0) return false;
    reason = "not a SQLite database";
    return true;
}

off_t sizeOf(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_size : -1;
}

// The path as an SQLite URI: '?', '#' and '%' would otherwise end or escape the file name.
std::string uriOf(const std::string& path) {
    std::string uri = "file:";
    for (char c : path) {
        if (c == '?' || c == '#' || c == '%') {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", unsigned(static_cast<unsigned char>(c)));
            uri += hex;
        } else {
            uri += c;
        }
    }
    return uri;
}

// How far an attempt to open the file got.
enum class Outcome {
    Ready,       // read and written (the test write)
    Damaged,     // not a database, or corrupt: to be set aside
    OtherShape,  // a sound database whose table "store" is not ours: to be set aside
    ReadOnly,    // read; the file or its folder refuses writes
    Unwritable,  // read; a write failed (full disk, I/O, a table or trigger refusing it)
    Unreadable,  // nothing could be read
};

struct Attempt {
    Outcome outcome = Outcome::Ready;
    int rc = SQLITE_OK;
    std::string reason;
    std::vector<std::string> notes;  // said once, at the first open
};

// One open database, its prepared writes and the values read from it.
struct Connection {
    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* erase = nullptr;
    std::map<std::string, StoredValue> values;

    Connection() = default;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { close(); }
    // Hands the database and its statements over to the caller.
    void release(sqlite3*& toDb, sqlite3_stmt*& toUpsert, sqlite3_stmt*& toErase) {
        toDb = db;
        toUpsert = upsert;
        toErase = erase;
        db = nullptr;
        upsert = erase = nullptr;
    }
    void close() {
        sqlite3_finalize(upsert);
        sqlite3_finalize(erase);
        sqlite3_close(db);
        upsert = erase = nullptr;
        db = nullptr;
    }
};

void fail(Attempt& a, Outcome otherwise, int rc, std::string reason) {
    a.outcome = isDamage(rc)        ? Outcome::Damaged
                : rc == kOtherShape ? Outcome::OtherShape
                                    : otherwise;
    a.rc = rc;
    a.reason = std::move(reason);
}

// The names of the file's tables, and whether ours is among them.
bool listTables(sqlite3* db, std::string& names, bool& hasStore, int& rc, std::string& reason) {
    sqlite3_stmt* st = nullptr;
    rc = sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name",
                            -1, &st, nullptr);
    while (rc == SQLITE_OK && (rc = sqlite3_step(st)) == SQLITE_ROW) {
        const char* n = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        std::string name = n ? n : "";
        hasStore = hasStore || name == "store";
        names += (names.empty() ? "" : ", ") + name;
        rc = SQLITE_OK;
    }
    sqlite3_finalize(st);
    if (rc == SQLITE_DONE) return true;
    reason = "listing the tables: " + errorOf(db, rc);
    return false;
}

bool readValues(sqlite3* db, std::map<std::string, StoredValue>& values, int& rc,
                std::string& reason) {
    sqlite3_stmt* st = nullptr;
    rc = sqlite3_prepare_v2(db, "SELECT key, type, value FROM store", -1, &st, nullptr);
    while (rc == SQLITE_OK && (rc = sqlite3_step(st)) == SQLITE_ROW) {
        const char* k = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        std::string key(k ? k : "", size_t(sqlite3_column_bytes(st, 0)));
        switch (sqlite3_column_int(st, 1)) {
            case kBool:
                values[key] = sqlite3_column_int(st, 2) != 0;
                break;
            case kInt:
                values[key] = int64_t(sqlite3_column_int64(st, 2));
                break;
            case kString: {
                const char* v = reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
                values[key] = std::string(v ? v : "", size_t(sqlite3_column_bytes(st, 2)));
                break;
            }
            default:  // a row of a type we never write: not ours to interpret
                break;
        }
        rc = SQLITE_OK;
    }
    sqlite3_finalize(st);
    if (rc == SQLITE_DONE) return true;
    values.clear();
    reason = "reading the values: " + errorOf(db, rc);
    return false;
}

// Writes (value) or removes (null) one key through the connection's prepared statements.
int writeOne(sqlite3_stmt* upsert, sqlite3_stmt* erase, const std::string& key,
             const StoredValue* value) {
    sqlite3_stmt* st = value ? upsert : erase;
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    sqlite3_bind_text(st, 1, key.data(), int(key.size()), SQLITE_STATIC);
    if (value) {
        const StoredValue& v = *value;
        if (const bool* b = std::get_if<bool>(&v)) {
            sqlite3_bind_int(st, 2, kBool);
            sqlite3_bind_int(st, 3, *b ? 1 : 0);
        } else if (const int64_t* i = std::get_if<int64_t>(&v)) {
            sqlite3_bind_int(st, 2, kInt);
            sqlite3_bind_int64(st, 3, *i);
        } else {
            const std::string& s = std::get<std::string>(v);
            sqlite3_bind_int(st, 2, kString);
            sqlite3_bind_text(st, 3, s.data(), int(s.size()), SQLITE_STATIC);
        }
    }
    int rc = sqlite3_step(st);
    sqlite3_reset(st);
    return rc;
}

// Runs `writes` as one transaction, rolled back when any part fails.
bool inTransaction(sqlite3* db, const std::function<bool(std::string&)>& writes,
                   std::string& reason) {
    bool ok = exec(db, "BEGIN IMMEDIATE", reason) && writes(reason) && exec(db, "COMMIT", reason);
    if (!ok && !sqlite3_get_autocommit(db)) {
        std::string ignored;
        exec(db, "ROLLBACK", ignored);
    }
    return ok;
}

// A write that changes nothing, committed, so that a file that opens but refuses writes (a full
// disk, a table from a newer version, a trigger, a WAL file it may not write) is found now.
bool testWrite(Connection& c, std::string& reason) {
    return inTransaction(
        c.db,
        [&c](std::string& why) {
            auto kept = c.values.find(kProbeKey);
            const StoredValue probe = int64_t{0};
            int rc = writeOne(c.upsert, c.erase, kProbeKey,
                              kept == c.values.end() ? &probe : &kept->second);
            if (rc == SQLITE_DONE && kept == c.values.end()) {
                rc = writeOne(c.upsert, c.erase, kProbeKey, nullptr);
            }
            if (rc == SQLITE_DONE) return true;
            why = "a test write: " + errorOf(c.db, rc);
            return false;
        },
        reason);
}

// Whether the table "store" has the columns this store reads and writes; rc kOtherShape if not.
bool hasOurShape(sqlite3* db, int& rc, std::string& reason) {
    sqlite3_stmt* st = nullptr;
    std::string columns;
    int ours = 0;
    rc = sqlite3_prepare_v2(db, "SELECT name FROM pragma_table_info('store')", -1, &st, nullptr);
    while (rc == SQLITE_OK && (rc = sqlite3_step(st)) == SQLITE_ROW) {
        const char* n = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        std::string name = n ? n : "";
        ours += name == "key" || name == "type" || name == "value";
        columns += (columns.empty() ? "" : ", ") + name;
        rc = SQLITE_OK;
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) {
        reason = "reading the table's columns: " + errorOf(db, rc);
        return false;
    }
    rc = SQLITE_OK;
    if (ours == 3) return true;
    rc = kOtherShape;
    reason = "its table \"store\" has other columns (" + columns + ")";
    return false;
}

// Checks the open file and reads its tables and values. A failed integrity check counts as
// damage (rc SQLITE_CORRUPT).
bool readFile(Connection& c, std::string& tables, bool& hasStore, int& rc, std::string& reason) {
    std::string text;
    // The full check (not quick_check); it stops at the first problem, which is all we report.
    if (!queryText(c.db, "PRAGMA integrity_check(1)", text, reason, rc)) return false;
    if (text != "ok") {
        rc = SQLITE_CORRUPT;
        reason = "integrity check: " + oneLine(text);
        return false;
    }
    return listTables(c.db, tables, hasStore, rc, reason) &&
           (!hasStore || (hasOurShape(c.db, rc, reason) && readValues(c.db, c.values, rc, reason)));
}

// Reads the file without locks or side files: only exact when no WAL holds newer commits.
// Damage found here is reported in `a`.
bool readImmutable(const std::string& path, Connection& c, Attempt& a) {
    if (sizeOf(path + "-wal") > 0) return false;
    std::string uri = uriOf(path) + "?immutable=1";
    std::string tables, reason;
    bool hasStore = false;
    int rc = sqlite3_open_v2(uri.c_str(), &c.db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    bool ok = rc == SQLITE_OK && readFile(c, tables, hasStore, rc, reason);
    if (!ok && isDamage(rc)) fail(a, Outcome::Damaged, rc, reason);
    sqlite3_close(c.db);
    c.db = nullptr;
    return ok;
}

// Reads a private copy of the file and its WAL: SQLite cannot read a WAL where it may not write
// (a read-only file, folder or mount), and a killed game leaves its last flushes there. The copy
// lives in a fresh temporary folder, removed at once. Damage found here is reported in `a`.
bool readCopy(const std::string& path, Connection& c, Attempt& a) {
    std::error_code ec;
    std::string folder = (std::filesystem::temp_directory_path(ec) / "nekoniwa-read-XXXXXX");
    if (ec || !::mkdtemp(folder.data())) return false;
    const std::string copy = folder + "/" + SqliteStore::kFileName;
    std::string tables, reason, text;
    bool hasStore = false;
    int rc = SQLITE_CANTOPEN;
    // The copies keep the originals' modes; SQLite must be able to write them.
    auto copyWritable = [&ec](const std::string& from, const std::string& to) {
        using std::filesystem::perms;
        // Read and written whole (the files are small): the web's std::filesystem::copy_file
        // would link the C++ streams.
        std::optional<std::string> bytes = readWholeFile(from);
        if (!bytes || !writeWholeFile(to, *bytes)) return false;
        std::filesystem::permissions(to, perms::owner_read | perms::owner_write, ec);
        return !ec;
    };
    bool ok = copyWritable(path, copy) && copyWritable(path + "-wal", copy + "-wal");
    if (ok) {
        rc = sqlite3_open_v2(copy.c_str(), &c.db, SQLITE_OPEN_READWRITE, nullptr);
        ok = rc == SQLITE_OK &&
             queryText(c.db, "PRAGMA locking_mode=EXCLUSIVE", text, reason, rc) &&
             readFile(c, tables, hasStore, rc, reason);
    }
    if (!ok && isDamage(rc)) fail(a, Outcome::Damaged, rc, reason);
    sqlite3_close(c.db);
    c.db = nullptr;
    std::filesystem::remove_all(folder, ec);
    return ok;
}

// Opens path for reading and writing and reads it; on failure says how far it got.
Attempt openFile(const std::string& path, SqliteStore::Sync sync, Connection& c) {
    Attempt a;
    if (isNotADatabase(path, a.reason)) {
        a.outcome = Outcome::Damaged;
        return a;
    }
    const off_t sizeBefore = sizeOf(path);
    if (sizeBefore == 0) a.notes.push_back("is empty (0 bytes): a new store starts in it");

    std::string reason, text, tables;
    bool hasStore = false;
    bool readOnly = false;
    int rc =
        sqlite3_open_v2(path.c_str(), &c.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        fail(a, Outcome::Unreadable, rc, errorOf(c.db, rc));
    } else {
        sqlite3_extended_result_codes(c.db, 1);
        sqlite3_busy_timeout(c.db, 2000);
        // SQLite fell back to reading only: the file or its folder refuses writes.
        readOnly = sqlite3_db_readonly(c.db, "main") == 1;
        // Exclusive before the first read, so that the WAL index lives in this process's memory
        // (no -shm file); a reader cannot take the write lock that this needs.
        if ((!readOnly && !queryText(c.db, "PRAGMA locking_mode=EXCLUSIVE", text, reason, rc)) ||
            !readFile(c, tables, hasStore, rc, reason)) {
            fail(a, Outcome::Unreadable, rc, reason);
        }
    }
    if (a.outcome == Outcome::Unreadable && sizeBefore > 0) {
        int primary = a.rc & 0xff;
        c.close();
        // Busy: another program is writing it, and a read without locks could see half of that.
        if (primary != SQLITE_BUSY && primary != SQLITE_LOCKED &&
            (readImmutable(path, c, a) || (sizeOf(path + "-wal") > 0 && readCopy(path, c, a)))) {
            a.outcome = readOnly ? Outcome::ReadOnly : Outcome::Unwritable;
        }
    }
    if (a.outcome != Outcome::Ready) {
        if (readOnly && a.outcome != Outcome::Damaged) a.reason = "the file is read-only";
        return a;
    }
    // A file with no tables at all is a new store whose first launch ended early.
    if (!hasStore && !tables.empty()) {
        a.notes.push_back("has no table \"store\" (tables: " + tables +
                          "): a new one starts beside them");
    }
    if (readOnly) {
        a.outcome = Outcome::ReadOnly;
        a.reason = "the file is read-only";
        return a;
    }
    const char* syncSql =
        sync == SqliteStore::Sync::Full ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL";
    bool ok = queryText(c.db, "PRAGMA journal_mode=WAL", text, reason, rc) &&
              exec(c.db, syncSql, reason) &&
              exec(c.db,
                   "CREATE TABLE IF NOT EXISTS store ("
                   "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID",
                   reason);
    if (ok && text != "wal") {
        // Some file systems cannot share the WAL index; the rollback journal is safe too.
        a.notes.push_back("cannot use write-ahead logging; it uses journal mode " + text);
    }
    if (ok && (sqlite3_prepare_v2(
                   c.db, "INSERT OR REPLACE INTO store (key, type, value) VALUES (?, ?, ?)", -1,
                   &c.upsert, nullptr) != SQLITE_OK ||
               sqlite3_prepare_v2(c.db, "DELETE FROM store WHERE key = ?", -1, &c.erase, nullptr) !=
                   SQLITE_OK)) {
        reason = "preparing the writes: " + errorOf(c.db, sqlite3_errcode(c.db));
        ok = false;
    }
    if (!ok || !testWrite(c, reason)) {
        a.outcome = Outcome::Unwritable;
        a.reason = reason;
    }
    return a;
}

std::string timeStamp(const Clock* clock) {
    const Clock real;
    std::tm t = (clock ? clock : &real)->localTime();
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &t);
    return buf;
}

// Moves path and its SQLite side files aside; returns the new name of path, or empty on failure.
// The side files must go too: a stale WAL next to a fresh database would be replayed into it.
std::string moveAside(const std::string& path, const char* tag, const Clock* clock,
                      std::string& reason) {
    std::string base = path + "." + tag + "-" + timeStamp(clock);
    std::string target = base;
    for (int n = 2; exists(target) || exists(target + "-wal"); ++n) {
        target = base + "-" + std::to_string(n);
    }
    if (::rename(path.c_str(), target.c_str()) != 0) {
        reason += std::string("; setting it aside failed: ") + std::strerror(errno);
        return {};
    }
    for (const char* side : {"-wal", "-shm", "-journal"}) {
        if (exists(path + side)) ::rename((path + side).c_str(), (target + side).c_str());
    }
    return target;
}

}  // namespace

std::unique_ptr<SqliteStore> SqliteStore::open(const std::string& folder) {
    return open(folder, Options{});
}

SqliteStore::SqliteStore(const Options& options) : options_(options) {}

std::unique_ptr<SqliteStore> SqliteStore::open(const std::string& folder, const Options& options) {
    std::unique_ptr<SqliteStore> store(new SqliteStore(options));
    SqliteStore& s = *store;
    if (folder.empty()) {
        s.mayWrite_ = false;
        s.notSavingWhy_ = "no save folder";
        log("store: no save folder; this run keeps progress in memory only");
        s.tellOnce(s.toldNotSaving_, Notice::NotSaving,
                   "There is no save folder: progress will not be kept.");
        return store;
    }
    s.path_ = folder + "/" + kFileName;
    const std::string& path = s.path_;
    const bool existed = exists(path);

    Connection c;
    Attempt a = openFile(path, options.sync, c);
    for (const auto& note : a.notes) log("store: save file %s %s", path.c_str(), note.c_str());
    if (a.outcome == Outcome::Damaged || a.outcome == Outcome::OtherShape) {
        const bool damaged = a.outcome == Outcome::Damaged;
        std::string firstReason = a.reason;
        s.movedTo_ = moveAside(path, damaged ? "broken" : "other", options.clock, a.reason);
        if (s.movedTo_.empty()) {
            a.outcome = Outcome::Unreadable;
        } else {
            log("store: save file %s was unusable (%s); kept it as %s and started a fresh store",
                path.c_str(), firstReason.c_str(), s.movedTo_.c_str());
            if (damaged) {
                s.tellOnce(s.toldSetAside_, Notice::SetAside,
                           "The save file was damaged. It is kept as " + s.movedTo_ +
                               ", and a new game starts.");
            } else {
                s.tellOnce(s.toldSetAside_, Notice::OtherShape,
                           "The save file is of a shape this game does not know (perhaps "
                           "another version's). It is kept as " +
                               s.movedTo_ + ", and a new game starts.");
            }
            c.close();
            a = openFile(path, options.sync, c);
        }
    }
    // A file that was not there, or held nothing, cannot lose anything to a later write.
    if (a.outcome == Outcome::Unreadable &&
        (!existed || !s.movedTo_.empty() || sizeOf(path) <= 0)) {
        a.outcome = Outcome::Unwritable;
    }
    s.values_ = c.values;
    s.onFile_ = c.values;
    s.notSavingWhy_ = a.reason;
    switch (a.outcome) {
        case Outcome::Ready:
            c.release(s.db_, s.upsert_, s.erase_);
            s.saving_ = true;
            break;
        case Outcome::ReadOnly:
            log("store: save file %s is read-only; this run plays from it but keeps progress in "
                "memory only",
                path.c_str());
            s.tellOnce(s.toldNotSaving_, Notice::NotSaving,
                       "The save file " + path +
                           " is read-only: you can play on, but progress will "
                           "not be kept.");
            break;
        case Outcome::Unwritable:
            log("store: cannot write save file %s (%s); this run plays from what it read and tries "
                "again at every save",
                path.c_str(), a.reason.c_str());
            s.tellOnce(s.toldNotSaving_, Notice::NotSaving,
                       "Progress cannot be saved to " + path +
                           " right now. You can play on; the game keeps trying "
                           "to save.");
            break;
        case Outcome::Damaged:
        case Outcome::OtherShape:
        case Outcome::Unreadable:
            s.mayWrite_ = false;
            log("store: cannot read save file %s (%s); it stays as it is, and this run keeps "
                "progress in memory only",
                path.c_str(), a.reason.c_str());
            s.tellOnce(s.toldNotSaving_, Notice::NotSaving,
                       "The save file " + path +
                           " could not be read. It is left as it is, and "
                           "progress will not be kept.");
            break;
    }
    return store;
}

SqliteStore::~SqliteStore() {
    closeConnection();
}

void SqliteStore::closeConnection() {
    sqlite3_finalize(upsert_);
    sqlite3_finalize(erase_);
    sqlite3_close(db_);
    db_ = nullptr;
    upsert_ = erase_ = nullptr;
}

void SqliteStore::tellOnce(bool& told, Notice notice, const std::string& sentence) {
    if (told || !options_.tellPlayer) return;
    told = true;
    options_.tellPlayer(notice, sentence);
}

bool SqliteStore::reconnect() {
    if (!mayWrite_) return false;
    Connection c;
    Attempt a = openFile(path_, options_.sync, c);
    if (a.outcome != Outcome::Ready) {
        notSavingWhy_ = a.reason;
        return false;
    }
    // A failed commit may still have reached the file.
    if (c.values != onFile_ && c.values != values_) {
        // Not what this run read: someone else's save now. Leave it to them.
        mayWrite_ = false;
        notSavingWhy_ = "the file changed since this run read it";
        log("store: save file %s changed since this run read it; it is left as it is",
            path_.c_str());
        return false;
    }
    c.release(db_, upsert_, erase_);
    return true;
}

bool SqliteStore::getBool(const std::string& key, bool def) {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    const bool* v = std::get_if<bool>(&it->second);
    return v ? *v : def;
}

int64_t SqliteStore::getInt(const std::string& key, int64_t def) {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    const int64_t* v = std::get_if<int64_t>(&it->second);
    return v ? *v : def;
}

std::string SqliteStore::getString(const std::string& key, const std::string& def) {
    auto it = values_.find(key);
    if (it == values_.end()) return def;
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : def;
}

void SqliteStore::set(const std::string& key, StoredValue value) {
    values_[key] = value;
    pending_[key] = std::move(value);
}

void SqliteStore::setBool(const std::string& key, bool value) {
    set(key, value);
}
void SqliteStore::setInt(const std::string& key, int64_t value) {
    set(key, value);
}
void SqliteStore::setString(const std::string& key, const std::string& value) {
    set(key, value);
}

void SqliteStore::remove(const std::string& key) {
    values_.erase(key);
    pending_[key] = std::nullopt;
}

std::vector<StoredEntry> SqliteStore::entries() {
    std::vector<StoredEntry> out;
    out.reserve(values_.size());
    for (const auto& [k, v] : values_) out.push_back({k, v});
    return out;
}

void SqliteStore::flush() {
    tryFlush();
}

bool SqliteStore::tryFlush() {
    if (pending_.empty()) return true;
    std::string reason;
    bool ok = (db_ || reconnect()) &&
              inTransaction(
                  db_,
                  [this](std::string& why) {
                      for (const auto& [key, value] : pending_) {
                          int rc = writeOne(upsert_, erase_, key, value ? &*value : nullptr);
                          if (rc != SQLITE_DONE) {
                              why = "writing " + key + ": " + errorOf(db_, rc);
                              return false;
                          }
                      }
                      return true;
                  },
                  reason);
    if (!ok) {
        if (!reason.empty()) notSavingWhy_ = reason;
        // A connection whose write failed is opened afresh (and checked) before the next try.
        closeConnection();
        if (saving_) {
            saving_ = false;
            log("store: cannot save to %s (%s); %zu changes stay in memory and every later save "
                "tries again",
                path_.c_str(), notSavingWhy_.c_str(), pending_.size());
            tellOnce(toldNotSaving_, Notice::NotSaving,
                     "Progress cannot be saved to " + path_ +
                         " right now. You can play on; the game keeps trying to "
                         "save.");
        }
        return false;
    }
    onFile_ = values_;
    pending_.clear();
    // The file alone then holds every commit; a failed checkpoint leaves them in the WAL, as safe.
    if (options_.checkpointAfterFlush) {
        sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    }
    if (!saving_) {
        saving_ = true;
        log("store: saving to %s works again", path_.c_str());
    }
    return true;
}

}  // namespace engine
