/*
 * Runs the share screen with two pictures in the same place, an invitation and a thank-you note,
 * and isDispMsg says whether the note is up. The share button sends the post and starts a delay,
 * after which dispMsg swaps the pictures and touchEvent begins to accept taps.
 */
#include "game/screens/TwtLayer.h"

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/services/Store.h"
#include "game/app/AppController.h"
#include "game/app/GameAccess.h"
#include "game/app/NativeManager.h"
#include "game/screens/ScreenParts.h"

using engine::Vec2;

engine::Scene* TwtLayer::createScene() {
    return engine::Scene::holding<TwtLayer>();
}

TwtLayer::TwtLayer() {
    initLayer();
}

void TwtLayer::initLayer() {
    Vec2 centre = screenparts::visibleCentre();

    twtBack = screenparts::addSprite(this, "bg_black.png", centre, 1);
    // Hears every touch that ends on the layer, also before the note is up; touchEvent sorts those
    // out.
    screenparts::swallowTouches(this, [this](const engine::Touch& t) { touchEvent(t); });
    isDispMsg = false;

    twtBg = screenparts::addSprite(this, "letter_background.png", centre, 1);
    screenparts::addSprite(twtBg, "twitter1.png", centre + Vec2{0, 40}, 3);
    screenparts::addButton(twtBg, "twitter_btn_off.png", "twitter_btn_off.png", {320, 360}, 99,
                           [this] { canselCallback(this); });
    screenparts::addButton(twtBg, "twitter_btn.png", "twitter_btn.png", {320, 470}, 99,
                           [this] { twtCallback(this); });

    twtMsgBg = screenparts::addSprite(this, "letter_background.png", centre, 1);
    screenparts::addSprite(twtMsgBg, "twitter2.png", centre, 3);
    twtMsgBg->setVisible(false);
}

void TwtLayer::twtCallback(engine::Node*) {
    NativeManager::sendTwt(app().getgMyLebel());
    // The host does not say whether the post went out; the note comes up regardless.
    runAction(engine::Sequence::create(engine::DelayTime::create(2),
                                       engine::CallFunc::create([this] { dispMsg(); })));
}

void TwtLayer::dispMsg() {
    twtMsgBg->setVisible(true);
    isDispMsg = true;
    // Parking the invitation takes its share and cancel buttons along, so the next tap falls
    // through to touchEvent.
    twtBg->setPosition(screenparts::kParked);
}

void TwtLayer::touchEvent(const engine::Touch&) {
    // Once the first tap has begun the scene change, later ones stop here and no second play scene
    // is built.
    if (!isDispMsg || isLeaving()) return;
    // Saved before the play scene is created, because its start looks for this state.
    store().setInt("twt_state", 1);
    store().flush();
    screenparts::backToPlay();
}

void TwtLayer::canselCallback(engine::Node*) {
    if (isLeaving()) return;
    screenparts::backToPlay();
}
