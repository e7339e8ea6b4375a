// The house reward video of the hosts without an ad network: the film over the screen for its
// length with a countdown, its music and sounds, and the listener's reports.
#include "engine/backends/local/DesktopRewardVideo.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/backends/record/CallLog.h"
#include "engine/backends/record/RecordingAudio.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/services/Files.h"
#include "engine/services/Fonts.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {
const Size kDesign{640, 1136};
constexpr int64_t kStart = 1000000000;

struct Listener : RewardVideoListener {
    std::vector<std::string> seen;
    void onVideoAvailabilityChange(const VideoInfo&, bool a) override {
        seen.push_back(a ? "available" : "unavailable");
    }
    void onVideoStarted(const VideoInfo& i) override { seen.push_back("started " + i.zone); }
    void onVideoFinished(const VideoInfo& i) override { seen.push_back("finished " + i.zone); }
    void onVideoReward(const VideoInfo&, bool ok, const std::string&, int) override {
        seen.push_back(ok ? "reward" : "no reward");
    }
};

struct DigitFonts : Fonts {
    std::string fontFile(const std::string&) override { return "digits.ttf"; }
    Size measure(const std::string&, float size, const std::string& text) override {
        return {size * 0.6f * float(text.size()), size};
    }
};

// A folder holding the film (when given) and a picture, as the engine's files and the clock,
// the audio and the files of the director's services.
class HouseVideo : public ::testing::Test {
protected:
    void setFilm(const std::string& text) {
        std::ofstream(folder / "film" / "house_film.txt") << text;
        useFolder();
    }
    // The files forget what they found before.
    void useFolder() {
        files.setRoot(folder.string());
        files.addSearchPath("film");
    }
    void SetUp() override {
        folder = fs::temp_directory_path() / ("house-video-" + std::to_string(::getpid()));
        fs::create_directories(folder / "film");
        fs::copy_file(NEKONIWA_TEST_DATA "/res/pics/box40x60.png", folder / "film" / "box40x60.png",
                      fs::copy_options::overwrite_existing);
        useFolder();
        auto& s = Director::instance().services();
        s.files = &files;
        s.audio = &audio;
        Director::instance().clock().setVirtual(kStart);
        setLogSink([this](const std::string& line) { logged.push_back(line); });
    }
    void TearDown() override {
        setLogSink({});
        Director::instance().services() = {};
        fs::remove_all(folder);
    }
    fs::path folder;
    Files files;
    CallLog calls;
    RecordingAudio audio{calls};
    std::vector<std::string> logged;
};

const char* kShortFilm =
    "length 3\nmusic tune.mp3\nactor a box40x60.png 320 568\nat 1.5 sound purr.mp3\n";
}  // namespace

TEST_F(HouseVideo, TheFilmPlaysForItsLengthWithItsSoundsThenFinishesAndRewards) {
    setFilm(kShortFilm);
    DesktopRewardVideo v;
    Listener l;
    v.initialise(&l);
    v.show("v4vc", true);
    EXPECT_TRUE(v.isPlaying());
    EXPECT_EQ(calls.take(),
              (std::vector<std::string>{"music volume 0.5", "music play tune.mp3 loop=0"}));
    v.update(kStart + 1499999);
    EXPECT_TRUE(calls.take().empty());
    v.update(kStart + 1500000);
    EXPECT_EQ(calls.take(), (std::vector<std::string>{"effect play purr.mp3 loop=0 id=1"}));
    v.update(kStart + 2999999);
    EXPECT_TRUE(v.isPlaying());
    EXPECT_EQ(l.seen, (std::vector<std::string>{"available", "started v4vc"}));
    v.update(kStart + 3000000);
    EXPECT_FALSE(v.isPlaying());
    EXPECT_EQ(calls.take(), (std::vector<std::string>{"music stop"}));
    EXPECT_EQ(l.seen,
              (std::vector<std::string>{"available", "started v4vc", "finished v4vc", "reward"}));
    // Once over, a second video plays the same film from its start.
    v.show("v4vc", true);
    EXPECT_TRUE(v.isPlaying());
}

// A player who turned the sound off sees the whole film and gets the reward, and hears nothing:
// the audio player is not touched at all, so the game's music volume stays as it was.
TEST_F(HouseVideo, WithoutSoundTheFilmPlaysNoMusicAndNoSoundsYetFinishesAndRewards) {
    setFilm(kShortFilm);
    DesktopRewardVideo v;
    Listener l;
    v.initialise(&l);
    v.show("v4vc", false);
    EXPECT_TRUE(v.isPlaying());
    v.update(kStart + 1500000);
    v.update(kStart + 3000000);
    EXPECT_FALSE(v.isPlaying());
    EXPECT_TRUE(calls.take().empty());
    EXPECT_EQ(l.seen,
              (std::vector<std::string>{"available", "started v4vc", "finished v4vc", "reward"}));
    // The next video, with sound, has its music and sounds again.
    v.show("v4vc", true);
    v.update(kStart + 1500000);  // the clock stood still: this film also starts at kStart
    EXPECT_EQ(calls.take(),
              (std::vector<std::string>{"music volume 0.5", "music play tune.mp3 loop=0",
                                        "effect play purr.mp3 loop=0 id=1"}));
}

TEST_F(HouseVideo, TheFrameCoversTheScreenAndCountsTheSecondsDown) {
    setFilm(kShortFilm);
    DesktopRewardVideo v;
    v.show("v4vc", true);
    DigitFonts fonts;
    const std::pair<int64_t, const char*> cases[] = {
        {0, "3"}, {999999, "3"}, {1000000, "2"}, {2000001, "1"}, {2999999, "1"}};
    for (const auto& [t, seconds] : cases) {
        DrawList out;
        v.appendOverlay(out, kDesign, &fonts, kStart + t);
        ASSERT_EQ(out.size(), 4u) << t;  // black, the picture, the badge and its number
        EXPECT_EQ(out[0].kind, DrawCommand::Kind::Fill);
        EXPECT_EQ(out[0].corners[2].x, kDesign.width);
        EXPECT_EQ(out[0].corners[2].y, kDesign.height);
        EXPECT_EQ(out[1].content, "box40x60.png");
        EXPECT_EQ(out[3].kind, DrawCommand::Kind::Text);
        EXPECT_EQ(out[3].content, seconds) << t;
        EXPECT_GT(out[3].corners[0].y, kDesign.height - 100);  // at the top
    }
}

TEST_F(HouseVideo, NoVideoPlaysWithoutAFilmOrWhileNoneIsAvailable) {
    struct Case {
        const char* what;
        const char* film;  // nullptr: no file
        bool available;
        const char* logLine;
    };
    const Case cases[] = {
        {"no film", nullptr, true, "the film house_film.txt is missing"},
        {"a broken film", "length 3\nat 1 ghost show\n", true, "line 2: no actor ghost"},
        {"none available", kShortFilm, false, "none available for zone v4vc"},
    };
    for (const auto& c : cases) {
        fs::remove(folder / "film" / "house_film.txt");
        useFolder();
        if (c.film) setFilm(c.film);
        logged.clear();
        DesktopRewardVideo v;
        Listener l;
        v.initialise(&l);
        if (!c.available) v.toggleAvailable();
        v.show("v4vc", true);
        v.update(kStart + 10000000);
        EXPECT_FALSE(v.isPlaying()) << c.what;
        EXPECT_EQ(l.seen.size(), c.available ? 1u : 2u) << c.what;  // availability only
        EXPECT_TRUE(calls.take().empty()) << c.what;
        bool said = false;
        for (const auto& line : logged) said |= line.find(c.logLine) != std::string::npos;
        EXPECT_TRUE(said) << c.what;
    }
}
