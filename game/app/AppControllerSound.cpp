// Music and effects. One flag silences the game: every start checks it, the stops do not, so
// turning sound off can still stop what is playing.
#include "engine/core/Director.h"
#include "engine/services/Audio.h"
#include "game/app/AppController.h"

namespace {

engine::Audio& audio() {
    return *engine::Director::instance().services().audio;
}

constexpr float kMusicVolume = 0.5f;
constexpr float kLoopVolume = 0.5f;
constexpr float kEffectsVolume = 1.0f;

}  // namespace

void AppController::stopBGM() {
    audio().stopMusic(true);
}

void AppController::playStoryBGM() {
    if (!getgIsSound()) return;
    audio().setMusicVolume(kMusicVolume);
    audio().playMusic("story.mp3", true);
}

void AppController::playGameBGM() {
    setgIsGameActive(true);
    if (!getgIsSound()) return;
    audio().setMusicVolume(kMusicVolume);
    audio().playMusic("ikusei.mp3", true);
}

void AppController::playSe(const std::string& file) {
    if (!getgIsSound()) return;
    audio().playEffect(file, false, 1.0f, 0.0f, 1.0f);
}

// The effects volume is global: every effect plays at this volume while the loop runs.
void AppController::playSeLoop(const std::string& file) {
    if (!getgIsSound()) return;
    audio().setEffectsVolume(kLoopVolume);
    lastLoopSe_ = audio().playEffect(file, true, 1.0f, 0.0f, 1.0f);
}

void AppController::stopRainSe() {
    if (lastLoopSe_ == 0) return;
    audio().stopEffect(lastLoopSe_);
    // Meals, finds and purrs after the rain are heard at their own level again.
    audio().setEffectsVolume(kEffectsVolume);
}
