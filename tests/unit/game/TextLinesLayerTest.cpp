// The prologue's and the ending's music, from the scene's start to the next scene: played once
// and stopped on leaving, and silent for a player who turned the sound off.
#include <gtest/gtest.h>

#include <functional>

#include "engine/scene/Scene.h"
#include "game/app/AppController.h"
#include "game/story/EndingLayer.h"
#include "game/story/PrologueLayer.h"
#include "support/ShellFixture.h"

using Calls = std::vector<std::string>;
using engine::Director;

class TextLinesLayerTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        // The prologue leads to chapter 1, which reads its page file.
        files.setRoot(NEKONIWA_RES_DIR);
        files.addSearchPath("story1");
    }

    // Runs the scene until every line is in, taps, and runs on until the next scene is there.
    void playThrough(engine::Scene* scene) {
        auto& d = Director::instance();
        d.replaceScene(scene);
        for (int i = 0; i < 2500; ++i) d.step();
        d.input().queueTouch(engine::InputDispatcher::Phase::Began, {320, 568});
        d.input().queueTouch(engine::InputDispatcher::Phase::Ended, {320, 568});
        for (int i = 0; i < 101; ++i) d.step();
        ASSERT_NE(d.runningScene(), scene);
    }

    AppController app;
};

TEST_F(TextLinesLayerTest, MusicPlaysOnceAndStopsOnLeavingUnlessSoundIsOff) {
    struct Case {
        const char* name;
        std::function<engine::Scene*()> scene;
        bool sound;
        Calls calls;
    };
    const Case cases[] = {
        // Chapter 1 starts the story music after the prologue's has stopped.
        {"prologue",
         PrologueLayer::createScene,
         true,
         {"music volume 0.5", "music play opening.mp3 loop=0", "music stop release=1",
          "music volume 0.5", "music play story.mp3 loop=1"}},
        {"prologue, sound off", PrologueLayer::createScene, false, {"music stop release=1"}},
        {"ending",
         EndingLayer::createScene,
         true,
         {"music volume 0.5", "music play ending.mp3 loop=0", "music stop release=1"}},
        {"ending, sound off", EndingLayer::createScene, false, {"music stop release=1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        audio.calls.clear();
        app.setgIsSound(c.sound);
        playThrough(c.scene());
        EXPECT_EQ(audio.calls, c.calls);
        Director::instance().reset();
    }
}

// Two taps can arrive in one frame; their two delayed leaves then come due in one frame too,
// before the scene change takes effect. Only the first may build the next scene.
TEST_F(TextLinesLayerTest, TwoTapsInOneFrameLeaveOnce) {
    using Phase = engine::InputDispatcher::Phase;
    struct Case {
        const char* name;
        std::function<engine::Scene*()> scene;
        Calls calls;
    };
    const Case cases[] = {
        {"prologue",
         PrologueLayer::createScene,
         {"music volume 0.5", "music play opening.mp3 loop=0", "music stop release=1",
          "music volume 0.5", "music play story.mp3 loop=1"}},
        {"ending",
         EndingLayer::createScene,
         {"music volume 0.5", "music play ending.mp3 loop=0", "music stop release=1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        audio.calls.clear();
        app.setgIsSound(true);
        auto& d = Director::instance();
        d.replaceScene(c.scene());
        for (int i = 0; i < 2500; ++i) d.step();
        for (int i = 0; i < 2; ++i) {
            d.input().queueTouch(Phase::Began, {320, 568});
            d.input().queueTouch(Phase::Ended, {320, 568});
        }
        for (int i = 0; i < 101; ++i) d.step();
        EXPECT_EQ(audio.calls, c.calls);
        Director::instance().reset();
    }
}
