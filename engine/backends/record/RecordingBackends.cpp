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
    s.store = &store;
    s.audio = &audio;
    s.host = &host;
    s.banner = &banner;
    s.video = &video;
    s.browser = &browser;
    s.web = &web;
}

}  // namespace engine
