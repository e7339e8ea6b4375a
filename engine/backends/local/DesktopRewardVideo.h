#pragma once
// Reward videos where no ad network runs (the desktop window and the browser): showing one
// plays the house film ("house_film.txt", see engine/scene/Film.h) over the whole screen with
// its sound track and a countdown of the seconds left, then tells the listener the video
// finished and rewarded; shown without sound (the player turned sound off) it plays none of its
// music or sounds and leaves the audio player alone. A video is available from the start; the host
// toggles availability (F5, the page's "?video=off") to try the game without one. A film that
// cannot be read is no video: show() logs why and reports nothing, as a network without a video
// would. Time is the engine clock's.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/DrawList.h"
#include "engine/scene/Film.h"
#include "engine/services/RewardVideo.h"

namespace engine {

class Audio;
class Files;
class Fonts;

class DesktopRewardVideo : public RewardVideo {
public:
    static constexpr const char* kFilm = "house_film.txt";

    void initialise(RewardVideoListener* listener) override;
    // Plays only when a video is available and none is playing.
    void show(const std::string& zone, bool withSound) override;

    void toggleAvailable();
    bool isAvailable() const { return available_; }
    bool isPlaying() const { return playing_; }
    // Sounds the film's moments up to now and ends a film whose time is up; the host calls it
    // every frame.
    void update(int64_t nowMicros);
    void appendOverlay(DrawList& out, Size design, Fonts* fonts, int64_t nowMicros) const;

private:
    // The audio player while the film may sound, else null.
    Audio* audible() const;

    RewardVideoListener* listener_ = nullptr;
    bool available_ = true;
    bool playing_ = false;
    bool withSound_ = false;
    int64_t startedAt_ = 0;
    size_t nextSound_ = 0;
    std::string zone_;
    std::optional<Film> film_;
};

}  // namespace engine
