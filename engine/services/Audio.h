#pragma once
// Simple audio player: one music track at a time and any number of sound effects.
// File names are bare asset names, found through the asset search paths.
// A file that cannot be found or decoded is one warning in the log, never a failure.
#include <string>

namespace engine {

class Audio {
public:
    virtual ~Audio() = default;
    virtual void preloadMusic(const std::string& file) = 0;
    // Starting a track replaces the one playing.
    virtual void playMusic(const std::string& file, bool loop) = 0;
    virtual void stopMusic(bool releaseData) = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual void setMusicVolume(float volume) = 0;
    // Returns the effect's id (never 0), which stopEffect takes.
    virtual unsigned playEffect(const std::string& file, bool loop, float pitch, float pan,
                                float gain) = 0;
    virtual void stopEffect(unsigned id) = 0;
    // Global volume of every effect, from now on.
    virtual void setEffectsVolume(float volume) = 0;
};

}  // namespace engine
