#pragma once
// A store that passes every call on to another one: the base of stores that add something to a
// store (a log line, a copy after each flush) and override only the calls they change.
#include "engine/services/Store.h"

namespace engine {

class ForwardingStore : public Store {
public:
    explicit ForwardingStore(Store& inner) : inner_(inner) {}
    bool getBool(const std::string& key, bool def) override { return inner_.getBool(key, def); }
    int64_t getInt(const std::string& key, int64_t def) override { return inner_.getInt(key, def); }
    std::string getString(const std::string& key, const std::string& def) override {
        return inner_.getString(key, def);
    }
    void setBool(const std::string& key, bool value) override { inner_.setBool(key, value); }
    void setInt(const std::string& key, int64_t value) override { inner_.setInt(key, value); }
    void setString(const std::string& key, const std::string& value) override {
        inner_.setString(key, value);
    }
    void remove(const std::string& key) override { inner_.remove(key); }
    void flush() override { inner_.flush(); }
    std::vector<StoredEntry> entries() override { return inner_.entries(); }

private:
    Store& inner_;
};

}  // namespace engine
