/*
 * Combines a tappable picture with a pulsing child mark. Display methods switch visibility only,
 * so the pulse is never restarted and the mark may appear at any point of its fade.
 */
#include "game/sprites/TwtBtnSprite.h"

#include "engine/action/FadeTo.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/Sequence.h"
#include "game/sprites/BoxTap.h"

TwtBtnSprite::TwtBtnSprite() {
    initButton();
}

void TwtBtnSprite::initButton() {
    initWithFile("twitter_btn.png");
    setPosition(0, 0);
    boostMark = make<engine::Sprite>("boost.png");
    boostMark->setPosition(10, 60);
    addChild(boostMark, 8);
    // The pulse runs all the time; startDbl only makes it visible.
    boostMark->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::FadeOut::create(0.9), engine::FadeIn::create(0.6))));
    boostMark->setVisible(false);
    addButtonTap(this, [this] {
        if (delegate) delegate->telTwtBtnTap();
    });
}

void TwtBtnSprite::chgOpc(int opacity) {
    // Without the check the narrowing to eight bits would wrap, turning 256 into 0 and the button
    // transparent.
    if (opacity <= 255) setOpacity(uint8_t(opacity));
}

void TwtBtnSprite::dispYet() {
    setVisible(true);
    boostMark->setVisible(false);
}

void TwtBtnSprite::dispNot() {
    setVisible(false);
    boostMark->setVisible(false);
}

void TwtBtnSprite::startDbl() {
    boostMark->setVisible(true);
}

void TwtBtnSprite::stopDbl() {
    // Hides the button as well; dispYet is what brings it back.
    dispNot();
}
