#include "hosts/web/WebBackends.h"

#include "engine/backends/record/RecordingWebEngine.h"
#include "engine/backends/sqlite/SqliteStore.h"
#include "engine/backends/web/IdbSyncedStore.h"
#include "engine/backends/web/WebAudio.h"
#include "engine/backends/web/WebBrowser.h"
#include "engine/backends/web/WebHostBridge.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"

WebBackends::WebBackends(const engine::Files& files)
    : store(std::make_unique<engine::IdbSyncedStore>(engine::SqliteStore::open(kSaveFolder))),
      audio(std::make_unique<engine::WebAudio>(files)),
      browser(std::make_unique<engine::WebBrowser>()),
      host(std::make_unique<engine::WebHostBridge>(NEKONIWA_HOST_CLASS, kSaveFolder,
                                                   engine::Director::instance().clock(), *browser)),
      // The page in its frame over the canvas takes the panel's taps itself.
      web(std::make_unique<engine::RecordingWebEngine>(log, nullptr)) {}

void WebBackends::install(engine::Services& s) {
    s.store = store.get();
    s.audio = audio.get();
    s.host = host.get();
    s.banner = &banner;
    s.video = &video;
    s.browser = browser.get();
    s.web = web.get();
}

void WebBackends::writeLog() {
    for (const auto& line : log.take()) engine::log("platform: %s", line.c_str());
}
