// Ways out of a scene: two taps can arrive in one frame, and both reach the scene before the
// scene change takes effect. The scene must be replaced once, so that the next one is built
// once: its start acts on the store and the sound, and a second build would act again.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "engine/scene/Scene.h"
#include "game/app/AppController.h"
#include "game/play/GameLayer.h"
#include "game/screens/CmpLayer.h"
#include "game/screens/TwtLayer.h"
#include "support/EngineTestSupport.h"
#include "support/ShellFixture.h"

using engine::Director;
using enginetest::frames;

class SceneExitTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        files.setRoot(NEKONIWA_RES_DIR);
        store.setBool("fst_play", false);
        store.setBool("disp_ttl", false);
        video.setAvailable(true);
        ASSERT_TRUE(app.didFinishLaunching());
        frames(1);
    }
    static void twoTapsInOneFrame(engine::Vec2 at) {
        using Phase = engine::InputDispatcher::Phase;
        auto& in = Director::instance().input();
        for (int i = 0; i < 2; ++i) {
            in.queueTouch(Phase::Began, at);
            in.queueTouch(Phase::Ended, at);
        }
        frames(1);
    }
    int count(const std::string& call) const {
        return int(std::count(audio.calls.begin(), audio.calls.end(), call));
    }

    AppController app;
};

TEST_F(SceneExitTest, TwoTapsInOneFrameReplaceTheSceneOnce) {
    struct Case {
        const char* what;
        std::function<engine::Scene*()> scene;
        std::function<void(engine::Node*)> ready;  // brings the way out on screen
        engine::Vec2 tap;
        const char* nextClass;
        const char* onceCall;  // an audio call the way out or the next scene makes once
    } cases[] = {
        {"share screen, the thank-you note",
         TwtLayer::createScene,
         [](engine::Node* l) { static_cast<TwtLayer*>(l)->dispMsg(); },
         {100, 100},
         "GameLayer",
         "music play ikusei.mp3 loop=1"},
        {"completion screen, the start button",
         CmpLayer::createScene,
         [](engine::Node*) {},
         {320, 160},
         "PrologueLayer",
         "music play opening.mp3 loop=0"},
        {"play field, the video button",
         GameLayer::createScene,
         [](engine::Node*) {},
         {490, 160},
         "MovPlayLayer",
         "music stop release=1"},
        {"play field, the share button",
         GameLayer::createScene,
         [](engine::Node*) {},
         {430, 1086},
         "TwtLayer",
         "music stop release=1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Director::instance().replaceScene(c.scene());
        frames(1);
        c.ready(Director::instance().runningScene()->children()[0]);
        audio.calls.clear();
        twoTapsInOneFrame(c.tap);
        ASSERT_EQ(Director::instance().runningScene()->children()[0]->className(), c.nextClass);
        EXPECT_EQ(count(c.onceCall), 1);
    }
}
