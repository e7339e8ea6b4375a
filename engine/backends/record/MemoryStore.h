#pragma once
// A save store held in memory, for tests and for hosts without a save file.
// Reads see writes at once; flush copies every value to the store's Disk, the stand-in for
// the save file. A new MemoryStore on the same Disk starts from what was flushed there, so
// "the process ended" is dropping the store without a flush.
#include <map>
#include <memory>

#include "engine/services/Store.h"

namespace engine {

class MemoryStore : public Store {
public:
    using Disk = std::map<std::string, StoredValue>;
    explicit MemoryStore(std::shared_ptr<Disk> disk = std::make_shared<Disk>());

    bool getBool(const std::string& key, bool def) override;
    int64_t getInt(const std::string& key, int64_t def) override;
    std::string getString(const std::string& key, const std::string& def) override;
    void setBool(const std::string& key, bool value) override { values_[key] = value; }
    void setInt(const std::string& key, int64_t value) override { values_[key] = value; }
    void setString(const std::string& key, const std::string& value) override {
        values_[key] = value;
    }
    void remove(const std::string& key) override { values_.erase(key); }
    void flush() override { *disk_ = values_; }
    std::vector<StoredEntry> entries() override;
    // What the last flush left on the disk: what a new store on it would start from.
    const Disk& flushed() const { return *disk_; }

private:
    std::shared_ptr<Disk> disk_;
    Disk values_;
};

}  // namespace engine
