#pragma once
// engine::Audio on the browser's Web Audio (js/audio.js).
//
// Implements:
// - music: one track at a time, decoded whole and looped without a gap; preloadMusic fetches
//   and decodes a track ahead (once the page has drawn its first frame) and keeps it; another
//   track is decoded when it starts and dropped when a different one does; playMusic replaces
//   the track playing; stopMusic (releaseData also drops a preloaded track), pause and resume
//   (from where it paused); volume 0..1, global and kept across tracks. A stopped or replaced
//   track fades out over 0.4 s while a replacing one starts at once; a paused one stops at
//   once.
// - effects: fetched and decoded on first use and kept; each play returns an id, never 0;
//   pitch is the playback rate, pan -1 (left) .. 1 (right), gain 0..1 per play times the global
//   effects volume, which also applies to effects already playing; a looped effect plays until
//   stopEffect(id). stopEffect of an effect that has ended does nothing.
// Browsers allow sound only after the player has touched the page: until the page unlocks
// audio (the host's first touch or key), music asked for is remembered and starts then, and
// effects asked for are dropped (they would be late).
// File names are bare asset names, found through the Files search paths; a missing or
// undecodable file is one warning and plays nothing.
#include <set>
#include <string>

#include "engine/services/Audio.h"

namespace engine {

class Files;

class WebAudio : public Audio {
public:
    // `files` must outlive the player; the page serves its root folder as "res/".
    explicit WebAudio(const Files& files);

    void preloadMusic(const std::string& file) override;
    void playMusic(const std::string& file, bool loop) override;
    void stopMusic(bool releaseData) override;
    void pauseMusic() override;
    void resumeMusic() override;
    void setMusicVolume(float volume) override;
    unsigned playEffect(const std::string& file, bool loop, float pitch, float pan,
                        float gain) override;
    void stopEffect(unsigned id) override;
    void setEffectsVolume(float volume) override;

private:
    // The page's address of a sound; empty (with one warning) when it is not an asset.
    std::string urlOf(const std::string& file);

    const Files& files_;
    unsigned nextId_ = 1;
    std::set<std::string> warned_;
};

}  // namespace engine
