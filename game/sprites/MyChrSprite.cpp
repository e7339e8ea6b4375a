/*
 * Drives the cat as a small state machine. startMoveAtk and startMoveGet set the state and start a
 * walk made of engine actions, whose last step, moveAnmCallback, reads that state to begin eating
 * or picking up. From there moveAnimation counts the phase down tick by tick, puts the cat back to
 * blinking and tells the delegate. posX and posY hold the destination from the moment a walk
 * begins, not the point reached so far.
 */
#include "game/sprites/MyChrSprite.h"

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/MoveTo.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/action/Spawn.h"
#include "game/app/AppController.h"
#include "game/sprites/AnmSprite.h"
#include "game/sprites/CatDepthScale.h"

namespace {
// Has to stay below the 0.6 s delay in startMoveCenter, which sets CMV_STOP: a longer walk would
// arrive with its errand already forgotten.
constexpr double kMoveTime = 0.5;
constexpr float kWalkFrameTime = 0.3f;
// Ticks before the first step of an eating or picking-up phase, and between the later ones.
constexpr int kFirstWait = 4;
constexpr int kStepWait = 6;
constexpr int kLastStep = 3;

struct Offset {
    float x, y;
};

// Where the cat stands beside a food target, before the perspective factor.
Offset approachOffset(int level) {
    switch (level) {
        case 1:
            return {70, 40};
        case 2:
            return {-40, 40};
        case 3:
            return {10, 40};
        case 5:
            return {10, 0};
        case 6:
            return {0, 45};
        case 7:
            return {68, -32};
        case 8:
            return {-20, 20};
        default:
            return {0, 0};
    }
}

// The eating picture; none at the other levels, whose walking frames go on.
const char* eatingPicture(int level) {
    switch (level) {
        case 1:
            return "cat11.png";
        case 2:
            return "cat10.png";
        case 3:
            return "cat7.png";
        case 5:
            return "cat9.png";
        case 6:
            return "cat8.png";
        case 7:
            return "cat14.png";
        case 8:
            return "cat12.png";
        default:
            return nullptr;
    }
}
}  // namespace

MyChrSprite::MyChrSprite(const std::string& file) {
    initCat(file);
}

void MyChrSprite::initCat(const std::string& file) {
    initWithFile(file);
    setPosition(0, 0);
    state = CMV_STOP;
    myLebel = AppController::current()->getgMyLebel();
    setTexture("cat_0.png");
    body = make<AnmSprite>("cat1_1.png");
    body->setPos(0, 0);
    addChild(body, 20);
    body->startAnmMabataki("cat1_");
}

void MyChrSprite::setPos(int x, int y) {
    posX = float(x);
    posY = float(y);
    setScale(CatDepthScale::placedScale(float(y)));
    setPosition(posX, posY);
}

void MyChrSprite::setMyLebel() {
    myLebel = AppController::current()->getgMyLebel();
    setVisible(myLebel != 9);
    setTexture("cat_0.png");
}

void MyChrSprite::setMyLebel(int level) {
    myLebel = level;
    setTexture("cat_0.png");
}

void MyChrSprite::startMoveAtk(engine::Vec2 target, bool) {
    // The offset shrinks with height like the cat. At level 1 a target at (200, 430) gives k = 0.8
    // and an offset of (56, 32), so the walk ends at (256, 472) with the extra 10.
    float k = 1 - (target.y - 300) / 650;
    Offset off = approachOffset(myLebel);
    float x = target.x + off.x * k;
    float y = target.y + off.y * k;
    state = CMV_EAT_MOVE;
    // The direction is taken before moveAnmXY overwrites posX with the destination.
    startWalkFrames(x - posX > 0);
    moveAnmXY(int(x), int(y + 10));
}

void MyChrSprite::startMoveGet(engine::Vec2 target, bool left) {
    // The flag shifts the comparison to the side where the cat would stop. From x = 100 to an item
    // at 300 with left set, dx is 140 and the cat stops at 240.
    float dx = left ? target.x - posX - 60 : target.x - posX + 60;
    state = CMV_GET_MOVE;
    startWalkFrames(dx > 0);
    if (dx > 0) {
        moveAnmXY(int(target.x - 60), int(target.y + 50));
    } else {
        moveAnmXY(int(target.x + 60), int(target.y + 50));
    }
}

void MyChrSprite::startMoveCenter() {
    startWalkFrames(!(posX > 345));
    posY = 475;
    // The scale at y = 475 is about 0.854, which puts x near 310.8 instead of 345.
    float s = CatDepthScale::movedScale(posY);
    posX = 345 - 40 * s;
    // Comes before the two delayed calls below, because walkTo stops every action and would cancel
    // them.
    walkTo(posX, posY);
    // The state is left alone until 0.6 s, so an errand under way still ends on arrival.
    runAction(
        engine::Sequence::create(engine::DelayTime::create(0.6), engine::CallFunc::create([this] {
                                     body->startAnmMabataki("cat1_");
                                     state = CMV_STOP;
                                 })));
    // Runs beside the 0.6 s call; a new walk begun before either is due cancels it.
    runAction(engine::Sequence::create(
        engine::DelayTime::create(1.0),
        engine::CallFunc::create([this] { body->startAnmMabataki("cat4_"); })));
}

void MyChrSprite::moveAnmXY(int x, int y) {
    posX = float(x);
    posY = float(y);
    walkTo(posX, posY);
}

void MyChrSprite::walkTo(float x, float y) {
    // Drops the previous walk together with its arrival callback, so only the newest walk can
    // report.
    stopAllActions();
    runAction(engine::Sequence::create(
        engine::Spawn::create(engine::ScaleTo::create(kMoveTime, CatDepthScale::movedScale(y)),
                              engine::MoveTo::create(kMoveTime, {x, y})),
        engine::CallFunc::create([this] { moveAnmCallback(); })));
}

// Arrival in any other state, such as a plain moveAnmXY while standing, starts nothing and reports
// nothing.
void MyChrSprite::moveAnmCallback() {
    if (state == CMV_EAT_MOVE) {
        // Told before startAtack, which then sets CMV_EAT over any state the receiver chose.
        if (delegate) delegate->tellFinMoveAtk();
        startAtack();
    } else if (state == CMV_GET_MOVE) {
        startGet();
    }
}

void MyChrSprite::startAtack() {
    anmStep = 0;
    anmWait = kFirstWait;
    state = CMV_EAT;
    auto* app = AppController::current();
    // Read from the controller, not from myLebel, which setMyLebel(int) may have set to another
    // level; sound and picture follow the controller.
    int level = app->getgMyLebel();
    app->playSe("st" + std::to_string(level) + ".mp3");
    if (const char* picture = eatingPicture(level)) body->chgImgNoAnm(picture);
}

void MyChrSprite::startGet() {
    anmStep = 0;
    anmWait = kFirstWait;
    state = CMV_GET;
    body->chgImgNoAnm("cat4_1.png");
}

void MyChrSprite::moveAnimation() {
    if (state != CMV_EAT && state != CMV_GET) return;
    // Steps fall on ticks 4, 10 and 16 after arrival; the third ends the phase.
    if (--anmWait > 0) return;
    anmWait = kStepWait;
    ++anmStep;
    // Kept now because stopAfterAtk resets the state that tells the two phases apart.
    bool eating = state == CMV_EAT;
    if (anmStep < kLastStep) {
        // Eating keeps its one picture; picking up shows its picture again.
        if (!eating) body->chgImgNoAnm("cat4_1.png");
        return;
    }
    // Stops before reporting, so a receiver may send the cat on a new errand from its callback
    // without that being undone here.
    stopAfterAtk();
    if (!delegate) return;
    if (eating) {
        delegate->tellFinAtack();
    } else {
        delegate->tellFinGet();
    }
}

void MyChrSprite::stopMyChr() {
    body->startAnmMabataki("cat1_");
    state = CMV_STOP;
}

void MyChrSprite::stopAfterAtk() {
    stopMyChr();
}

void MyChrSprite::startWalkFrames(bool right) {
    body->startAnm(2, kWalkFrameTime, right ? "cat_wkr" : "cat_wkl");
}
