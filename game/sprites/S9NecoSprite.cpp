/*
 * Moves the stage-9 cat and reports its taps and finished fetches to the delegate. startMoveGet
 * marks a fetch in the state and moveAnmXY runs the walk; on arrival moveAnmCallback reports only
 * if that mark is set. A moveAnmXY during a fetch changes the destination but keeps the mark, so
 * the new arrival is reported.
 */
#include "game/sprites/S9NecoSprite.h"

#include "engine/action/CallFunc.h"
#include "engine/action/MoveTo.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/action/Spawn.h"
#include "game/sprites/BoxTap.h"
#include "game/sprites/CatDepthScale.h"
#include "game/sprites/MyChrSprite.h"

namespace {
constexpr double kMoveTime = 0.8;
constexpr float kWalkFrameTime = 0.3f;
}  // namespace

S9NecoSprite::S9NecoSprite(const std::string&) {
    initCat();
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
    // Compared before posX takes the new destination; an equal x uses the right-hand frames.
    startAnm(2, kWalkFrameTime, posX > float(x) ? "cat_wkl" : "cat_wkr");
    posX = float(x);
    posY = float(y);
    // Removes the earlier walk and its callback, so a replaced walk does not report.
    stopAllActions();
    runAction(engine::Sequence::create(
        engine::Spawn::create(engine::ScaleTo::create(kMoveTime, CatDepthScale::movedScale(posY)),
                              engine::MoveTo::create(kMoveTime, {posX, posY})),
        engine::CallFunc::create([this] { moveAnmCallback(); })));
}

void S9NecoSprite::moveAnmCallback() {
    if (state != CMV_GET_MOVE) return;
    // Cleared before the report, so the receiver can start the next fetch from inside
    // tellFingetS9.
    state = CMV_STOP;
    if (delegate) delegate->tellFingetS9();
}
