#pragma once
// Puts `store flush` in the call log for every flush of the wrapped store, and passes every
// call on. Only the game's flushes go through it; a host writes to the wrapped store itself.
#include "engine/backends/record/CallLog.h"
#include "engine/services/Store.h"

namespace engine {

class RecordingStore : public Store {
public:
    RecordingStore(Store& inner, CallLog& log) : inner_(inner), log_(log) {}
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
    void flush() override {
        log_.add("store flush");
        inner_.flush();
    }
    std::vector<StoredEntry> entries() override { return inner_.entries(); }

private:
    Store& inner_;
    CallLog& log_;
};

}  // namespace engine
