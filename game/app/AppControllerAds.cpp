// Banner slots: the clear banner under the stage-clear dialogs and the play-field banner. The
// registration values are the ad network's size, alignment and adjust codes, and x, y.
#include "engine/core/Director.h"
#include "engine/services/Banner.h"
#include "game/app/AppController.h"
#include "game/app/DeploymentSettings.h"

namespace {

engine::Banner& banner() {
    return *engine::Director::instance().services().banner;
}

}  // namespace

void AppController::initAd() {
    banner().registerInlineAd(DeploymentSettings::kClearBannerSlot, 2, 2, 2, 0, 0, 0);
    banner().registerInlineAd(DeploymentSettings::kGameBannerSlot, 0, 2, 3, 0, 0, 0);
}

void AppController::dispClrAd() {
    banner().show(DeploymentSettings::kClearBannerSlot);
}

void AppController::hideClrAd() {
    banner().hide(DeploymentSettings::kClearBannerSlot);
}

void AppController::dispGameAd() {
    banner().show(DeploymentSettings::kGameBannerSlot);
}

void AppController::hideGameAd() {
    banner().hide(DeploymentSettings::kGameBannerSlot);
}
