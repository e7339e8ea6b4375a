/*
 * Flushes the wrapped store, then asks the page to persist the save folder.
 */
#include "engine/backends/web/IdbSyncedStore.h"

#include <emscripten.h>

EM_JS(void, nw_save_sync, (), { NekoSave.persist(); });

namespace engine {

// The base binds to the store before the pointer moves; moving it leaves the store where it is.
IdbSyncedStore::IdbSyncedStore(std::unique_ptr<Store> inner)
    : ForwardingStore(*inner), inner_(std::move(inner)) {}

void IdbSyncedStore::flush() {
    if (sealed_) return;
    ForwardingStore::flush();
    syncFolder();
}

void IdbSyncedStore::syncFolder() {
    nw_save_sync();
}

}  // namespace engine
