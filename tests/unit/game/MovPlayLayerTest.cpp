// The reward-video screen's way back to play.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/Scene.h"
#include "game/app/AppController.h"
#include "game/screens/MovPlayLayer.h"
#include "support/EngineTestSupport.h"
#include "support/ShellFixture.h"

using engine::Director;
using enginetest::frames;

class MovPlayLayerTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        files.setRoot(NEKONIWA_RES_DIR);
        store.setBool("fst_play", false);
        store.setBool("disp_ttl", false);
        ASSERT_TRUE(app.didFinishLaunching());
        frames(1);
    }
    static bool hasChild(engine::Node* node, const std::string& className) {
        return std::any_of(node->children().begin(), node->children().end(),
                           [&](engine::Node* n) { return n->className() == className; });
    }

    AppController app;
};

// Two taps can arrive in one frame, before the scene change takes effect. The play scene's
// start grants the booked bonus, and a bonus past the target raises the level at once with the
// level-up dialog; a second play scene built in the same frame would find the level already
// raised and show no dialog, so the new chapter would never play.
TEST_F(MovPlayLayerTest, TwoTapsInOneFrameOnTheBoostNoteBuildOnePlaySceneThatRaisesTheLevel) {
    using Phase = engine::InputDispatcher::Phase;
    store.setInt("my_lebel", 1);
    store.setInt("exp_point", 15);  // the bonus of 6 passes level 1's target of 20
    Director::instance().replaceScene(MovPlayLayer::createScene());
    frames(1);
    auto* screen = static_cast<MovPlayLayer*>(Director::instance().runningScene()->children()[0]);
    store.setBool("add_pnt", true);  // booked as the video started
    screen->dispMovFin();
    auto& in = Director::instance().input();
    for (int i = 0; i < 2; ++i) {
        in.queueTouch(Phase::Began, {320, 568});
        in.queueTouch(Phase::Ended, {320, 568});
    }
    frames(1);
    engine::Node* field = Director::instance().runningScene()->children()[0];
    ASSERT_EQ(field->className(), "GameLayer");
    EXPECT_EQ(store.getInt("my_lebel", 0), 2);
    EXPECT_TRUE(hasChild(field, "DialogLayer"));
}

// The video plays with the player's sound setting: with sound off the film is silent.
TEST_F(MovPlayLayerTest, TheVideoIsShownWithTheSoundSetting) {
    for (bool sound : {true, false}) {
        SCOPED_TRACE(sound);
        app.setgIsSound(sound);
        app.setgIsAdcReady(true);
        Director::instance().replaceScene(MovPlayLayer::createScene());
        frames(1);
        auto* screen =
            static_cast<MovPlayLayer*>(Director::instance().runningScene()->children()[0]);
        screen->pushMovDisp(screen);
        EXPECT_TRUE(log.contains("video show v4vc"));
        log.take();
        EXPECT_EQ(video.lastShownWithSound(), sound);
    }
}
