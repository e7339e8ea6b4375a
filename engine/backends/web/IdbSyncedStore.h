#pragma once
// The save store of the browser: another store (SQLite on the save folder of the module's memory
// file system) whose every flush is followed by a copy of the folder into the browser's
// IndexedDB (js/save.js). The page reads the folder back before the game starts.
//
// A flush is durable once its copy has completed, a few milliseconds later; copies never
// overlap: a flush during one is copied right after it, and a failed copy is tried again. An
// IndexedDB write that has completed survives a reload, a closed tab and a killed browser
// (localStorage, measured in bench/web/store-durability.js, loses writes made less than about
// five seconds before a kill). A tab whose save could not be read, or that another tab took
// over, writes nothing (js/save.js).
#include <memory>

#include "engine/services/Store.h"

namespace engine {

class IdbSyncedStore : public Store {
public:
    explicit IdbSyncedStore(std::unique_ptr<Store> inner);

    bool getBool(const std::string& key, bool def) override;
    int64_t getInt(const std::string& key, int64_t def) override;
    std::string getString(const std::string& key, const std::string& def) override;
    void setBool(const std::string& key, bool value) override;
    void setInt(const std::string& key, int64_t value) override;
    void setString(const std::string& key, const std::string& value) override;
    void remove(const std::string& key) override;
    void flush() override;
    std::vector<StoredEntry> entries() override;

    // From now on flushes do nothing: what was flushed last (an imported save) is what the
    // page reloads with, whatever the game still writes.
    void seal() { sealed_ = true; }

    // Copies the save folder now (the host calls it when the page is hidden or left).
    static void syncFolder();

private:
    std::unique_ptr<Store> inner_;
    bool sealed_ = false;
};

}  // namespace engine
