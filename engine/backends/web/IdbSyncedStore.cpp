#include "engine/backends/web/IdbSyncedStore.h"

#include <emscripten.h>

EM_JS(void, nw_save_sync, (), { NekoSave.persist(); });

namespace engine {

IdbSyncedStore::IdbSyncedStore(std::unique_ptr<Store> inner) : inner_(std::move(inner)) {}

bool IdbSyncedStore::getBool(const std::string& key, bool def) {
    return inner_->getBool(key, def);
}

int64_t IdbSyncedStore::getInt(const std::string& key, int64_t def) {
    return inner_->getInt(key, def);
}

std::string IdbSyncedStore::getString(const std::string& key, const std::string& def) {
    return inner_->getString(key, def);
}

void IdbSyncedStore::setBool(const std::string& key, bool value) {
    inner_->setBool(key, value);
}

void IdbSyncedStore::setInt(const std::string& key, int64_t value) {
    inner_->setInt(key, value);
}

void IdbSyncedStore::setString(const std::string& key, const std::string& value) {
    inner_->setString(key, value);
}

void IdbSyncedStore::remove(const std::string& key) {
    inner_->remove(key);
}

void IdbSyncedStore::flush() {
    if (sealed_) return;
    inner_->flush();
    syncFolder();
}

std::vector<StoredEntry> IdbSyncedStore::entries() {
    return inner_->entries();
}

void IdbSyncedStore::syncFolder() {
    nw_save_sync();
}

}  // namespace engine
