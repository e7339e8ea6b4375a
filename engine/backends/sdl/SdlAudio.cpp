/*
 * Plays one music track and many effects through SDL_mixer, loading files by name on demand and
 * keeping them. A play or stop of music only begins a fade and notes what must follow; update()
 * frees or starts tracks once the mixer is silent, so a waiting track needs it to be called.
 * Effects are tracked in channels_, whose index is the mixer's channel number. Unless open_ is
 * set, the methods keep their own state but leave the mixer alone.
 */
#include "engine/backends/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/backends/sdl/AlsaMessages.h"
#include "engine/core/Log.h"
#include "engine/services/Files.h"

namespace engine {

namespace {
// freeChannel doubles the channel count up to this cap: 8 would grow to 16, 32, 64, 128 and then
// 256.
constexpr int kMaxChannels = 256;

// std::clamp passes NaN through, since each comparison with it is false, and NaN has no meaningful
// integer volume; it becomes silence.
float clamp01(float v) {
    return std::isnan(v) ? 0.f : std::clamp(v, 0.f, 1.f);
}
int mixVolume(float v) {
    return int(std::lround(clamp01(v) * MIX_MAX_VOLUME));
}
}  // namespace

SdlAudio::SdlAudio(const Files& files) : files_(files) {
    // Must come before SDL opens the device, which is when ALSA would print.
    dropAlsaMessages();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log("audio: no audio device (%s); the game runs silent", SDL_GetError());
        return;
    }
    int decoders = Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log("audio: no audio device (%s); the game runs silent", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    if (!(decoders & MIX_INIT_MP3)) {
        log("audio: SDL_mixer has no MP3 decoder (%s); MP3 files will not play", Mix_GetError());
    }
    // Set only after the device has opened; both early returns have already undone their own
    // initialisation, so the destructor then has nothing to do.
    open_ = true;
    // An argument of -1 asks for the channel count without changing it.
    channels_.resize(size_t(Mix_AllocateChannels(-1)));
}

SdlAudio::~SdlAudio() {
    if (!open_) return;
    // Chunks must not be freed while a channel plays them, and halting the music spares
    // Mix_FreeMusic a wait for a running fade.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [name, c] : chunks_) Mix_FreeChunk(c);
    for (auto& [name, m] : musics_) Mix_FreeMusic(m);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::warnOnce(const std::string& file, const std::string& what) {
    if (warned_.insert(file).second)
        log("audio: %s %s; it plays as silence", file.c_str(), what.c_str());
}

template <class T, class Load>
T* SdlAudio::cached(std::map<std::string, T*>& cache, const std::string& file, Load load) {
    auto it = cache.find(file);
    if (it != cache.end()) return it->second;
    std::string path = files_.fullPath(file);
    // Failures are not cached, so a later request tries the file again, though its name is warned
    // about only once.
    if (path.empty()) {
        warnOnce(file, "not found");
        return nullptr;
    }
    T* loaded = load(path.c_str());
    if (!loaded) {
        warnOnce(file, std::string("does not decode (") + Mix_GetError() + ")");
        return nullptr;
    }
    cache[file] = loaded;
    return loaded;
}

Mix_Music* SdlAudio::music(const std::string& file) {
    return cached(musics_, file, [](const char* path) { return Mix_LoadMUS(path); });
}

Mix_Chunk* SdlAudio::chunk(const std::string& file) {
    return cached(chunks_, file, [](const char* path) { return Mix_LoadWAV(path); });
}

void SdlAudio::preloadMusic(const std::string& file) {
    if (open_) music(file);
}

void SdlAudio::playMusic(const std::string& file, bool loop) {
    musicName_ = file;
    nextTrack_.reset();
    if (!open_) return;
    // The track is wanted again before its fade has ended, so update() must not free it.
    if (file == releaseAfterFade_) releaseAfterFade_.clear();
    // Opened now, so that a missing file is said when it is asked for, not after the fade.
    if (!music(file)) {
        // A track that cannot be loaded still ends the one before it.
        fadeOut();
        return;
    }
    if (fadeOut()) {
        nextTrack_ = NextTrack{file, loop};
    } else {
        startMusic(file, loop);
    }
}

bool SdlAudio::fadeOut() {
    if (!Mix_PlayingMusic()) return false;
    // A paused track would never finish its fade. Halting it and returning false lets playMusic
    // start the next track at once.
    if (Mix_PausedMusic()) {
        Mix_HaltMusic();
        return false;
    }
    if (Mix_FadingMusic() != MIX_FADING_OUT) Mix_FadeOutMusic(kMusicFadeOutMillis);
    return true;
}

// Only called while no track plays, so SDL_mixer does not wait here for a fade to end.
void SdlAudio::startMusic(const std::string& file, bool loop) {
    Mix_Music* m = music(file);
    if (!m) return;
    heardName_ = file;
    if (Mix_PlayMusic(m, loop ? -1 : 0) != 0) {
        log("audio: cannot play %s (%s)", file.c_str(), Mix_GetError());
        return;
    }
    // A new track is never born paused, whatever the last one was.
    Mix_ResumeMusic();
}

void SdlAudio::stopMusic(bool releaseData) {
    nextTrack_.reset();
    if (open_) {
        fadeOut();
        // musicName_ may be a track still waiting for the fade. That one is not heard, so it is
        // freed now while the older track fades on.
        if (releaseData) releaseMusic(musicName_);
    }
    musicName_.clear();
}

// SDL_mixer waits for a fade to end before it frees the fading track, so that one is freed by
// update() once it is silent.
void SdlAudio::releaseMusic(const std::string& file) {
    if (file == heardName_ && Mix_PlayingMusic()) {
        releaseAfterFade_ = file;
        return;
    }
    auto it = musics_.find(file);
    if (it == musics_.end()) return;
    Mix_FreeMusic(it->second);
    musics_.erase(it);
}

void SdlAudio::update() {
    // Playing, fading or paused: a fade only runs on while the music is not paused.
    if (!open_ || Mix_PlayingMusic() || Mix_PausedMusic()) return;
    if (!releaseAfterFade_.empty()) {
        std::string file;
        // Empties the field before releaseMusic runs, since that method may set it again.
        file.swap(releaseAfterFade_);
        releaseMusic(file);
    }
    if (nextTrack_) {
        // Copied before the reset, because startMusic takes the name by reference.
        NextTrack next = *nextTrack_;
        nextTrack_.reset();
        startMusic(next.file, next.loop);
    }
}

void SdlAudio::pauseMusic() {
    if (open_) Mix_PauseMusic();
}

void SdlAudio::resumeMusic() {
    if (open_) Mix_ResumeMusic();
}

void SdlAudio::setMusicVolume(float volume) {
    musicVolume_ = clamp01(volume);
    if (open_) Mix_VolumeMusic(mixVolume(musicVolume_));
}

bool SdlAudio::isMusicPlaying() const {
    if (!open_) return false;
    // A track waiting for the fade counts as playing already; the one fading out no longer does.
    return nextTrack_ || (Mix_PlayingMusic() && Mix_FadingMusic() != MIX_FADING_OUT);
}

bool SdlAudio::isMusicPaused() const {
    return open_ && Mix_PlayingMusic() && Mix_PausedMusic();
}

bool SdlAudio::isMusicFadingOut() const {
    return open_ && Mix_PlayingMusic() && Mix_FadingMusic() == MIX_FADING_OUT;
}

int SdlAudio::channelOf(unsigned id) const {
    if (id == 0) return -1;
    for (size_t ch = 0; ch < channels_.size(); ++ch) {
        // A slot keeps its id after its effect ends by itself, so a match counts only while the
        // channel still plays.
        if (channels_[ch].id == id) return Mix_Playing(int(ch)) ? int(ch) : -1;
    }
    return -1;
}

int SdlAudio::freeChannel() {
    int ch = Mix_GroupAvailable(-1);
    if (ch >= 0) return ch;
    int have = Mix_AllocateChannels(-1);
    if (have >= kMaxChannels) return -1;
    int now = Mix_AllocateChannels(std::min(have * 2, kMaxChannels));
    // Keeps one slot per mixer channel; playEffect indexes channels_ with whatever channel is
    // returned here.
    channels_.resize(size_t(now));
    return Mix_GroupAvailable(-1);
}

void SdlAudio::applyVolume(int ch) {
    // With gain 0.5 and effects volume 0.5 the product is 0.25, or 32 of 128.
    Mix_Volume(ch, mixVolume(channels_[size_t(ch)].gain * effectsVolume_));
}

unsigned SdlAudio::playEffect(const std::string& file, bool loop, float pitch, float pan,
                              float gain) {
    // The id is taken before anything can fail, so a play that makes no sound still returns one.
    // The counter skips 0 when it wraps, as 0 means no effect.
    unsigned id = nextId_++;
    if (nextId_ == 0) nextId_ = 1;
    if (!open_) return id;
    if (!pitchWarned_ && std::fabs(pitch - 1.f) > 1e-3f) {
        pitchWarned_ = true;
        log("audio: SDL_mixer cannot change pitch; effects play at their own pitch");
    }
    Mix_Chunk* c = chunk(file);
    if (!c) return id;
    int ch = freeChannel();
    if (ch < 0) {
        log("audio: all %d channels busy; %s not played", kMaxChannels, file.c_str());
        return id;
    }
    Channel& slot = channels_[size_t(ch)];
    // Overwrites the id of the effect that last used this channel, so the old id can no longer
    // stop the new effect.
    slot.id = id;
    slot.gain = clamp01(gain);
    float p = std::isnan(pan) ? 0.f : std::clamp(pan, -1.f, 1.f);
    // Only the side away from the pan gets quieter: pan 0.5 gives left 128 and right 255, pan -1
    // gives left 255 and right 0.
    slot.left = int(std::lround(255 * (p > 0 ? 1 - p : 1)));
    slot.right = int(std::lround(255 * (p < 0 ? 1 + p : 1)));
    // Volume and panning are set before the play, so the first samples already have them.
    applyVolume(ch);
    Mix_SetPanning(ch, Uint8(slot.left), Uint8(slot.right));
    if (Mix_PlayChannel(ch, c, loop ? -1 : 0) < 0) {
        log("audio: cannot play %s (%s)", file.c_str(), Mix_GetError());
        slot.id = 0;
    }
    return id;
}

void SdlAudio::stopEffect(unsigned id) {
    int ch = channelOf(id);
    if (ch < 0) return;
    Mix_HaltChannel(ch);
    channels_[size_t(ch)].id = 0;
}

void SdlAudio::setEffectsVolume(float volume) {
    effectsVolume_ = clamp01(volume);
    if (!open_) return;
    for (size_t ch = 0; ch < channels_.size(); ++ch) {
        // Idle channels can be skipped, since playEffect applies the current volume when it reuses
        // one.
        if (channels_[ch].id != 0 && Mix_Playing(int(ch))) applyVolume(int(ch));
    }
}

bool SdlAudio::isEffectPlaying(unsigned id) const {
    return open_ && channelOf(id) >= 0;
}

int SdlAudio::effectMixVolume(unsigned id) const {
    int ch = open_ ? channelOf(id) : -1;
    // A volume of -1 reads the channel's setting without changing it.
    return ch < 0 ? -1 : Mix_Volume(ch, -1);
}

std::pair<int, int> SdlAudio::effectPanning(unsigned id) const {
    int ch = open_ ? channelOf(id) : -1;
    if (ch < 0) return {-1, -1};
    return {channels_[size_t(ch)].left, channels_[size_t(ch)].right};
}

}  // namespace engine
