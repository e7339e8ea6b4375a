#include "engine/backends/sqlite/SqliteStore.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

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
// tests/unit/SqliteStoreTest.cpp checks it hundreds of times. Only a power loss or a kernel crash
// can lose the commits since the last checkpoint, and even then the file stays consistent: it
// goes back to an earlier flushed state, never to a torn one, and the next launch opens it. For a
// handful of progress counters that is the better trade than a stall at every write.

namespace engine {

namespace {

enum : int { kBool = 0, kInt = 1, kString = 2 };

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

struct Opened {
    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* erase = nullptr;
    std::map<std::string, StoredValue> values;

    void close() {
        sqlite3_finalize(upsert);
        sqlite3_finalize(erase);
        sqlite3_close(db);
        *this = Opened{};
    }
};

// A non-empty regular file that does not start with SQLite's header. Checked before SQLite sees
// the file, so that SQLite never touches (and resets) the side files of something not its own.
bool lacksSqliteHeader(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_size == 0) return false;
    static const char header[16] = "SQLite format 3";  // with its terminating NUL
    char head[16] = {};
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;  // SQLite will say why it cannot open it
    size_t n = std::fread(head, 1, sizeof head, f);
    std::fclose(f);
    return n != sizeof head || std::memcmp(head, header, sizeof head) != 0;
}

// Opens path (or ":memory:") ready for use. On failure says why and whether the file itself is
// at fault (as opposed to the file being busy in another process).
bool openDatabase(const std::string& path, SqliteStore::Sync sync, Opened& o, std::string& reason,
                  bool& fileAtFault) {
    fileAtFault = true;
    if (lacksSqliteHeader(path)) {
        reason = "not a SQLite database";
        return false;
    }
    int rc =
        sqlite3_open_v2(path.c_str(), &o.db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        reason = errorOf(o.db, rc);
        o.close();
        return false;
    }
    sqlite3_extended_result_codes(o.db, 1);
    sqlite3_busy_timeout(o.db, 2000);

    std::string text;
    // The full check (not quick_check); it stops at the first problem, which is all we report.
    if (!queryText(o.db, "PRAGMA integrity_check(1)", text, reason, rc)) {
        int primary = rc & 0xff;
        if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) fileAtFault = false;
        o.close();
        return false;
    }
    if (text != "ok") {
        for (char& c : text) {
            if (c == '\n' || c == '\r') c = ' ';
        }
        reason = "integrity check: " + text;
        o.close();
        return false;
    }
    if (path != ":memory:" && sqlite3_db_readonly(o.db, "main") == 1) {
        reason = "the file is read-only";
        fileAtFault = false;  // nothing wrong with what it holds: leave it where it is
        o.close();
        return false;
    }
    if (!queryText(o.db, "PRAGMA journal_mode=WAL", text, reason, rc)) {
        o.close();
        return false;
    }
    if (text != "wal" && path != ":memory:") {
        // Some file systems cannot share the WAL index; the rollback journal is safe too.
        log("store: write-ahead logging unavailable for %s; using journal mode %s", path.c_str(),
            text.c_str());
    }
    const char* syncSql =
        sync == SqliteStore::Sync::Full ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=NORMAL";
    if (!exec(o.db, syncSql, reason) ||
        !exec(o.db,
              "CREATE TABLE IF NOT EXISTS store ("
              "key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID",
              reason)) {
        o.close();
        return false;
    }

    sqlite3_stmt* st = nullptr;
    rc = sqlite3_prepare_v2(o.db, "SELECT key, type, value FROM store", -1, &st, nullptr);
    while (rc == SQLITE_OK && (rc = sqlite3_step(st)) == SQLITE_ROW) {
        const char* k = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        std::string key(k ? k : "", size_t(sqlite3_column_bytes(st, 0)));
        switch (sqlite3_column_int(st, 1)) {
            case kBool:
                o.values[key] = sqlite3_column_int(st, 2) != 0;
                break;
            case kInt:
                o.values[key] = int64_t(sqlite3_column_int64(st, 2));
                break;
            case kString: {
                const char* v = reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
                o.values[key] = std::string(v ? v : "", size_t(sqlite3_column_bytes(st, 2)));
                break;
            }
            default:  // a row of a type we never write: not ours to interpret
                break;
        }
        rc = SQLITE_OK;
    }
    sqlite3_finalize(st);
    if (rc != SQLITE_DONE) {
        reason = "reading the values: " + errorOf(o.db, rc);
        o.close();
        return false;
    }
    if (sqlite3_prepare_v2(o.db, "INSERT OR REPLACE INTO store (key, type, value) VALUES (?, ?, ?)",
                           -1, &o.upsert, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(o.db, "DELETE FROM store WHERE key = ?", -1, &o.erase, nullptr) !=
            SQLITE_OK) {
        reason = errorOf(o.db, sqlite3_errcode(o.db));
        o.close();
        return false;
    }
    return true;
}

std::string timeStamp(const Clock* clock) {
    std::tm t{};
    if (clock) {
        t = clock->localTime();
    } else {
        std::time_t now = std::time(nullptr);
        localtime_r(&now, &t);
    }
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &t);
    return buf;
}

// Moves path and its SQLite side files aside; returns the new name of path, or empty on failure.
// The side files must go too: a stale WAL next to a fresh database would be replayed into it.
std::string moveAside(const std::string& path, const Clock* clock, std::string& reason) {
    std::string base = path + ".broken-" + timeStamp(clock);
    std::string target = base;
    for (int n = 2; exists(target) || exists(target + "-wal"); ++n) {
        target = base + "-" + std::to_string(n);
    }
    if (::rename(path.c_str(), target.c_str()) != 0) {
        reason += std::string("; renaming it failed: ") + std::strerror(errno);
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

std::unique_ptr<SqliteStore> SqliteStore::open(const std::string& folder, const Options& options) {
    std::unique_ptr<SqliteStore> store(new SqliteStore());
    std::string path = (folder.empty() ? std::string(".") : folder) + "/" + kFileName;
    Opened o;
    std::string reason;
    bool fileAtFault = true;
    bool ok = openDatabase(path, options.sync, o, reason, fileAtFault);
    if (!ok && fileAtFault && exists(path)) {
        std::string moved = moveAside(path, options.clock, reason);
        if (!moved.empty()) {
            std::string firstReason = reason;
            ok = openDatabase(path, options.sync, o, reason, fileAtFault);
            if (ok) {
                store->movedTo_ = moved;
                log("store: save file %s was unusable (%s); kept it as %s and started a fresh "
                    "store",
                    path.c_str(), firstReason.c_str(), moved.c_str());
            } else {
                reason = firstReason + "; kept it as " + moved +
                         ", but a fresh file failed too: " + reason;
            }
        }
    }
    if (ok) {
        store->path_ = path;
    } else {
        std::string memReason;
        bool unused = false;
        if (!openDatabase(":memory:", options.sync, o, memReason, unused)) {
            log("store: cannot open even an in-memory database (%s)", memReason.c_str());
        }
        log("store: cannot use save file %s (%s); this run keeps progress in memory only",
            path.c_str(), reason.c_str());
    }
    store->db_ = o.db;
    store->upsert_ = o.upsert;
    store->erase_ = o.erase;
    store->values_ = std::move(o.values);
    return store;
}

SqliteStore::~SqliteStore() {
    sqlite3_finalize(upsert_);
    sqlite3_finalize(erase_);
    sqlite3_close(db_);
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
    if (!db_) return false;
    std::string reason;
    bool ok = exec(db_, "BEGIN IMMEDIATE", reason);
    for (auto it = pending_.begin(); ok && it != pending_.end(); ++it) {
        const std::string& key = it->first;
        sqlite3_stmt* st = it->second ? upsert_ : erase_;
        sqlite3_reset(st);
        sqlite3_clear_bindings(st);
        sqlite3_bind_text(st, 1, key.data(), int(key.size()), SQLITE_STATIC);
        if (it->second) {
            const StoredValue& v = *it->second;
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
        if (rc != SQLITE_DONE) {
            reason = "writing " + key + ": " + errorOf(db_, rc);
            ok = false;
        }
        sqlite3_reset(st);
    }
    if (ok) ok = exec(db_, "COMMIT", reason);
    if (!ok) {
        if (!sqlite3_get_autocommit(db_)) {
            std::string ignored;
            exec(db_, "ROLLBACK", ignored);
        }
        log("store: flush failed (%s); %zu changes stay pending", reason.c_str(), pending_.size());
        return false;
    }
    pending_.clear();
    return true;
}

}  // namespace engine
