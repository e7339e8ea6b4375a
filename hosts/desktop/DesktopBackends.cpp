#include "hosts/desktop/DesktopBackends.h"

#include "engine/backends/desktop/DesktopHostBridge.h"
#include "engine/backends/desktop/SaveFolder.h"
#include "engine/backends/record/RecordingWebEngine.h"
#include "engine/backends/sdl/SdlAudio.h"
#include "engine/backends/sdl/SdlBrowser.h"
#include "engine/backends/sqlite/SqliteStore.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"

DesktopBackends::DesktopBackends(const std::string& saveDir, const engine::Files& files)
    : saveFolder(saveDir.empty() ? engine::desktopSaveFolder() : saveDir),
      store(engine::SqliteStore::open(saveFolder)),
      audio(std::make_unique<engine::SdlAudio>(files)),
      browser(std::make_unique<engine::SdlBrowser>()),
      host(std::make_unique<engine::DesktopHostBridge>(
          NEKONIWA_HOST_CLASS, saveFolder, engine::Director::instance().clock(), *browser)),
      web(std::make_unique<engine::RecordingWebEngine>(log)) {
    engine::log("desktop: progress is saved in %s", saveFolder.c_str());
}

void DesktopBackends::install(engine::Services& s) {
    s.store = store.get();
    s.audio = audio.get();
    s.host = host.get();
    s.banner = &banner;
    s.video = &video;
    s.browser = browser.get();
    s.web = web.get();
}

void DesktopBackends::writeLog() {
    for (const auto& line : log.take()) engine::log("platform: %s", line.c_str());
}
