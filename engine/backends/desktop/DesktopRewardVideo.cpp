/*
 * Plays a reward video as a timed state: show() records the zone and start time, appendOverlay()
 * draws the countdown, and update() ends it and calls the listener. The times passed to update()
 * and appendOverlay() must come from the Director clock that show() reads, or the elapsed time
 * means nothing.
 */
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
    // A request during playback is dropped, so zone_ and startedAt_ stay those of the running
    // video.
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
    // Affects later show() calls only; a video already playing runs on to its reward.
    available_ = !available_;
    log("reward video: %s", available_ ? "available" : "not available");
    if (listener_) listener_->onVideoAvailabilityChange({zone_}, available_);
}

void DesktopRewardVideo::update(int64_t nowMicros) {
    if (!playing_ || nowMicros - startedAt_ < kLengthMicros) return;
    // Cleared before the callbacks, so isPlaying() is already false inside them.
    playing_ = false;
    if (!listener_) return;
    listener_->onVideoFinished({zone_});
    listener_->onVideoReward({zone_}, true, "reward", 1);
}

void DesktopRewardVideo::appendOverlay(DrawList& out, Size design, Fonts* fonts,
                                       int64_t nowMicros) const {
    if (!playing_) return;
    int64_t left = kLengthMicros - (nowMicros - startedAt_);
    // Rounds up to whole seconds: 4,200,000 µs left shows 5, and 0 appears only once time is up.
    // The max keeps a late frame from showing a negative number.
    int seconds = int((std::max<int64_t>(left, 0) + 999999) / 1000000);
    // The video covers the whole screen; its caption card keeps to the middle, as a player
    // would see a video's frame.
    DrawCommand dim;
    dim.kind = DrawCommand::Kind::Fill;
    dim.corners = {Vec2{0, 0}, Vec2{design.width, 0}, Vec2{design.width, design.height},
                   Vec2{0, design.height}};
    dim.color = {24, 24, 32, 245};
    out.push_back(dim);
    Size card{design.width * 0.75f, design.height * 0.3f};
    Rect middle{{(design.width - card.width) / 2, (design.height - card.height) / 2}, card};
    appendPlaceholder(out, middle, {44, 44, 58, 255}, {240, 240, 248, 255},
                      {"AD reward video", "zone " + zone_, std::to_string(seconds) + " s"}, fonts);
}

}  // namespace engine
