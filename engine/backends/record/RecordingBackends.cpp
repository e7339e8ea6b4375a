/*
 * Gives every recording backend the same call log, so their lines interleave in call order, and
 * points the web engine's taps at the recording browser.
 */
#include "engine/backends/record/RecordingBackends.h"

namespace engine {

RecordingBackends::RecordingBackends(Store& store, CallLog& log, bool videoReady)
    : store(store, log),
      audio(log),
      host(log),
      banner(log),
      browser(log),
      web(log, &browser),
      video(log, videoReady) {}

void RecordingBackends::install(Services& s) {
    s.install({store, audio, host, banner, video, browser, web});
}

}  // namespace engine
