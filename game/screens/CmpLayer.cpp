/*
 * Shows a closing letter and, by a timed action started in the constructor, a start button that
 * was built hidden. The button's tap comes back through the delegate call, which writes first-play
 * values to the store and replaces the scene.
 */
#include "game/screens/CmpLayer.h"

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/FadeTo.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/Sequence.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/services/Store.h"
#include "game/app/AppController.h"
#include "game/app/GameAccess.h"
#include "game/screens/ScreenParts.h"
#include "game/story/PrologueLayer.h"

using engine::Director;

namespace {

constexpr double kButtonDelay = 3.0, kButtonFadeIn = 0.8, kButtonFadeOut = 1.4;

}  // namespace

engine::Scene* CmpLayer::createScene() {
    return engine::Scene::holding<CmpLayer>();
}

CmpLayer::CmpLayer() {
    initLayer();
}

void CmpLayer::initLayer() {
    engine::Size size = Director::instance().visibleSize();

    screenparts::addSprite(this, "letter_background.png", screenparts::visibleCentre(), 1);
    screenparts::addSprite(this, "letter.png", {size.width / 2, size.height / 2 + 50}, 1);

    startBtn = make<ImgChgBtnSprite>("start2.png");
    startBtn->setPosition(size.width / 2, 160);
    startBtn->setDelegate(this);
    startBtn->setTag(1);
    startBtn->setVisible(false);
    addChild(startBtn, 2);

    runAction(engine::Sequence::create(engine::DelayTime::create(kButtonDelay),
                                       engine::CallFunc::create([this] { dispStartBtn(); })));
}

void CmpLayer::dispStartBtn() {
    // Opacity goes to 0 before the loop starts, so the button rises from nothing instead of
    // flashing up whole. One pulse then lasts 0.8 + 1.4 = 2.2 s.
    startBtn->setVisible(true);
    startBtn->setOpacity(0);
    startBtn->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::FadeIn::create(kButtonFadeIn), engine::FadeOut::create(kButtonFadeOut))));
}

void CmpLayer::telImgChgBtnTap(int) {
    // Two taps in one frame both get here before the scene changes.
    if (isLeaving()) return;
    app().setgIsStoryMenu(false);
    store().setInt("foof_num", 15);
    store().setInt("exp_point", 0);
    store().setInt("my_lebel", 1);
    // Back at 0, the share button works again: GameLayer ignores its taps at any other value.
    store().setInt("twt_state", 0);
    store().setBool("end_game", true);
    store().setBool("fst_play", true);
    // Flushed before the prologue is created, so the reset is already stored when the next scene
    // begins.
    store().flush();
    Director::instance().replaceScene(PrologueLayer::createScene());
}
