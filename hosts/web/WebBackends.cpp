/*
 * Creates the browser page's service backends, owns them and hands them to the engine. The store's
 * notices pass through a callback given at construction.
 */
#include "hosts/web/WebBackends.h"

#include "engine/backends/record/RecordingWebEngine.h"
#include "engine/backends/web/WebAudio.h"
#include "engine/backends/web/WebBrowser.h"
#include "engine/backends/web/WebHostBridge.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"

namespace {
std::unique_ptr<engine::SqliteStore> openStore(
    std::function<void(engine::SqliteStore::Notice)> tell) {
    engine::SqliteStore::Options options;
    options.checkpointAfterFlush = true;
    // Each notice goes to the log as a sentence and to the player as its kind only; the callback
    // is moved in because the handler outlives this call.
    options.tellPlayer = [tell = std::move(tell)](engine::SqliteStore::Notice notice,
                                                  const std::string& sentence) {
        engine::log("web: the save store says: %s", sentence.c_str());
        tell(notice);
    };
    return engine::SqliteStore::open(WebBackends::kSaveFolder, options);
}
}  // namespace

// Members are built in the order they are declared, so log and browser must stay declared before
// web and host, which use them here.
WebBackends::WebBackends(const engine::Files& files,
                         std::function<void(engine::SqliteStore::Notice)> tellPlayer)
    : store(std::make_unique<engine::IdbSyncedStore>(openStore(std::move(tellPlayer)))),
      audio(std::make_unique<engine::WebAudio>(files)),
      browser(std::make_unique<engine::WebBrowser>()),
      host(std::make_unique<engine::WebHostBridge>(NEKONIWA_HOST_CLASS, kSaveFolder,
                                                   engine::Director::instance().clock(), *browser)),
      // The page in its frame over the canvas takes the panel's taps itself.
      web(std::make_unique<engine::RecordingWebEngine>(log, nullptr)) {}

// The services refer to objects owned here, so this struct must outlive their use.
void WebBackends::install(engine::Services& s) {
    s.install({*store, *audio, *host, banner, video, *browser, *web});
}

void WebBackends::writeLog() {
    for (const auto& line : log.take()) engine::log("platform: %s", line.c_str());
}
