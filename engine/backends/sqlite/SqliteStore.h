#pragma once
// engine::Store on SQLite (one file, "save.db", in the save folder).
//
// Implements: typed reads with a caller's default (a value of another type reads as the
// default), writes that reads see at once, removal, and flush() writing every pending change in
// one transaction. Values live in memory; the file is read once when the store opens and written
// only by flush(). Nothing is flushed by the destructor: what was not flushed is lost, exactly as
// when the process is killed.
//
// Opening never fails. A save file that cannot be opened, is not a SQLite database or fails
// `PRAGMA integrity_check` is renamed aside as "save.db.broken-YYYYMMDD-HHMMSS" (never deleted),
// a fresh store is created in its place, and one log line says so. When not even a fresh file
// can be made (a read-only or missing folder), the store lives in memory for this run and one
// log line says that instead.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/services/Store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class Clock;

class SqliteStore : public Store {
public:
    // SQLite's "synchronous" setting under WAL; see SqliteStore.cpp for why Normal is the default.
    enum class Sync { Normal, Full };

    struct Options {
        Sync sync = Sync::Normal;
        // Time stamp of a broken file's new name; the real local time when null.
        const Clock* clock = nullptr;
    };

    static constexpr const char* kFileName = "save.db";

    // Opens or creates folder/save.db. The folder must exist (see desktopSaveFolder()).
    static std::unique_ptr<SqliteStore> open(const std::string& folder);
    static std::unique_ptr<SqliteStore> open(const std::string& folder, const Options& options);
    ~SqliteStore() override;

    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    bool getBool(const std::string& key, bool def) override;
    int64_t getInt(const std::string& key, int64_t def) override;
    std::string getString(const std::string& key, const std::string& def) override;
    void setBool(const std::string& key, bool value) override;
    void setInt(const std::string& key, int64_t value) override;
    void setString(const std::string& key, const std::string& value) override;
    void remove(const std::string& key) override;
    // Logs a failure once per flush and keeps the changes pending for the next one.
    void flush() override;
    std::vector<StoredEntry> entries() override;

    // flush() that tells whether every pending change is now on file (true when none were).
    bool tryFlush();
    // Changes written since the last successful flush.
    size_t pendingCount() const { return pending_.size(); }
    // Full path of the save file; empty when the store lives in memory only.
    const std::string& path() const { return path_; }
    bool isPersistent() const { return !path_.empty(); }
    // Where a broken save file was moved when this store opened; empty when none was.
    const std::string& brokenFileMovedTo() const { return movedTo_; }

private:
    SqliteStore() = default;
    void set(const std::string& key, StoredValue value);

    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
    std::string path_;
    std::string movedTo_;
    std::map<std::string, StoredValue> values_;                  // what reads see
    std::map<std::string, std::optional<StoredValue>> pending_;  // nullopt: removed
};

}  // namespace engine
