/*
 * Runs the stage-9 cat, which draws its own pictures and reports taps and finished walks to an
 * item. startMoveGet sets the state, moveAnmXY runs the walk as actions, and moveAnmCallback
 * reports the arrival only if that state still holds. Pictures advance separately on one named
 * timer, where blinking takes precedence over the frame loop; both count in anmCnt, so each start
 * resets it.
 */
#include "game/sprites/S9NecoSprite.h"

#include "engine/action/CallFunc.h"
#include "engine/action/MoveTo.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/action/Spawn.h"
#include "game/sprites/BlinkCycle.h"
#include "game/sprites/BoxTap.h"
#include "game/sprites/CatDepthScale.h"
#include "game/sprites/MyChrSprite.h"

namespace {
const char* const kTimer = "coalTimer";
constexpr double kMoveTime = 0.8;
constexpr float kWalkFrameTime = 0.3f;
// At this interval the 30 open ticks last 3.0 s and the 5 shut ticks 0.5 s.
constexpr float kBlinkInterval = 0.1f;
}  // namespace

S9NecoSprite* S9NecoSprite::create(const std::string&) {
    auto* s = new S9NecoSprite();
    s->initCat();
    s->autorelease();
    return s;
}

void S9NecoSprite::initCat() {
    initWithFile("cat1_1.png");
    setPosition(0, 0);
    state = CMV_STOP;
    addBoxTap(this, [this] {
        if (delegate) delegate->tellTapS9();
    });
}

void S9NecoSprite::setPos(int x, int y) {
    posX = float(x);
    posY = float(y);
    setScale(CatDepthScale::placedScale(float(y)));
    setPosition(posX, posY);
}

void S9NecoSprite::startAnm(int frames, float interval, const std::string& prefix) {
    isRunAnm = true;
    isMabataki = false;
    anmName = prefix;
    anmMax = frames;
    anmCnt = 0;
    showFrame(1);
    restartTimer(interval);
}

// The timer is not stopped; with both flags off its ticks change nothing until the next start.
void S9NecoSprite::chgImgNoAnm(const std::string& file) {
    setTexture(file);
    isRunAnm = false;
    isMabataki = false;
}

void S9NecoSprite::startAnmMabataki(const std::string& prefix) {
    anmCnt = 0;
    isMabataki = true;
    isEyeOpen = true;
    anmMax = 2;
    anmName = prefix;
    showFrame(1);
    restartTimer(kBlinkInterval);
}

void S9NecoSprite::startMoveGet(engine::Vec2 target, bool left) {
    float dx = left ? target.x - posX - 60 : target.x - posX + 60;
    state = CMV_GET_MOVE;
    // moveAnmXY picks the frames again from the real direction of the move.
    if (dx > 0) {
        startAnm(2, kWalkFrameTime, "cat_wkr");
        moveAnmXY(int(target.x - 60), int(target.y + 50));
    } else {
        startAnm(2, kWalkFrameTime, "cat_wkl");
        moveAnmXY(int(target.x + 60), int(target.y + 50));
    }
}

void S9NecoSprite::moveAnmXY(int x, int y) {
    // Compares with the old posX, so it has to run before the goal is stored below.
    startAnm(2, kWalkFrameTime, posX > float(x) ? "cat_wkl" : "cat_wkr");
    posX = float(x);
    posY = float(y);
    stopAllActions();
    runAction(engine::Sequence::create(
        engine::Spawn::create(engine::ScaleTo::create(kMoveTime, CatDepthScale::movedScale(posY)),
                              engine::MoveTo::create(kMoveTime, {posX, posY})),
        engine::CallFunc::create([this] { moveAnmCallback(); })));
}

void S9NecoSprite::moveAnmCallback() {
    if (state != CMV_GET_MOVE) return;
    // Set before the report, so that a move the delegate starts there keeps its state. The walking
    // frames run on after arrival until another picture is chosen.
    state = CMV_STOP;
    if (delegate) delegate->tellFingetS9();
}

void S9NecoSprite::coalTimer(float) {
    if (isMabataki) {
        if (int frame = BlinkCycle::tick(anmCnt, isEyeOpen)) showFrame(frame);
    } else if (isRunAnm) {
        // With two frames the count goes 1, 2, 1: at 3 it passes anmMax and returns to 1.
        if (++anmCnt > anmMax) anmCnt = 1;
        showFrame(anmCnt);
    }
}

void S9NecoSprite::restartTimer(float interval) {
    unschedule(kTimer);
    schedule(kTimer, interval, [this](float elapsed) { coalTimer(elapsed); });
}

void S9NecoSprite::showFrame(int frame) {
    setTexture(anmName + std::to_string(frame) + ".png");
}
