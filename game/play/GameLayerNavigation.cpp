// The buttons, the overlays' reports, the share button, the reward-video bonus and the web
// panel. The items button opens the collection and dialog 1's next button the new level's
// chapter; what the other buttons open, and the reports of those overlays, come with them;
// until then those buttons are in place and do nothing.
#include "engine/core/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/WebView.h"
#include "engine/services/Store.h"
#include "game/app/AppController.h"
#include "game/play/GameLayer.h"
#include "game/screens/CollectionLayer.h"
#include "game/story/StoryLayer.h"

void GameLayer::storyCallback(engine::Node*) {}

// The whole collection over the field; tellClsCrct brings the field back.
void GameLayer::itemCallback(engine::Node*) {
    app().setgIsGameActive(false);
    // A level rise, a stage-9 reaction or a walk to the item keeps its own hold on taps.
    isAnmAtClct = isAnm;
    isAnm = true;
    auto* collection = CollectionLayer::create();
    collection->setDelegate(this);
    addChild(collection, 99);
    collection->dispClct();
    hideAllEnm();
    myChr->setVisible(false);
    webView->setVisible(false);
}

void GameLayer::adCallback(engine::Node*) {}
void GameLayer::setCallback(engine::Node*) {}
void GameLayer::telTwtBtnTap() {}
// Dialog 1's next button: the chapter of the level just reached.
void GameLayer::tellDispStory() { dispStory(); }

void GameLayer::dispStory() {
    app().setgIsGameActive(false);
    app().setgIsStoryMenu(false);
    app().setgStoryNum(app().getgMyLebel());
    engine::Director::instance().replaceScene(StoryLayer::createScene());
    app().hideGameAd();
}

void GameLayer::tellDispMov() {
    store().setBool("use_mov", true);
    store().setBool("add_pnt", false);
    store().flush();
    movBtn->setVisible(false);
    expVal = int(expVal + 0.3 * tgtExp);
    dispExp();
}

void GameLayer::tellTtlCls() {
    showWebAd();
}

void GameLayer::dispTwtBtn() {
    int state = store().getInt("twt_state", 0);
    // The stage-9 episode has no food to boost.
    if (app().getgMyLebel() == 9 && state == 1) {
        store().setInt("twt_state", 2);
        store().flush();
        state = 2;
    }
    switch (state) {
        case 0:
            twtBtn->dispYet();
            twtBtn->chgOpc(255);
            break;
        case 1:
            break;  // startDbl shows the boost mark when the boost starts
        default:
            twtBtn->stopDbl();
            twtBtn->dispNot();
            break;
    }
}

// Parking leaves the panel's visibility alone: overlays switch that separately.
void GameLayer::showWebAd() {
    webView->setPosition(550, 920);
}
void GameLayer::hideWebAd() {
    webView->setPosition(-999, -999);
}

void GameLayer::chgMoveBtn(bool available) {
    adcReady = available;
    movBtn->setVisible(available);
}
