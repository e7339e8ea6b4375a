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
//
// The store truncates its WAL after each flush, so that a copy is the file alone (8 kB), not a
// WAL that stays at about 4 MB after its first checkpoint. bench/web/save-durability.js in
// Chromium, from the save of a long session: flush to IndexedDB median 8.5 ms, 95th
// percentile 14.6 ms (copying the 4 MB WAL through Emscripten's IDBFS: 18.0 and 23.2 ms); killed
// 0 to 10 ms after a meal, 100 of 100 kills kept it (IDBFS: 41 of 100), and 200 kills after an
// acknowledged meal lost none. No kill ever rolled the save back beyond the last meal.
#include <memory>

#include "engine/services/ForwardingStore.h"

namespace engine {

class IdbSyncedStore : public ForwardingStore {
public:
    explicit IdbSyncedStore(std::unique_ptr<Store> inner);

    void flush() override;

    // From now on flushes do nothing: what was flushed last (an imported save) is what the
    // page reloads with, whatever the game still writes.
    void seal() { sealed_ = true; }

    // Copies the save folder now (the host calls it when the page is hidden or left).
    static void syncFolder();

private:
    std::unique_ptr<Store> inner_;  // the store forwarded to, kept here
    bool sealed_ = false;
};

}  // namespace engine
