#include "hosts/desktop/DesktopBackends.h"

#include "engine/backends/record/MemoryStore.h"
#include "engine/backends/record/RecordingAudio.h"
#include "engine/backends/record/RecordingBrowser.h"
#include "engine/backends/record/RecordingHostBridge.h"
#include "engine/backends/record/RecordingWebEngine.h"
#include "engine/core/Log.h"

DesktopBackends::DesktopBackends(const std::string& saveDir)
    // Interim: the store is not saved (SqliteStore on the save folder replaces it).
    : store(std::make_unique<engine::MemoryStore>()),
      // Interim: logged, not heard (SdlAudio replaces it).
      audio(std::make_unique<engine::RecordingAudio>(log)),
      // Interim: logged only (DesktopHostBridge on the save folder replaces it).
      host(std::make_unique<engine::RecordingHostBridge>(log)),
      // Interim: logged only (SdlBrowser replaces it).
      browser(std::make_unique<engine::RecordingBrowser>(log)),
      web(std::make_unique<engine::RecordingWebEngine>(log)) {
    engine::log("desktop: progress is kept in memory for now%s%s",
                saveDir.empty() ? "" : "; not yet in ", saveDir.c_str());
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
