/*
 * Plays the house film as a reward video. show() loads the film if needed and records the start
 * time, and from then on update() and appendOverlay() work out the film's position from that time
 * and the clock value they are given. update() plays the sounds and ends the film; appendOverlay()
 * only draws. While playing_ is true film_ holds a film, which both rely on when they use it
 * unchecked.
 */
#include "engine/backends/local/DesktopRewardVideo.h"

#include <algorithm>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/services/Audio.h"
#include "engine/services/Files.h"
#include "engine/services/Fonts.h"

namespace engine {

namespace {
DrawCommand fill(Rect r, Color c) {
    DrawCommand d;
    d.kind = DrawCommand::Kind::Fill;
    d.corners = {Vec2{r.minX(), r.minY()}, Vec2{r.maxX(), r.minY()}, Vec2{r.maxX(), r.maxY()},
                 Vec2{r.minX(), r.maxY()}};
    d.color = c;
    return d;
}

// The film as the services of this run find it, or nothing with the reason logged.
std::optional<Film> loadFilm() {
    Files* files = Director::instance().services().files;
    auto text = files ? files->readFile(DesktopRewardVideo::kFilm) : std::nullopt;
    if (!text) {
        log("reward video: the film %s is missing", DesktopRewardVideo::kFilm);
        return std::nullopt;
    }
    std::string why;
    auto film = Film::parse(*text, why);
    if (!film)
        log("reward video: the film %s is unreadable: %s", DesktopRewardVideo::kFilm, why.c_str());
    return film;
}
}  // namespace

void DesktopRewardVideo::initialise(RewardVideoListener* listener) {
    listener_ = listener;
    // Reports a video that is already available at once, as the next report comes only with a
    // toggle.
    if (listener_ && available_) listener_->onVideoAvailabilityChange({zone_}, true);
}

void DesktopRewardVideo::show(const std::string& zone, bool withSound) {
    if (playing_) return;
    if (!available_) {
        log("reward video: none available for zone %s", zone.c_str());
        return;
    }
    // The film is kept for later shows. After a failed load film_ stays empty, so the next show
    // tries again.
    if (!film_) film_ = loadFilm();
    if (!film_) return;
    zone_ = zone;
    playing_ = true;
    withSound_ = withSound;
    startedAt_ = Director::instance().clock().nowMicros();
    nextSound_ = 0;
    Audio* audio = audible();
    if (audio && !film_->music().empty()) {
        audio->setMusicVolume(0.5f);  // where the game plays its music
        audio->playMusic(film_->music(), false);
    }
    if (listener_) listener_->onVideoStarted({zone_});
}

Audio* DesktopRewardVideo::audible() const {
    return withSound_ ? Director::instance().services().audio : nullptr;
}

void DesktopRewardVideo::toggleAvailable() {
    available_ = !available_;
    log("reward video: %s", available_ ? "available" : "not available");
    if (listener_) listener_->onVideoAvailabilityChange({zone_}, available_);
}

void DesktopRewardVideo::update(int64_t nowMicros) {
    if (!playing_) return;
    const int64_t t = nowMicros - startedAt_;
    Audio* audio = audible();
    const auto& sounds = film_->sounds();
    // Stops at the first sound still ahead, so the list has to be in time order. After a slow
    // frame it catches up: at 1.5 s, sounds set for 1.0 s and 1.2 s both start. The index moves on
    // even when the film is silent.
    for (; nextSound_ < sounds.size() && sounds[nextSound_].atMicros <= t; ++nextSound_) {
        if (audio) audio->playEffect(sounds[nextSound_].file, false, 1.0f, 0.0f, 1.0f);
    }
    if (t < film_->lengthMicros()) return;
    // Cleared before the listener is called, so a show() from inside its callbacks is not turned
    // away as already playing.
    playing_ = false;
    if (audio && !film_->music().empty()) audio->stopMusic(true);
    if (!listener_) return;
    listener_->onVideoFinished({zone_});
    listener_->onVideoReward({zone_}, true, "reward", 1);
}

void DesktopRewardVideo::appendOverlay(DrawList& out, Size design, Fonts* fonts,
                                       int64_t nowMicros) const {
    if (!playing_) return;
    // Clamped because a frame may be drawn with a time past the end before update() has ended the
    // film.
    const int64_t t = std::clamp<int64_t>(nowMicros - startedAt_, 0, film_->lengthMicros());
    // The film's frame covers the screen, on black where its pictures leave gaps.
    out.push_back(fill({{0, 0}, design}, {0, 0, 0, 255}));
    if (Files* files = Director::instance().services().files) {
        film_->appendFrame(out, t, *files);
    }
    // The seconds left, on a dark square at the top right, as a video ad counts down.
    int seconds = int((film_->lengthMicros() - t + 999999) / 1000000);
    Rect badge{{design.width - 84, design.height - 84}, {60, 60}};
    out.push_back(fill(badge, {30, 24, 20, 170}));
    if (!fonts) return;
    // The seconds were rounded up: 4.2 s left reads 5, and 0 appears only at the very end.
    std::string label = std::to_string(seconds);
    Size s = fonts->measure("", 32, label);
    // Half the measured size is taken off the badge's centre, which centres the label; fill()
    // supplies the corners and the kind is then changed to text.
    DrawCommand text = fill({{badge.center().x - s.width / 2, badge.center().y - s.height / 2}, s},
                            {255, 255, 255, 255});
    text.kind = DrawCommand::Kind::Text;
    text.content = label;
    text.fontSize = 32;
    out.push_back(text);
}

}  // namespace engine
