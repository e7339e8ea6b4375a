#pragma once
// Reward videos on the desktop, where no ad network runs: showing one covers the screen with
// a placeholder and a 5-second countdown, then tells the listener the video finished and
// rewarded. A video is available from the start; the host toggles availability (a key) to
// try the game without one. Time is the engine clock's.
#include <cstdint>
#include <string>

#include "engine/core/DrawList.h"
#include "engine/services/RewardVideo.h"

namespace engine {

class Fonts;

class DesktopRewardVideo : public RewardVideo {
public:
    static constexpr int64_t kLengthMicros = 5000000;

    void initialise(RewardVideoListener* listener) override;
    // Plays only when a video is available and none is playing.
    void show(const std::string& zone) override;

    void toggleAvailable();
    bool isAvailable() const { return available_; }
    bool isPlaying() const { return playing_; }
    // Ends a video whose time is up; the host calls it every frame.
    void update(int64_t nowMicros);
    void appendOverlay(DrawList& out, Size design, Fonts* fonts, int64_t nowMicros) const;

private:
    RewardVideoListener* listener_ = nullptr;
    bool available_ = true;
    bool playing_ = false;
    int64_t startedAt_ = 0;
    std::string zone_;
};

}  // namespace engine
