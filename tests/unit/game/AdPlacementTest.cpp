// Banner slots, the reward-video listener and the review link.
#include <gtest/gtest.h>

#include <functional>

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "game/app/AppController.h"
#include "game/app/DeploymentSettings.h"
#include "game/app/RewardVideoReceiver.h"
#include "support/ShellFixture.h"

using Calls = std::vector<std::string>;
using engine::Director;

namespace {

// Stands in for the play layer and the reward screen.
class ReceiverLayer : public engine::Layer, public RewardVideoReceiver {
public:
    // The name matters: the tests show that the controller sends its calls to a layer called
    // "Game" or "MovPlayLayer", so the name given here decides which events this layer hears.
    explicit ReceiverLayer(const std::string& name) { setName(name); }
    void chgMoveBtn(bool available) override { heard.push_back(available ? "btn on" : "btn off"); }
    void dispMovFin() override { heard.push_back("fin"); }
    Calls heard;
};

// Held as std::string so that the expected log lines can be joined with +, as in "show " + kClear.
const std::string kClear = DeploymentSettings::kClearBannerSlot;
const std::string kGame = DeploymentSettings::kGameBannerSlot;

}  // namespace

class AdPlacementTest : public ShellFixture {
protected:
    // Runs a scene whose main layer has this name.
    ReceiverLayer* runLayer(const std::string& name) {
        // Replaces the running scene and steps one frame, so the layer is in place before a test
        // fires a video event. A second call swaps the first layer out, which is how a test moves
        // from the play field to the reward screen.
        auto* scene = engine::Node::make<engine::Scene>();
        auto* layer = engine::Node::make<ReceiverLayer>(name);
        scene->addChild(layer);
        Director::instance().replaceScene(scene);
        Director::instance().step();
        return layer;
    }
    void launch() {
        EXPECT_TRUE(app.didFinishLaunching());
        Director::instance().step();
    }
    AppController app;
};

TEST_F(AdPlacementTest, LaunchRegistersBothSlotsWithTheirSixValues) {
    // A first play opens the prologue, so the log ends after the two registrations. A later play
    // would add a "show" line for the game slot and the exact comparison would fail.
    store.setBool("fst_play", true);
    launch();
    EXPECT_EQ(banner.calls,
              (Calls{"register " + kClear + " 2 2 2 0 0 0", "register " + kGame + " 0 2 3 0 0 0"}));
}

TEST_F(AdPlacementTest, SlotIdsAreSixtyFourHexDigitsAndDiffer) {
    for (const std::string& id : {kClear, kGame}) {
        EXPECT_EQ(id.size(), 64u) << id;
        EXPECT_EQ(id.find_first_not_of("0123456789abcdefABCDEF"), std::string::npos) << id;
    }
    EXPECT_NE(kClear, kGame);
}

TEST_F(AdPlacementTest, ShowAndHideReachTheirSlot) {
    const std::pair<std::function<void(AppController&)>, std::string> cases[] = {
        {[](AppController& a) { a.dispClrAd(); }, "show " + kClear},
        {[](AppController& a) { a.hideClrAd(); }, "hide " + kClear},
        {[](AppController& a) { a.dispGameAd(); }, "show " + kGame},
        {[](AppController& a) { a.hideGameAd(); }, "hide " + kGame},
    };
    for (const auto& [run, line] : cases) {
        // Each row starts from an empty log, so the comparison also proves that one call sends one
        // line and leaves the other slot alone.
        banner.calls.clear();
        run(app);
        EXPECT_EQ(banner.calls, Calls{line});
    }
}

TEST_F(AdPlacementTest, AvailabilitySetsTheFlagAndReachesOnlyThePlayLayer) {
    launch();
    EXPECT_FALSE(app.getgIsAdcReady());
    video.setAvailable(true);  // no layer in the scene
    EXPECT_TRUE(app.getgIsAdcReady());

    ReceiverLayer* game = runLayer("Game");
    // Going off and then on gives the layer two reports in a known order, and leaves the flag true
    // as it was before.
    video.setAvailable(false);
    video.setAvailable(true);
    EXPECT_TRUE(app.getgIsAdcReady());
    EXPECT_EQ(game->heard, (Calls{"btn off", "btn on"}));

    // With the reward screen running the flag still changes, although this layer is told nothing
    // about the button.
    ReceiverLayer* movie = runLayer("MovPlayLayer");
    video.setAvailable(false);
    EXPECT_FALSE(app.getgIsAdcReady());
    EXPECT_TRUE(movie->heard.empty());
}

TEST_F(AdPlacementTest, AVideoAvailableBeforeTheLaunchIsReportedToIt) {
    // No change of availability follows the launch here, so the flag can become true only from the
    // state that was already there.
    video.setAvailable(true);
    launch();
    EXPECT_TRUE(app.getgIsAdcReady());
}

TEST_F(AdPlacementTest, AFinishedVideoReachesOnlyTheRewardScreen) {
    launch();
    ReceiverLayer* game = runLayer("Game");
    video.show(DeploymentSettings::kVideoZone, true);
    video.finish();  // finished, then rewarded
    EXPECT_TRUE(game->heard.empty());

    ReceiverLayer* movie = runLayer("MovPlayLayer");
    video.show(DeploymentSettings::kVideoZone, true);
    video.finish();
    // The finish raises two events, finished and rewarded, yet the screen must hear "fin" once.
    EXPECT_EQ(movie->heard, Calls{"fin"});
}

TEST_F(AdPlacementTest, TheReviewLinkOpensInTheSystemBrowser) {
    app.openURL(DeploymentSettings::kReviewLink);
    EXPECT_EQ(log.take(), Calls{std::string("browser open ") + DeploymentSettings::kReviewLink});
}
