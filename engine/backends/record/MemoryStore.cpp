/*
 * Works on a private copy of a shared map: the constructor copies the Disk into values_, reads and
 * writes use that copy, and only flush() writes it back.
 */
#include "engine/backends/record/MemoryStore.h"

namespace engine {

namespace {
// Returns `def` for a missing key and also for a value of another type, so a key written with
// setInt() and read with getString() gives the default.
template <typename T>
T read(const MemoryStore::Disk& values, const std::string& key, const T& def) {
    auto it = values.find(key);
    if (it == values.end()) return def;
    const T* v = std::get_if<T>(&it->second);
    return v ? *v : def;
}
}  // namespace

// disk_ is declared before values_ and so is set first; the copy must come from the member, as the
// parameter has been moved from.
MemoryStore::MemoryStore(std::shared_ptr<Disk> disk) : disk_(std::move(disk)), values_(*disk_) {}

bool MemoryStore::getBool(const std::string& key, bool def) {
    return read(values_, key, def);
}

int64_t MemoryStore::getInt(const std::string& key, int64_t def) {
    return read(values_, key, def);
}

std::string MemoryStore::getString(const std::string& key, const std::string& def) {
    return read(values_, key, def);
}

std::vector<StoredEntry> MemoryStore::entries() {
    std::vector<StoredEntry> out;
    for (const auto& [key, value] : values_) out.push_back({key, value});
    return out;
}

}  // namespace engine
