#pragma once
// Every recording backend of a headless run, writing to one call log, and how they are put in
// the engine's services: the script runner's game process and the benchmarks use them. The
// store is the caller's (its flushes are logged); files, fonts and the renderer stay the
// host's.
#include "engine/backends/record/CallLog.h"
#include "engine/backends/record/RecordingAudio.h"
#include "engine/backends/record/RecordingBanner.h"
#include "engine/backends/record/RecordingBrowser.h"
#include "engine/backends/record/RecordingHostBridge.h"
#include "engine/backends/record/RecordingRewardVideo.h"
#include "engine/backends/record/RecordingStore.h"
#include "engine/backends/record/RecordingWebEngine.h"
#include "engine/core/Services.h"

namespace engine {

struct RecordingBackends {
    // `store` and `log` must outlive the backends; `videoReady` is the reward video's
    // availability at the start.
    RecordingBackends(Store& store, CallLog& log, bool videoReady);
    // Points store, audio, host, banner, video, browser and web at these backends.
    void install(Services& s);

    RecordingStore store;
    RecordingAudio audio;
    RecordingHostBridge host;
    RecordingBanner banner;
    RecordingBrowser browser;
    RecordingWebEngine web;
    RecordingRewardVideo video;
};

}  // namespace engine
