#pragma once
// A small application for exercising the hosts before (and beside) the game: it counts its
// launches in the store, plays music, registers and shows a banner, listens to reward videos
// and opens a TestLayer. Backgrounding stops the frame loop and pauses the music.
#include "engine/core/Application.h"
#include "engine/services/RewardVideo.h"

class TestApp : public engine::Application, public engine::RewardVideoListener {
public:
    bool didFinishLaunching() override;
    void didEnterBackground() override;
    void willEnterForeground() override;

    void onVideoAvailabilityChange(const engine::VideoInfo& info, bool available) override;
    void onVideoFinished(const engine::VideoInfo& info) override;

private:
    bool videoReady_ = false;  // may be reported before the layer exists
};
