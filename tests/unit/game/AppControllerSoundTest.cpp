// Music and effects with sound on and off.
#include <gtest/gtest.h>

#include <functional>

#include "game/app/AppController.h"
#include "support/ShellFixture.h"

using Calls = std::vector<std::string>;

// Runs each sound operation and compares the lines that reach the fake audio service. The sound
// flag is set on the controller directly, without a launch, so the logs hold nothing but the
// operation's own calls. With sound off, starting music or an effect sends nothing, while stopping
// still goes through, so whatever began earlier can be silenced.
class AppControllerSoundTest : public ShellFixture {
protected:
    AppController app;
};

TEST_F(AppControllerSoundTest, EachOperationWithSoundOnAndOff) {
    struct Case {
        const char* name;
        std::function<void(AppController&)> run;
        Calls soundOn;
        Calls soundOff;
    };
    const Case cases[] = {
        {"stopBGM",
         [](AppController& a) { a.stopBGM(); },
         {"music stop release=1"},
         {"music stop release=1"}},
        {"playStoryBGM",
         [](AppController& a) { a.playStoryBGM(); },
         {"music volume 0.5", "music play story.mp3 loop=1"},
         {}},
        {"playGameBGM",
         [](AppController& a) { a.playGameBGM(); },
         {"music volume 0.5", "music play ikusei.mp3 loop=1"},
         {}},
        {"playSe",
         [](AppController& a) { a.playSe("st3.mp3"); },
         {"effect play st3.mp3 loop=0 pitch=1 pan=0 gain=1 id=1"},
         {}},
        {"playSeLoop",
         [](AppController& a) { a.playSeLoop("rain.mp3"); },
         {"effect volume 0.5", "effect play rain.mp3 loop=1 pitch=1 pan=0 gain=1 id=1"},
         {}},
        {"stopRainSe before any loop", [](AppController& a) { a.stopRainSe(); }, {}, {}},
    };
    for (const auto& c : cases) {
        for (bool sound : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (sound ? " on" : " off"));
            // A new audio service and controller for each run keep the effect ids starting at 1
            // and make sure no loop from an earlier row is remembered.
            FakeAudio fresh;
            engine::Director::instance().services().audio = &fresh;
            AppController a;
            a.setgIsSound(sound);
            c.run(a);
            EXPECT_EQ(fresh.calls, sound ? c.soundOn : c.soundOff);
        }
    }
}

TEST_F(AppControllerSoundTest, PlayGameBGMMarksThePlayFieldLiveEvenWithSoundOff) {
    for (bool sound : {true, false}) {
        AppController a;
        a.setgIsSound(sound);
        a.playGameBGM();
        // The field goes live whether or not music starts, so the flag must not depend on the
        // sound check.
        EXPECT_TRUE(a.getgIsGameActive()) << "sound " << sound;
    }
}

// Stopping the loop also puts the effects volume back to full for the effects after it.
TEST_F(AppControllerSoundTest, StopRainSeStopsTheLastLoopStartedEvenAfterSoundWentOff) {
    app.setgIsSound(true);
    app.playSe("st1.mp3");       // id 1
    app.playSeLoop("rain.mp3");  // id 2
    app.playSeLoop("wind.mp3");  // id 3
    app.playSe("itemget.mp3");   // id 4
    // Switched off after the loops began, to show that the stop does not look at the sound flag.
    app.setgIsSound(false);
    audio.calls.clear();
    app.stopRainSe();
    // The id remembered is that of the latest loop: the later one-shot, id 4, does not replace it,
    // and the earlier loop, id 2, is not stopped.
    EXPECT_EQ(audio.calls, (Calls{"effect stop id=3", "effect volume 1"}));
}
