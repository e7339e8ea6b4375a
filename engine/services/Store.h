#pragma once
// Key-value save store: typed reads with a caller's default, writes that a read sees at once,
// and an explicit flush that makes every pending write durable in one step.
// Integers are 64-bit, so that time stamps past 2038 keep their value.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace engine {

using StoredValue = std::variant<bool, int64_t, std::string>;

struct StoredEntry {
    std::string key;
    StoredValue value;
};

class Store {
public:
    virtual ~Store() = default;
    // A key that is missing, or holds a value of another type, reads as the default.
    virtual bool getBool(const std::string& key, bool def) = 0;
    virtual int64_t getInt(const std::string& key, int64_t def) = 0;
    virtual std::string getString(const std::string& key, const std::string& def) = 0;
    virtual void setBool(const std::string& key, bool value) = 0;
    virtual void setInt(const std::string& key, int64_t value) = 0;
    virtual void setString(const std::string& key, const std::string& value) = 0;
    virtual void remove(const std::string& key) = 0;
    // Writes every pending change as one transaction; values not flushed are lost with the process.
    virtual void flush() = 0;
    // Every stored key with its value, sorted by key (pending writes included).
    virtual std::vector<StoredEntry> entries() = 0;
};

}  // namespace engine
