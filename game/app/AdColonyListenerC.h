#pragma once
// Hears the reward-video service. Availability goes into the controller's flag and, on the play
// field, to the video button; the end of a video goes to the reward screen. The screen is found
// by the name of the running scene's main layer (the layer the scene was built with).
#include <string>

#include "engine/services/RewardVideo.h"

class AdColonyListenerC : public engine::RewardVideoListener {
public:
    void onAdColonyChange(const engine::VideoInfo& info, bool available);
    void onAdColonyReward(const engine::VideoInfo& info, bool success, const std::string& name,
                          int amount) {}
    void onAdColonyStarted(const engine::VideoInfo& info) {}
    void onAdColonyFinished(const engine::VideoInfo& info);

    void onVideoAvailabilityChange(const engine::VideoInfo& info, bool available) override {
        onAdColonyChange(info, available);
    }
    void onVideoStarted(const engine::VideoInfo& info) override { onAdColonyStarted(info); }
    void onVideoFinished(const engine::VideoInfo& info) override { onAdColonyFinished(info); }
    void onVideoReward(const engine::VideoInfo& info, bool success, const std::string& name,
                       int amount) override {
        onAdColonyReward(info, success, name, amount);
    }
};
