#include "game/sprites/EnemySprite.h"

#include <cstdlib>

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/FadeTo.h"
#include "engine/action/MoveBy.h"
#include "engine/action/Sequence.h"
#include "engine/action/Spawn.h"
#include "engine/core/Director.h"
#include "game/app/AppController.h"
#include "game/sprites/BlinkCycle.h"
#include "game/sprites/BoxTap.h"
#include "game/sprites/RowBand.h"

namespace {
const engine::Vec2 kParked{-999, -999};
// Smile: the first change after 2 ticks, then one every 8.
constexpr int kSmileFirst = 2;
constexpr int kSmileEvery = 8;
}  // namespace

EnemySprite::EnemySprite() {
    initEnemy();
}

void EnemySprite::initEnemy() {
    initWithFile("st1_item1.png");
    isMabataki = false;
    _isDisp = false;
    setTexture("st1_item1.png");
    setPosition(kParked);
    setVisible(false);
    addBoxTap(this, [this] { touchEnded(); });
}

void EnemySprite::setMyLebel() {
    myLebel = AppController::current()->getgMyLebel();
}

void EnemySprite::addEnmRndPos(int n) {
    // A send-off or smile left from the last removal would remove this placement too. The
    // level rise's fade is the end of the whole field: what is placed during it goes with it.
    if (!isFadingOut) stopAllActions();
    isTap = false;
    smailCnt = 20;
    _isDisp = true;
    isMabataki = false;
    isSmail = false;
    setVisible(true);
    setOpacity(255);

    RowBand band = RowBand::forLebel(myLebel);
    int column = n % 4;
    int row = n / 4;
    float x0 = 80 + 132.5f * float(column);
    float y0 = band.bottom + float(row) * band.rowHeight();
    // Two separate draws, x first; the play scene seeds the generator.
    posX = x0 + float(8 * (lrand48() % 10));
    posY = y0 + float(8 * (lrand48() % 10));

    setPosition(AppController::current()->getgIsGameActive() ? engine::Vec2{posX, posY} : kParked);
    // From the grid row, not the jittered point: row 0 is full size.
    setScale(1 - (y0 - band.bottom) / 700);
    // Back to 0 from the raised order a tapped target is given.
    setLocalZOrder(int((1000 - posY) / 1000));

    if (myLebel > 8) {
        setTexture("cat1_1.png");
        startAnmMabataki("cat1_");
    } else {
        setTexture("st" + std::to_string(myLebel) + "_item1.png");
    }
}

void EnemySprite::startAnmMabataki(const std::string& prefix) {
    mabaCnt = engine::Director::instance().random().uniform(0, BlinkCycle::kOpenTicks - 1);
    isMabataki = true;
    isEyeOpen = true;
    anmName = prefix;
    setTexture(prefix + "1.png");
}

void EnemySprite::startSmail() {
    smailCnt = kSmileFirst;
    isSmail = true;
    isEyeOpen = true;
    runAction(engine::Sequence::create(engine::DelayTime::create(1.0),
                                       engine::CallFunc::create([this] { deleteEnm2(); })));
}

void EnemySprite::moveFoodAnimation() {
    if (!_isDisp) return;
    if (isSmail && --smailCnt == 0) {
        smailCnt = kSmileEvery;
        isEyeOpen = !isEyeOpen;
        setTexture(isEyeOpen ? "cat3_2.png" : "cat3_1.png");
    }
    if (isTap || !isMabataki) return;
    if (int frame = BlinkCycle::tick(mabaCnt, isEyeOpen)) {
        setTexture(anmName + std::to_string(frame) + ".png");
    }
}

void EnemySprite::deleteEnm1() {
    if (myLebel != 4) {
        deleteEnm2();
        return;
    }
    setTexture("st4_item2.png");
    runAction(engine::Sequence::create(
        engine::Spawn::create(engine::FadeOut::create(0.8), engine::MoveBy::create(0.8, {0, 300})),
        engine::CallFunc::create([this] { deleteEnm2(); })));
}

void EnemySprite::deleteEnm2() {
    _isDisp = false;
    setPosition(kParked);
    setVisible(false);
}

void EnemySprite::deleteEnmFade() {
    isFadingOut = true;
    // Only the fade's own end lifts its claim: a redraw of the field during it (a return from
    // the background) removes and places the target again, and that placement goes with it too.
    runAction(
        engine::Sequence::create(engine::FadeOut::create(1.0), engine::CallFunc::create([this] {
                                     isFadingOut = false;
                                     deleteEnm2();
                                 })));
}

void EnemySprite::resetSt() {
    if (!_isDisp) deleteEnm2();
}

void EnemySprite::hideEnm() {
    setPosition(kParked);
}

void EnemySprite::showEnm() {
    if (!_isDisp) return;
    isTap = false;
    setPosition(posX, posY);
}

void EnemySprite::touchEnded() {
    if (isTap || !_isDisp || !delegate) return;
    delegate->tellTapEnemy(indexNum);
}
