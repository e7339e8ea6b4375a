#pragma once
// The services behind the desktop window: the SQLite save store in the save folder, SDL audio
// and browser, the desktop host bridge (its pending reminder lives in the save folder), the
// banner slots, only logged (no ad network runs here), and the house reward video. Web pages
// are logged and drawn as the pictures of them the asset build makes, since no browser engine
// runs here; a tap on one opens it in the browser.
#include <functional>
#include <memory>
#include <string>

#include "engine/backends/local/DesktopRewardVideo.h"
#include "engine/backends/record/CallLog.h"
#include "engine/backends/record/RecordingBanner.h"
#include "engine/backends/sdl/SdlAudio.h"
#include "engine/backends/sqlite/SqliteStore.h"
#include "engine/core/Services.h"
#include "engine/services/Browser.h"
#include "engine/services/Files.h"
#include "engine/services/HostBridge.h"
#include "engine/services/WebEngine.h"

struct DesktopBackends {
    // folder exists (chosenSaveFolder()); tellPlayer shows the store's word to the player.
    DesktopBackends(const std::string& folder, const engine::Files& files,
                    std::function<void(const std::string&)> tellPlayer);
    // Points the engine's services at these backends (files, fonts and renderer are the host's).
    void install(engine::Services& s);
    // Writes what the web engine logged to the engine log.
    void writeLog();

    engine::CallLog log;
    std::string saveFolder;
    std::unique_ptr<engine::SqliteStore> store;
    std::unique_ptr<engine::SdlAudio> audio;
    std::unique_ptr<engine::Browser> browser;
    std::unique_ptr<engine::HostBridge> host;
    std::unique_ptr<engine::WebEngine> web;
    engine::RecordingBanner banner{log};  // no ad network: the slots are only logged
    engine::DesktopRewardVideo video;
};
