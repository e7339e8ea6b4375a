#include "engine/backends/desktop/DesktopRewardVideo.h"

#include <algorithm>

#include "engine/backends/desktop/PlaceholderDrawing.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"

namespace engine {

void DesktopRewardVideo::initialise(RewardVideoListener* listener) {
    listener_ = listener;
    if (listener_ && available_) listener_->onVideoAvailabilityChange({zone_}, true);
}

void DesktopRewardVideo::show(const std::string& zone) {
    if (playing_) return;
    if (!available_) {
        log("reward video: none available for zone %s", zone.c_str());
        return;
    }
    zone_ = zone;
    playing_ = true;
    startedAt_ = Director::instance().clock().nowMicros();
    if (listener_) listener_->onVideoStarted({zone_});
}

void DesktopRewardVideo::toggleAvailable() {
    available_ = !available_;
    log("reward video: %s", available_ ? "available" : "not available");
    if (listener_) listener_->onVideoAvailabilityChange({zone_}, available_);
}

void DesktopRewardVideo::update(int64_t nowMicros) {
    if (!playing_ || nowMicros - startedAt_ < kLengthMicros) return;
    playing_ = false;
    if (!listener_) return;
    listener_->onVideoFinished({zone_});
    listener_->onVideoReward({zone_}, true, "reward", 1);
}

void DesktopRewardVideo::appendOverlay(DrawList& out, Size design, Fonts* fonts,
                                       int64_t nowMicros) const {
    if (!playing_) return;
    int64_t left = kLengthMicros - (nowMicros - startedAt_);
    int seconds = int((std::max<int64_t>(left, 0) + 999999) / 1000000);
    Rect screen{{0, 0}, design};
    appendPlaceholder(out, screen, {24, 24, 32, 245}, {255, 255, 255, 255},
                      {"AD reward video", "zone " + zone_, std::to_string(seconds)}, fonts);
}

}  // namespace engine
