#pragma once
// The services behind the desktop window. The save store, audio, host bridge and browser are
// interim recording or in-memory backends until the SQLite store, SDL audio, the desktop host
// bridge and the SDL browser are in: each is one line in DesktopBackends.cpp. What the
// recording ones log is written to the engine log once per frame.
#include <memory>
#include <string>

#include "engine/backends/desktop/DesktopBanner.h"
#include "engine/backends/desktop/DesktopRewardVideo.h"
#include "engine/backends/record/CallLog.h"
#include "engine/core/Services.h"
#include "engine/services/Audio.h"
#include "engine/services/Browser.h"
#include "engine/services/HostBridge.h"
#include "engine/services/Store.h"
#include "engine/services/WebEngine.h"

struct DesktopBackends {
    explicit DesktopBackends(const std::string& saveDir);
    // Points the engine's services at these backends (files, fonts and renderer are the host's).
    void install(engine::Services& s);
    // Writes what the recording backends logged to the engine log.
    void writeLog();

    engine::CallLog log;
    std::unique_ptr<engine::Store> store;
    std::unique_ptr<engine::Audio> audio;
    std::unique_ptr<engine::HostBridge> host;
    std::unique_ptr<engine::Browser> browser;
    std::unique_ptr<engine::WebEngine> web;  // no browser engine: loads are only logged
    engine::DesktopBanner banner;
    engine::DesktopRewardVideo video;
};
