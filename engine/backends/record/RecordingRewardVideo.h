#pragma once
// Reward videos driven by the script instead of an ad network. `show` logs `video show ZONE`
// and reports the start; the script decides availability and when a video has finished.
// An availability already set when the listener arrives is reported to it at once, as a
// network that has a video cached would.
#include "engine/backends/record/CallLog.h"
#include "engine/services/RewardVideo.h"

namespace engine {

class RecordingRewardVideo : public RewardVideo {
public:
    RecordingRewardVideo(CallLog& log, bool available) : log_(log), available_(available) {}
    void initialise(RewardVideoListener* listener) override;
    void show(const std::string& zone, bool withSound) override;

    // Reports a video available or not (the script's `video-ready on|off`).
    void setAvailable(bool available);
    bool isAvailable() const { return available_; }
    // Whether the last video was shown with sound (not logged: the log line stays the zone's).
    bool lastShownWithSound() const { return withSound_; }
    // Reports the video of the last shown zone finished, then its reward.
    void finish();

private:
    CallLog& log_;
    bool available_;
    RewardVideoListener* listener_ = nullptr;
    std::string zone_;
    bool withSound_ = false;
};

}  // namespace engine
