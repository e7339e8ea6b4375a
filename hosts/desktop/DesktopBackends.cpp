/*
 * Creates the desktop services, hands them to the engine and passes the recorded web calls on to
 * the engine log. The store comes from openStore(), which also connects its messages to the
 * player.
 */
#include "hosts/desktop/DesktopBackends.h"

#include "engine/backends/local/DesktopHostBridge.h"
#include "engine/backends/record/RecordingWebEngine.h"
#include "engine/backends/sdl/SdlAudio.h"
#include "engine/backends/sdl/SdlBrowser.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"

namespace {
std::unique_ptr<engine::SqliteStore> openStore(const std::string& folder,
                                               std::function<void(const std::string&)> tell) {
    engine::SqliteStore::Options options;
    // The kind of notice is dropped; only the sentence reaches the player.
    options.tellPlayer = [tell = std::move(tell)](engine::SqliteStore::Notice,
                                                  const std::string& sentence) { tell(sentence); };
    return engine::SqliteStore::open(folder, options);
}
}  // namespace

// Members are built in the order the header declares them, so log and browser must stay declared
// before host and web, which are given them here.
DesktopBackends::DesktopBackends(const std::string& folder, const engine::Files& files,
                                 std::function<void(const std::string&)> tellPlayer)
    : saveFolder(folder),
      store(openStore(folder, std::move(tellPlayer))),
      audio(std::make_unique<engine::SdlAudio>(files)),
      browser(std::make_unique<engine::SdlBrowser>()),
      host(std::make_unique<engine::DesktopHostBridge>(
          NEKONIWA_HOST_CLASS, saveFolder, engine::Director::instance().clock(), *browser)),
      web(std::make_unique<engine::RecordingWebEngine>(log, browser.get())) {
    if (store->isPersistent()) {
        engine::log("desktop: progress is saved in %s", saveFolder.c_str());
    } else {
        engine::log("desktop: progress is not being saved in %s for now", saveFolder.c_str());
    }
}

void DesktopBackends::install(engine::Services& s) {
    // The services point into this object, so it must outlive their use; DesktopHost::run() clears
    // them before it goes.
    s.install({*store, *audio, *host, banner, video, *browser, *web});
}

void DesktopBackends::writeLog() {
    for (const auto& line : log.take()) engine::log("platform: %s", line.c_str());
}
