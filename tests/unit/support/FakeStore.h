/*
 * Setters and removals change one working map, which also answers the getters and the listing, so
 * a write is readable at once; the second map changes only when a flush copies the whole working
 * map over it.
 */
#pragma once
// A store in memory that keeps pending writes apart from flushed ones, so a test can see what
// would survive the process.
#include <map>

#include "engine/services/Store.h"

class FakeStore : public engine::Store {
public:
    bool getBool(const std::string& key, bool def) override { return get<bool>(key, def); }
    int getInt(const std::string& key, int def) override { return get<int>(key, def); }
    std::string getString(const std::string& key, const std::string& def) override {
        return get<std::string>(key, def);
    }
    void setBool(const std::string& key, bool value) override { pending_[key] = value; }
    void setInt(const std::string& key, int value) override { pending_[key] = value; }
    void setString(const std::string& key, const std::string& value) override {
        pending_[key] = value;
    }
    // The key stays in the flushed map until the next flush.
    void remove(const std::string& key) override { pending_.erase(key); }
    // Copying the whole map, not merging it, is what carries removals over.
    void flush() override { flushed_ = pending_; }
    std::vector<engine::StoredEntry> entries() override {
        std::vector<engine::StoredEntry> out;
        for (const auto& [k, v] : pending_) out.push_back({k, v});
        return out;
    }

    // What a new process would find.
    const std::map<std::string, engine::StoredValue>& flushed() const { return flushed_; }

private:
    // A value of another type counts as absent: after setInt("a", 1), getBool("a", true) returns
    // the default, true, and std::get cannot throw.
    template <class T>
    T get(const std::string& key, T def) const {
        auto it = pending_.find(key);
        if (it == pending_.end() || !std::holds_alternative<T>(it->second)) return def;
        return std::get<T>(it->second);
    }

    // Holds the full current contents, not just changes since the last flush.
    std::map<std::string, engine::StoredValue> pending_;
    std::map<std::string, engine::StoredValue> flushed_;
};
