#pragma once
// Reward videos: a listener hears when a video becomes available, starts, finishes and rewards.
#include <string>

namespace engine {

struct VideoInfo {
    std::string zone;
};

class RewardVideoListener {
public:
    virtual ~RewardVideoListener() = default;
    virtual void onVideoAvailabilityChange(const VideoInfo& info, bool available) {}
    virtual void onVideoStarted(const VideoInfo& info) {}
    virtual void onVideoFinished(const VideoInfo& info) {}
    virtual void onVideoReward(const VideoInfo& info, bool success, const std::string& name,
                               int amount) {}
};

class RewardVideo {
public:
    virtual ~RewardVideo() = default;
    // The listener is not owned; it must stay alive while the service may still report to it
    // (the hosts let the application, which owns it, go only after their last report).
    virtual void initialise(RewardVideoListener* listener) = 0;
    // withSound is the player's sound setting: a video shown without sound plays none of its
    // music or effects.
    virtual void show(const std::string& zone, bool withSound) = 0;
};

}  // namespace engine
