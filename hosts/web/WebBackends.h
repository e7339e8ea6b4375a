#pragma once
// The services behind the browser page: the SQLite save store in the save folder on IndexedDB
// (IdbSyncedStore; its WAL truncated after each flush, so that each copy is a few pages), Web
// Audio, new tabs, the browser's host bridge (its pending reminder lives in the save folder),
// banner slots that are only logged and the house reward video, as on the desktop. Web pages are
// logged; the canvas renderer shows them in frames over the canvas.
#include <functional>
#include <memory>
#include <string>

#include "engine/backends/local/DesktopRewardVideo.h"
#include "engine/backends/record/CallLog.h"
#include "engine/backends/record/RecordingBanner.h"
#include "engine/backends/sqlite/SqliteStore.h"
#include "engine/backends/web/IdbSyncedStore.h"
#include "engine/core/Services.h"
#include "engine/services/Audio.h"
#include "engine/services/Browser.h"
#include "engine/services/Files.h"
#include "engine/services/HostBridge.h"
#include "engine/services/Store.h"
#include "engine/services/WebEngine.h"

struct WebBackends {
    // The page mounts the save folder before the game starts (engine/backends/web/js/save.js).
    static constexpr const char* kSaveFolder = "/save";

    // `tellPlayer` shows the store's notices to the player.
    WebBackends(const engine::Files& files,
                std::function<void(engine::SqliteStore::Notice)> tellPlayer);
    // Points the engine's services at these backends (files, fonts and renderer are the host's).
    void install(engine::Services& s);
    // Writes what the web engine logged to the engine log.
    void writeLog();

    engine::CallLog log;
    std::unique_ptr<engine::IdbSyncedStore> store;
    std::unique_ptr<engine::Audio> audio;
    std::unique_ptr<engine::Browser> browser;
    std::unique_ptr<engine::HostBridge> host;
    std::unique_ptr<engine::WebEngine> web;
    engine::RecordingBanner banner{log};  // no ad network: the slots are only logged
    engine::DesktopRewardVideo video;
};
