#pragma once
// engine::Audio on SDL2_mixer: the desktop's real music and sound effects.
//
// Implements:
// - music: one track at a time, streamed by SDL_mixer (MP3 through its mpg123 decoder);
//   preloadMusic keeps a track open so that playMusic starts it at once; playMusic looped or
//   once; stopMusic(true) also frees the track; pause, resume; volume 0..1 (global, kept across
//   tracks). A track that is heard fades out over kMusicFadeOutMillis when it is stopped or
//   replaced; SDL_mixer streams one track at a time, so a replacing track starts once the fade
//   is over, and a released track is freed then. update(), which the host calls every pass of
//   its loop, does both; a paused track is silent and stops at once.
// - effects: decoded into memory on first use and kept; each play takes a free mixer channel
//   (more are allocated when all are busy) and returns an id, never 0; stopEffect(id) stops that
//   play only (an id whose effect has ended, or whose channel went to a later effect, stops
//   nothing). Gain 0..1 per play times the global effects volume, which also applies to effects
//   already playing. Pan -1 (left) .. 0 (centre) .. 1 (right) through Mix_SetPanning.
// - Pitch is NOT supported: SDL_mixer has no rate control, so effects play at their own pitch;
//   the first play with a pitch other than 1 logs this once. (The game only asks for 1.0.)
//
// File names are bare asset names resolved through the Files search paths. A name that is not
// found or does not decode logs one warning (once per name) and plays nothing; it never fails.
// When no audio device can be opened (a machine without sound, CI) the constructor logs one line
// and every call is a silent no-op that still hands out effect ids. SDL_AUDIODRIVER=dummy gives
// a device that plays into nothing, which the unit tests use.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/services/Audio.h"

struct _Mix_Music;
struct Mix_Chunk;

namespace engine {

class Files;

class SdlAudio : public Audio {
public:
    static constexpr int kMusicFadeOutMillis = 400;

    explicit SdlAudio(const Files& files);
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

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
    // Starts the track that waits for a fade to end, and frees a released one, once the fading
    // track is silent.
    void update();

    // State, mostly for tests and the host.
    bool isOpen() const { return open_; }  // false: running silent
    bool isMusicPlaying() const;           // started and not stopped (also while paused)
    bool isMusicPaused() const;
    bool isMusicFadingOut() const;
    const std::string& musicFile() const { return musicName_; }  // empty when none started
    bool isMusicLoaded(const std::string& file) const { return musics_.count(file) != 0; }
    float musicVolume() const { return musicVolume_; }
    float effectsVolume() const { return effectsVolume_; }
    bool isEffectPlaying(unsigned id) const;
    // Mixer volume (0..128) and panning (left, right 0..255) of a playing effect; -1 if none.
    int effectMixVolume(unsigned id) const;
    std::pair<int, int> effectPanning(unsigned id) const;

private:
    _Mix_Music* music(const std::string& file);
    Mix_Chunk* chunk(const std::string& file);
    // Fades out the track that is heard; true while its fade runs (a paused track halts).
    bool fadeOut();
    void startMusic(const std::string& file, bool loop);
    // Frees the track, or marks it to be freed when it has faded out.
    void releaseMusic(const std::string& file);
    // The file loaded once and kept; a file that is missing or does not decode is not kept.
    template <class T, class Load>
    T* cached(std::map<std::string, T*>& cache, const std::string& file, Load load);
    void warnOnce(const std::string& file, const std::string& what);
    int channelOf(unsigned id) const;
    int freeChannel();
    void applyVolume(int channel);

    const Files& files_;
    bool open_ = false;
    bool pitchWarned_ = false;
    std::map<std::string, _Mix_Music*> musics_;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::set<std::string> warned_;
    std::string musicName_;
    std::string heardName_;  // the track SDL_mixer plays (or fades out)
    struct NextTrack {
        std::string file;
        bool loop = false;
    };
    std::optional<NextTrack> nextTrack_;  // starts when the fading track is silent
    std::string releaseAfterFade_;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
    unsigned nextId_ = 1;
    struct Channel {
        unsigned id = 0;
        float gain = 1;
        int left = 255, right = 255;
    };
    std::vector<Channel> channels_;
};

}  // namespace engine
