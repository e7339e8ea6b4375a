// The buttons, the overlays' reports, the share button, the reward-video bonus and the web
// panel. Overlays sit on the layer at z 99 while the field keeps running beneath them; the
// share and reward-video screens replace the play scene and later build a new one.
#include "engine/core/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/WebView.h"
#include "engine/services/Store.h"
#include "game/app/AppController.h"
#include "game/play/GameLayer.h"
#include "game/screens/CollectionLayer.h"
#include "game/screens/MovPlayLayer.h"
#include "game/screens/SetLayer.h"
#include "game/screens/TwtLayer.h"
#include "game/story/StoryLayer.h"
#include "game/story/StoryMenuLayer.h"

void GameLayer::storyCallback(engine::Node*) {
    isAnmAtStMenu = isAnm;
    auto* menu = make<StoryMenuLayer>();
    menu->setDelegate(this);
    addChild(menu, 99);
    app().setgIsGameActive(false);
    hideAllEnm();
    webView->setVisible(false);
    myChr->setVisible(false);
}

// The whole collection over the field; tellClsCrct brings the field back.
void GameLayer::itemCallback(engine::Node*) {
    app().setgIsGameActive(false);
    // A level rise, a stage-9 reaction or a walk to the item keeps its own hold on taps.
    isAnmAtClct = isAnm;
    isAnm = true;
    auto* collection = make<CollectionLayer>();
    collection->setDelegate(this);
    addChild(collection, 99);
    collection->dispClct();
    hideAllEnm();
    myChr->setVisible(false);
    webView->setVisible(false);
}

void GameLayer::adCallback(engine::Node*) {
    // The button may show during the cool-down when a video became ready meanwhile. Once the
    // level has risen, a press held since before the level-up dialog opened would skip the
    // dialog, and with it the new chapter's first viewing.
    if (isRisen || !adcReady || store().getBool("use_mov", false) || isLeaving()) return;
    engine::Director::instance().replaceScene(MovPlayLayer::createScene());
    app().stopBGM();
    app().hideGameAd();
}

void GameLayer::setCallback(engine::Node*) {
    app().setgIsSetGame(true);
    auto* settings = make<SetLayer>();
    settings->setDelegate(this);
    addChild(settings, 99);
    webView->setVisible(false);
}

void GameLayer::tellClsSet() {
    webView->setVisible(true);
}

void GameLayer::tellClsStMenu() {
    // A book was picked: the menu has set the chapter, which is read again.
    if (app().getgIsStoryMenu()) {
        if (!isLeaving()) engine::Director::instance().replaceScene(StoryLayer::createScene());
        return;
    }
    resumeField(isAnmAtStMenu);
}

void GameLayer::resumeField(bool heldTaps) {
    app().setgIsGameActive(true);
    dispAllEnm();
    if (store().getInt("my_lebel", 1) != 9) myChr->setVisible(true);
    tgtEnemyNum = -1;
    // The overlays' buttons also work during a level rise or a stage-9 reaction. Letting taps
    // in before those end would let a point more raise the level a second time.
    isAnm = heldTaps;
    webView->setVisible(true);
}

void GameLayer::telTwtBtnTap() {
    // Once shared, the button only shows the boost; taps on it do nothing. Nor once the level
    // has risen, for the same reason as the video button.
    if (isRisen || store().getInt("twt_state", 0) != 0 || isLeaving()) return;
    app().stopBGM();
    engine::Director::instance().replaceScene(TwtLayer::createScene());
}

// Dialog 1's next button: the chapter of the level just reached.
void GameLayer::tellDispStory() {
    dispStory();
}

void GameLayer::dispStory() {
    if (isLeaving()) return;
    app().setgIsGameActive(false);
    app().setgIsStoryMenu(false);
    app().setgStoryNum(app().getgMyLebel());
    engine::Director::instance().replaceScene(StoryLayer::createScene());
    app().hideGameAd();
}

// The bonus is marked granted in the same flush as the experience it brings (dispExp), so that a
// process ending in between neither loses the bonus nor grants it twice.
void GameLayer::tellDispMov() {
    store().setBool("use_mov", true);
    store().setBool("add_pnt", false);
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
