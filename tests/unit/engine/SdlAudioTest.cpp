/*
 * Runs SdlAudio on SDL's dummy driver, and once on a driver that does not exist. The fixture
 * selects the driver through the environment and captures the log before it builds the audio, so
 * tests can also check what was, or was not, said. Playback takes real time, so they poll with
 * within() and, where a track is to be freed or replaced after its fade, call update() on each
 * pass. Fades are judged by the mixed output itself: MixedOutput records one peak per block on the
 * audio thread, and fadeFrom() turns the peaks into a duration.
 */
#include "engine/backends/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <set>

#include "engine/core/Log.h"
#include "engine/services/Files.h"

using engine::SdlAudio;

namespace {

// The log sink captures this, so the object must stay where it was built, and the destructor swaps
// in an empty sink before lines goes away.
struct AudioLogs {
    AudioLogs() {
        engine::setLogSink([this](const std::string& l) { lines.push_back(l); });
    }
    ~AudioLogs() { engine::setLogSink({}); }
    size_t count(const std::string& part) const {
        size_t n = 0;
        for (const auto& l : lines) n += l.find(part) != std::string::npos;
        return n;
    }
    std::vector<std::string> lines;
};

// Sets SDL_AUDIODRIVER for one test and puts the old value back.
struct AudioDriver {
    explicit AudioDriver(const char* name) {
        // Copies the old value before setenv() may overwrite the string getenv() points to; had
        // tells an unset variable from one set to an empty string.
        if (const char* old = std::getenv("SDL_AUDIODRIVER")) saved = old, had = true;
        ::setenv("SDL_AUDIODRIVER", name, 1);
    }
    ~AudioDriver() {
        if (had) {
            ::setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
        } else {
            ::unsetenv("SDL_AUDIODRIVER");
        }
    }
    std::string saved;
    bool had = false;
};

engine::Files audioFiles() {
    engine::Files files;
    files.setRoot(NEKONIWA_TEST_DATA);
    files.addSearchPath("audio");
    return files;
}

// Waits (real time: the dummy driver plays at the speed of a real device) until done() holds.
template <typename F>
bool within(int millis, F done) {
    // done() runs before the first sleep and once more after the last, so a condition met during
    // the final 10 ms still counts. It may also do work, such as update(), on each pass.
    for (int waited = 0; waited < millis; waited += 10) {
        if (done()) return true;
        SDL_Delay(10);
    }
    return done();
}

class SdlAudioDummy : public ::testing::Test {
protected:
    void SetUp() override {
        audio = std::make_unique<SdlAudio>(files);
        if (!audio->isOpen()) GTEST_SKIP() << "SDL has no dummy audio driver here";
    }
    void TearDown() override { audio.reset(); }

    // Members are built in this order before SetUp() runs, so SDL sees the dummy driver when the
    // audio opens, and files outlives the audio built on it.
    AudioDriver driver{"dummy"};
    AudioLogs logs;
    engine::Files files = audioFiles();
    std::unique_ptr<SdlAudio> audio;
};

}  // namespace

TEST(SdlAudioSilent, NoDeviceMeansOneLogLineAndSilentCalls) {
    AudioDriver driver("no-such-driver");
    AudioLogs logs;
    engine::Files files = audioFiles();
    SdlAudio audio(files);
    EXPECT_FALSE(audio.isOpen());
    ASSERT_EQ(logs.lines.size(), 1u);
    EXPECT_NE(logs.lines[0].find("runs silent"), std::string::npos) << logs.lines[0];

    audio.preloadMusic("tone.mp3");
    audio.playMusic("tone.mp3", true);
    // Without a device the requested track is still remembered by name, until stopMusic() clears
    // it, while isMusicPlaying() stays false.
    EXPECT_EQ(audio.musicFile(), "tone.mp3");
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.pauseMusic();
    audio.resumeMusic();
    audio.setMusicVolume(0.5f);
    EXPECT_FLOAT_EQ(audio.musicVolume(), 0.5f);
    std::set<unsigned> ids;
    for (int i = 0; i < 5; ++i) ids.insert(audio.playEffect("beep.mp3", i % 2, 1, 0, 1));
    EXPECT_EQ(ids.size(), 5u);
    EXPECT_EQ(ids.count(0), 0u);
    audio.stopEffect(*ids.begin());
    audio.setEffectsVolume(0.5f);
    audio.stopMusic(true);
    EXPECT_EQ(audio.musicFile(), "");
    EXPECT_EQ(logs.lines.size(), 1u);  // nothing more was said
}

TEST_F(SdlAudioDummy, MusicPlaysPausesResumesAndStops) {
    audio->preloadMusic("tone.mp3");
    EXPECT_TRUE(audio->isMusicLoaded("tone.mp3"));
    EXPECT_FALSE(audio->isMusicPlaying());

    audio->setMusicVolume(0.5f);
    audio->playMusic("tone.mp3", true);
    EXPECT_TRUE(audio->isMusicPlaying());
    EXPECT_FALSE(audio->isMusicPaused());
    EXPECT_EQ(audio->musicFile(), "tone.mp3");
    // -1 only asks for the volume: half of MIX_MAX_VOLUME, 128, is 64.
    EXPECT_EQ(Mix_VolumeMusic(-1), 64);

    audio->pauseMusic();
    EXPECT_TRUE(audio->isMusicPaused());
    audio->resumeMusic();
    EXPECT_FALSE(audio->isMusicPaused());

    // A new track replaces the old one, is not paused, and keeps the volume.
    audio->pauseMusic();
    audio->playMusic("beep.mp3", true);
    EXPECT_EQ(audio->musicFile(), "beep.mp3");
    EXPECT_TRUE(audio->isMusicPlaying());
    EXPECT_FALSE(audio->isMusicPaused());
    EXPECT_EQ(Mix_VolumeMusic(-1), 64);

    // A stopped track fades out first, and is freed once it is silent.
    audio->stopMusic(true);
    EXPECT_FALSE(audio->isMusicPlaying());
    EXPECT_TRUE(audio->isMusicFadingOut());
    EXPECT_TRUE(within(3000, [&] {
        audio->update();
        return !audio->isMusicLoaded("beep.mp3");
    }));
    EXPECT_FALSE(audio->isMusicFadingOut());
    EXPECT_TRUE(audio->isMusicLoaded("tone.mp3"));  // released only the track that played

    audio->setMusicVolume(2.0f);  // clamped
    EXPECT_FLOAT_EQ(audio->musicVolume(), 1.0f);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);
    // The text after << is evaluated only when the check fails, so lines[0] is not read while
    // lines is empty.
    EXPECT_TRUE(logs.lines.empty()) << logs.lines[0];
}

// Peaks of what the mixer sends to the device, block by block (a block is one mixing pass).
class MixedOutput {
public:
    // SDL_mixer calls take() on its audio thread after each mix, which is why peaks_ is shared
    // under a mutex. The destructor unhooks it before the members it writes to are gone.
    MixedOutput() { Mix_SetPostMix(&MixedOutput::take, this); }
    ~MixedOutput() { Mix_SetPostMix(nullptr, nullptr); }
    // The number of blocks mixed so far.
    size_t blocks() {
        std::lock_guard<std::mutex> hold(mutex_);
        return peaks_.size();
    }
    std::vector<int> peaks() {
        std::lock_guard<std::mutex> hold(mutex_);
        return peaks_;
    }
    // Integer division gives 23 ms for a block of 1024 samples at 44100 a second, really 23.2, so
    // measured fades come out slightly short.
    static int blockMillis() { return 1024 * 1000 / 44100; }

private:
    static void SDLCALL take(void* self, Uint8* stream, int bytes) {
        auto* out = static_cast<MixedOutput*>(self);
        const auto* samples = reinterpret_cast<const int16_t*>(stream);
        int peak = 0;
        // The stream is read as 16-bit samples, two bytes each, with all channels sharing one
        // peak. Widening to int lets -32768 become 32768.
        for (int i = 0; i < bytes / 2; ++i) peak = std::max(peak, std::abs(int(samples[i])));
        std::lock_guard<std::mutex> hold(out->mutex_);
        out->peaks_.push_back(peak);
    }
    std::mutex mutex_;
    std::vector<int> peaks_;
};

// From the block at `from` on: how many milliseconds the sound takes to fall below 1 % of the
// loudest block before it, and whether it passed through half of that on the way (a fade, not
// a cut).
struct Fade {
    int millis = -1;
    bool gradual = false;
};
Fade fadeFrom(const std::vector<int>& peaks, size_t from) {
    // Needs at least one block before from, since that part sets the reference level. If the level
    // is below 100, before / 100 is 0 and no block counts as silent, so millis stays -1.
    int before = *std::max_element(peaks.begin(), peaks.begin() + long(from));
    Fade fade;
    for (size_t i = from; i < peaks.size(); ++i) {
        int p = peaks[i];
        // With a loudest block of 8000, a peak from 2001 to 5999 marks a fade and one under 80
        // ends it; a cut jumps from 8000 to 0 and leaves gradual false.
        if (p > before / 4 && p < before * 3 / 4) fade.gradual = true;
        if (p < before / 100) {
            // Silence at block 37 after a stop at block 20 gives 17 * 23 = 391 ms.
            fade.millis = int(i - from) * MixedOutput::blockMillis();
            break;
        }
    }
    return fade;
}

TEST_F(SdlAudioDummy, StoppedOrReplacedMusicFadesOutOverFourTenthsOfASecond) {
    MixedOutput out;
    audio->playMusic("tone.mp3", true);
    ASSERT_TRUE(within(3000, [&] { return out.blocks() > 10; }));
    size_t stoppedAt = out.blocks();
    audio->stopMusic(false);
    EXPECT_EQ(audio->musicFile(), "");
    ASSERT_TRUE(within(3000, [&] { return !audio->isMusicFadingOut(); }));
    Fade stopped = fadeFrom(out.peaks(), stoppedAt);
    EXPECT_GE(stopped.millis, 300);
    EXPECT_LE(stopped.millis, 500);
    EXPECT_TRUE(stopped.gradual);

    // A replacing track waits for the fade and then plays at once, and heard.
    audio->playMusic("tone.mp3", true);
    // Waits until the tone is heard again; otherwise a silent block right after replacedAt would
    // be taken for a fade of 0 ms.
    ASSERT_TRUE(within(3000, [&] { return out.peaks().back() > 1000; }));
    size_t replacedAt = out.blocks();
    audio->playMusic("beep.mp3", true);
    EXPECT_EQ(audio->musicFile(), "beep.mp3");
    // Both hold at once: the new track counts as playing while the old one is still fading, unlike
    // after stopMusic(), where isMusicPlaying() is false.
    EXPECT_TRUE(audio->isMusicPlaying());
    EXPECT_TRUE(audio->isMusicFadingOut());
    ASSERT_TRUE(within(3000, [&] {
        audio->update();
        return !audio->isMusicFadingOut();
    }));
    Fade replaced = fadeFrom(out.peaks(), replacedAt);
    EXPECT_GE(replaced.millis, 300);
    EXPECT_LE(replaced.millis, 500);
    EXPECT_TRUE(replaced.gradual);
    EXPECT_TRUE(audio->isMusicPlaying());
    size_t startedAt = out.blocks();
    EXPECT_TRUE(within(3000, [&] { return out.blocks() > startedAt + 5; }));
    std::vector<int> peaks = out.peaks();
    // Counting from startedAt, after the fade has ended, leaves out the tone, so a peak over 1000
    // has to come from the new track.
    EXPECT_GT(*std::max_element(peaks.begin() + long(startedAt), peaks.end()), 1000);
    EXPECT_TRUE(logs.lines.empty()) << logs.lines[0];
}

// While the game is in the background the fade holds, and the next track waits with it.
TEST_F(SdlAudioDummy, APausedTrackStopsAtOnceAndAPausedFadeHoldsTheNextTrack) {
    audio->playMusic("tone.mp3", true);
    audio->pauseMusic();
    audio->stopMusic(true);
    // Nothing is heard from a paused track, so there is no fade to wait for, and it is freed
    // without a call to update().
    EXPECT_FALSE(audio->isMusicFadingOut());
    EXPECT_FALSE(audio->isMusicLoaded("tone.mp3"));

    audio->playMusic("tone.mp3", true);
    audio->playMusic("beep.mp3", true);
    audio->pauseMusic();
    // 600 ms is longer than the 400 ms fade, so a fade that ran on while paused would be over by
    // now.
    SDL_Delay(600);
    audio->update();
    EXPECT_TRUE(audio->isMusicFadingOut());
    audio->resumeMusic();
    EXPECT_TRUE(within(3000, [&] {
        audio->update();
        return !audio->isMusicFadingOut() && audio->isMusicPlaying();
    }));
    EXPECT_FALSE(audio->isMusicPaused());
}

TEST_F(SdlAudioDummy, MusicPlayedOnceEnds) {
    audio->playMusic("beep.mp3", false);  // 0.3 s long
    EXPECT_TRUE(audio->isMusicPlaying());
    EXPECT_TRUE(within(3000, [&] { return !audio->isMusicPlaying(); }));
}

TEST_F(SdlAudioDummy, EffectsGetIdsVolumesAndPanning) {
    unsigned a = audio->playEffect("beep.mp3", true, 1.0f, 0.0f, 1.0f);
    unsigned b = audio->playEffect("beep.mp3", true, 1.0f, 1.0f, 0.5f);
    unsigned c = audio->playEffect("beep.mp3", true, 1.0f, -0.5f, 0.25f);
    EXPECT_NE(a, 0u);
    EXPECT_NE(a, b);
    EXPECT_NE(b, c);
    EXPECT_TRUE(audio->isEffectPlaying(a));
    EXPECT_TRUE(audio->isEffectPlaying(b));
    EXPECT_EQ(audio->effectMixVolume(a), 128);
    EXPECT_EQ(audio->effectMixVolume(b), 64);
    EXPECT_EQ(audio->effectMixVolume(c), 32);
    // Left and right out of 255. Panning turns down only the far side: at -0.5 the right keeps
    // half, 127.5, rounded to 128.
    EXPECT_EQ(audio->effectPanning(a), std::make_pair(255, 255));
    EXPECT_EQ(audio->effectPanning(b), std::make_pair(0, 255));    // right
    EXPECT_EQ(audio->effectPanning(c), std::make_pair(255, 128));  // half left

    // The global effects volume applies to effects already playing and to new ones.
    audio->setEffectsVolume(0.5f);
    // The two volumes multiply: 128 * 1.0 * 0.5 = 64 for a, and 128 * 0.5 * 0.5 = 32 for b.
    EXPECT_EQ(audio->effectMixVolume(a), 64);
    EXPECT_EQ(audio->effectMixVolume(b), 32);
    unsigned d = audio->playEffect("beep.mp3", false, 1.0f, 0.0f, 1.0f);
    EXPECT_EQ(audio->effectMixVolume(d), 64);

    audio->stopEffect(b);
    EXPECT_FALSE(audio->isEffectPlaying(b));
    EXPECT_TRUE(audio->isEffectPlaying(a));
    audio->stopEffect(b);    // again: nothing
    audio->stopEffect(0);    // never an id
    audio->stopEffect(999);  // never handed out
    EXPECT_TRUE(audio->isEffectPlaying(a));
    EXPECT_TRUE(logs.lines.empty()) << logs.lines[0];
}

TEST_F(SdlAudioDummy, AnEffectPlayedOnceEndsAndItsIdThenStopsNothing) {
    unsigned once = audio->playEffect("beep.mp3", false, 1, 0, 1);
    EXPECT_TRUE(audio->isEffectPlaying(once));
    ASSERT_TRUE(within(3000, [&] { return !audio->isEffectPlaying(once); }));
    // Its channel goes to the next effect; the old id must not stop that one.
    unsigned next = audio->playEffect("beep.mp3", true, 1, 0, 1);
    audio->stopEffect(once);
    EXPECT_TRUE(audio->isEffectPlaying(next));
}

TEST_F(SdlAudioDummy, MoreEffectsThanChannelsAllPlay) {
    std::vector<unsigned> ids;
    for (int i = 0; i < 40; ++i) ids.push_back(audio->playEffect("beep.mp3", true, 1, 0, 1));
    for (unsigned id : ids) EXPECT_TRUE(audio->isEffectPlaying(id)) << id;
    // -1 asks for the channel count without changing it. SDL_mixer starts with 8, so 40 looping
    // effects need more to be added.
    EXPECT_GE(Mix_AllocateChannels(-1), 40);
}

TEST_F(SdlAudioDummy, MissingAndBrokenFilesWarnOnceAndPlayNothing) {
    unsigned id = audio->playEffect("nothere.mp3", false, 1, 0, 1);
    EXPECT_NE(id, 0u);
    EXPECT_FALSE(audio->isEffectPlaying(id));
    audio->playEffect("nothere.mp3", true, 1, 0, 1);
    audio->playMusic("nothere.mp3", true);
    audio->preloadMusic("nothere.mp3");
    // Four requests, from effects and music alike, share one warning for the file name.
    EXPECT_EQ(logs.count("nothere.mp3 not found"), 1u);
    EXPECT_FALSE(audio->isMusicPlaying());

    audio->playEffect("broken.mp3", false, 1, 0, 1);
    audio->playMusic("broken.mp3", false);
    EXPECT_EQ(logs.count("broken.mp3 does not decode"), 1u);
    // Only bare names are looked up: a path is not found.
    audio->playEffect("../audio/beep.mp3", false, 1, 0, 1);
    EXPECT_EQ(logs.count("../audio/beep.mp3 not found"), 1u);
    EXPECT_EQ(logs.lines.size(), 3u);
}

TEST_F(SdlAudioDummy, PitchIsIgnoredWithOneLogLine) {
    unsigned id = audio->playEffect("beep.mp3", true, 1.5f, 0, 1);
    audio->playEffect("beep.mp3", true, 0.5f, 0, 1);
    EXPECT_TRUE(audio->isEffectPlaying(id));
    EXPECT_EQ(logs.count("cannot change pitch"), 1u);
    EXPECT_EQ(logs.lines.size(), 1u);
}
