/*
 * Turns the script's orders into listener callbacks, made before each call returns; reports name
 * the last shown zone, empty until the first show.
 */
#include "engine/backends/record/RecordingRewardVideo.h"

namespace engine {

void RecordingRewardVideo::initialise(RewardVideoListener* listener) {
    listener_ = listener;
    if (listener_ && available_) listener_->onVideoAvailabilityChange({zone_}, true);
}

void RecordingRewardVideo::show(const std::string& zone, bool withSound) {
    zone_ = zone;
    withSound_ = withSound;
    log_.add("video show " + zone);
    if (listener_) listener_->onVideoStarted({zone_});
}

// The flag is kept even without a listener, so that initialise can still report it later.
void RecordingRewardVideo::setAvailable(bool available) {
    available_ = available;
    if (listener_) listener_->onVideoAvailabilityChange({zone_}, available);
}

void RecordingRewardVideo::finish() {
    if (!listener_) return;
    listener_->onVideoFinished({zone_});
    listener_->onVideoReward({zone_}, true, "reward", 1);
}

}  // namespace engine
