#pragma once
// engine::Store on SQLite (one file, "save.db", in the save folder).
//
// Implements: typed reads with a caller's default (a value of another type reads as the
// default), writes that reads see at once, removal, and flush() writing every pending change in
// one transaction. Values live in memory; the file is read once when the store opens and written
// only by flush(). Nothing is flushed by the destructor: what was not flushed is lost, exactly as
// when the process is killed.
//
// Opening never fails, and a good save is never given up:
//   - Only a file that is not a database at all, or that SQLite finds corrupt (NOTADB, CORRUPT,
//     a failed integrity check), is renamed aside as "save.db.broken-YYYYMMDD-HHMMSS" (never
//     deleted); a fresh store starts in its place. A sound database whose table "store" has
//     other columns (another version's save, say) is renamed aside the same way, as
//     "save.db.other-YYYYMMDD-HHMMSS": kept in place it could never be saved to again.
//   - Any other trouble (a full disk, an I/O error, a read-only file or folder, a table that
//     refuses writes) leaves the file where it is. The store plays on with what it could read,
//     and every flush tries again to write; it finds such trouble at open with a test write.
//   - A file that could not be read at all is never written in this run, so that a save this run
//     knows nothing of is not overwritten with a new game.
// Each change between saving and not saving is one log line, and the player is told once per
// store (Options::tellPlayer) when progress is not being kept, and once when a damaged file was
// set aside. The store holds SQLite's exclusive lock on the file while it is open, so it needs
// no shared-memory file beside it (one fewer file to create on a full disk).
#include <functional>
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
    // What the player is told about: progress not kept (for now), a damaged file set aside, a
    // file of another shape set aside.
    enum class Notice { NotSaving, SetAside, OtherShape };

    struct Options {
        Sync sync = Sync::Normal;
        // Time stamp of a broken file's new name; the real local time when null.
        const Clock* clock = nullptr;
        // Shows the player one sentence about the save (the host's message box, say).
        std::function<void(Notice, const std::string&)> tellPlayer;
        // Truncates the WAL after each flush, for a host that copies the save folder whole after
        // every flush (the browser): the copy is then the file alone, a few pages.
        bool checkpointAfterFlush = false;
    };

    static constexpr const char* kFileName = "save.db";

    // Opens or creates folder/save.db. The folder must exist (see desktopSaveFolder()); an empty
    // folder keeps progress in memory only, never in the current folder.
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
    // A failure keeps the changes pending for the next flush.
    void flush() override;
    std::vector<StoredEntry> entries() override;

    // flush() that tells whether every pending change is now on file (true when none were).
    bool tryFlush();
    // Changes written since the last successful flush.
    size_t pendingCount() const { return pending_.size(); }
    // Full path of the save file; empty when no folder was given.
    const std::string& path() const { return path_; }
    // Whether writes reach the file: the test write at open, or the last flush, worked.
    bool isPersistent() const { return saving_; }
    // Where a broken save file was moved when this store opened; empty when none was.
    const std::string& brokenFileMovedTo() const { return movedTo_; }

private:
    explicit SqliteStore(const Options& options);
    void set(const std::string& key, StoredValue value);
    // Opens a writable connection again when there is none; false when the file must stay as is.
    bool reconnect();
    void tellOnce(bool& told, Notice notice, const std::string& sentence);
    void closeConnection();

    Options options_;
    sqlite3* db_ = nullptr;  // a connection that has written, or null
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
    std::string path_;
    std::string movedTo_;
    bool saving_ = false;
    bool mayWrite_ = true;      // false: the file holds what this run could not read
    std::string notSavingWhy_;  // the reason of the last failed write or open
    bool toldNotSaving_ = false;
    bool toldSetAside_ = false;
    std::map<std::string, StoredValue> values_;                  // what reads see
    std::map<std::string, StoredValue> onFile_;                  // what the file holds
    std::map<std::string, std::optional<StoredValue>> pending_;  // nullopt: removed
};

}  // namespace engine
