#include "game/screens/MovPlayLayer.h"

#include "engine/core/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/services/RewardVideo.h"
#include "engine/services/Store.h"
#include "game/app/AppController.h"
#include "game/app/DeploymentSettings.h"
#include "game/app/GameAccess.h"
#include "game/screens/ScreenParts.h"

using engine::Vec2;
using screenparts::kParked;

engine::Scene* MovPlayLayer::createScene() {
    return engine::Scene::holding<MovPlayLayer>();
}

MovPlayLayer::MovPlayLayer() {
    initLayer();
}

void MovPlayLayer::initLayer() {
    engine::Size size = engine::Director::instance().visibleSize();
    Vec2 half{size.width / 2, size.height / 2};
    setName("MovPlayLayer");

    movBg = screenparts::addSprite(this, "letter_background.png", half, 100);
    screenparts::addSprite(movBg, "movie_back.png", half, 3);
    screenparts::addButton(movBg, "movie_btn.png", "movie_btn.png", half, 100,
                           [this] { pushMovDisp(this); });
    screenparts::addButton(movBg, "batsu_btn.png", "batsu_btn.png", {560, 1000}, 100,
                           [this] { pushMovCls(this); });

    movFinBg = screenparts::addSprite(this, "letter_background.png", kParked, 110);
    screenparts::addButton(movFinBg, "mov_boost.png", "mov_boost.png", half, 120,
                           [this] { pushMovCls(this); });
}

void MovPlayLayer::pushMovDisp(engine::Node*) {
    if (!app().getgIsAdcReady()) {
        dispCantPlay();
        return;
    }
    playAdcolony();
    store().setBool("next_adc", false);
    store().flush();
}

void MovPlayLayer::playAdcolony() {
    // One flush: a booked reward without its time stamp would skip the cool-down.
    store().setBool("use_mov", true);
    store().setBool("add_pnt", true);
    store().setInt("mov_time", app().getSecNowInt());
    store().flush();
    // A player who turned the sound off hears nothing of the video either.
    engine::Director::instance().services().video->show(DeploymentSettings::kVideoZone,
                                                        app().getgIsSound());
}

void MovPlayLayer::dispMovFin() {
    movBg->setPosition(kParked);
    movFinBg->setPosition(320, 568);
}

void MovPlayLayer::dispCantPlay() {
    engine::Size size = engine::Director::instance().visibleSize();
    Vec2 half{size.width / 2, size.height / 2};
    movBg->setPosition(kParked);
    screenparts::addBackdrop(this, "letter_background.png", half, 2, [this] { pushMovCls(this); });
    // The note sits on a card of its own, in the house's dark text brown so that it reads
    // well on the cream paper.
    screenparts::addSprite(this, "cant_play.png", screenparts::visibleCentre(), 2);
    const bool english = engine::Director::instance().language() == engine::Language::English;
    auto* note = english
                     ? make<engine::Label>("The video couldn't play.", engine::kLatinFontName, 34)
                     : make<engine::Label>("動画を再生できませんでした", "NIS-WKL7.ttc", 34);
    note->setHorizontalAlignment(engine::TextAlign::Left);
    note->setPosition(screenparts::visibleCentre());
    note->setTextColor({122, 90, 58, 255});
    addChild(note, 3);
}

void MovPlayLayer::pushMovCls(engine::Node*) {
    // Two taps in one frame both get here before the scene changes. The play scene's start
    // grants the bonus and may raise the level with its dialog; a second one built after it
    // would find the level raised already and show no dialog.
    if (isLeaving()) return;
    screenparts::backToPlay();
}
