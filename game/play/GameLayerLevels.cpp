// Experience, the level's target and the level rise.
#include <cstdio>

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"
#include "engine/scene/Sprite.h"
#include "engine/services/Store.h"
#include "game/app/AppController.h"
#include "game/play/GameLayer.h"
#include "game/sprites/NumberNode.h"

namespace {
// Experience needed to finish each level; 10 and anything else share the last value.
int targetFor(int level) {
    static const int kTargets[] = {20, 50, 90, 140, 210, 310, 450, 630, 840};
    return level >= 1 && level <= 9 ? kTargets[level - 1] : 920;
}

// The rise: the targets fade 1.5 s after the target is reached, the level rises at 2.5 s.
constexpr double kFadeDelay = 1.5;
constexpr double kRiseDelay = 2.5;

engine::ActionPtr after(double seconds, std::function<void()> fn) {
    return engine::Sequence::create(engine::DelayTime::create(seconds),
                                    engine::CallFunc::create(std::move(fn)));
}
}  // namespace

void GameLayer::setTgtExp() {
    tgtExp = targetFor(app().getgMyLebel());
}

void GameLayer::dispExp() {
    store().setInt("exp_point", expVal);
    store().flush();

    // Only the reward-video bonus overshoots; the level then rises at once.
    if (expVal > tgtExp) {
        expBar->setScale(1, 1);
        expNum->dispNumberLft(tgtExp);
        tgtExpNum->dispNumber(tgtExp);
        nextLebel();
        return;
    }
    expNum->dispNumberLft(expVal);
    tgtExpNum->dispNumber(tgtExp);
    expBar->setScale(float(expVal) / float(tgtExp), 1);
    // The stage-9 episode ends its level in its own way.
    if (app().getgMyLebel() != 9 && expVal == tgtExp) startLevelRise();
}

void GameLayer::startLevelRise() {
    isAnm = true;
    isLebelUp = true;
    myChr->startMoveCenter();
    runAction(after(kFadeDelay, [this] { deleteAllEnmFade(); }));
    runAction(after(kRiseDelay, [this] { nextLebel(); }));
}

void GameLayer::nextLebel() {
    // A rise already under way when a reward-video bonus passes the target (the rise restarted
    // from the stored experience when the play scene came back) would otherwise raise the level
    // a second time when its delayed step comes.
    if (isRisen) return;
    isRisen = true;
    expVal = 0;
    int level = app().getgMyLebel() + 1;
    app().setgMyLebel(level);
    store().setInt("my_lebel", level);
    store().setBool("is_disp_story", false);
    store().setInt("exp_point", 0);
    // The reward-video cool-down ends with the level, and the share offer opens again for the new
    // level: all in the level's own flush, so that no new level starts with the old one's states.
    store().setBool("use_mov", false);
    store().setInt("twt_state", 0);
    store().flush();

    myChr->setMyLebel();
    myChr->stopMyChr();
    myChr->setPos(320, 550);
    setTgtExp();
    setLebelEnemy();

    isDbl = false;
    twtBtn->stopDbl();
    dispTwtBtn();

    resetAllEnm();
    // Level 10, after the stage-9 episode, has no item of its own.
    isGetItem = isItemFound(level);
    isDispItem = false;
    itemBtn->setVisible(false);
    itemBtn->setPosition(-999, -999);

    app().setgDlgNum(1);
    auto* dialog = make<DialogLayer>();
    dialog->setDelegate(this);
    addChild(dialog, 99);
    hideWebAd();
    app().hideGameAd();
}

void GameLayer::dispStageNum(int level) {
    char file[32];
    std::snprintf(file, sizeof file, "stage%d.png", level);
    stageSprite->setTexture(file);
    stageSprite->setVisible(true);
}
