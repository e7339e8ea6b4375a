#pragma once
// The player's cat on the play field. The play scene tells it where to go: to a food target to
// eat it, to a found item to pick it up, or to the middle of the field when the level rises.
// Every move takes 0.5 s whatever the distance and scales the cat with its height on the
// screen. The eating and picking-up phases run on the play clock's ticks (`moveAnimation`),
// 4 + 6 + 6 ticks from arrival to the report. The cat never moves on its own.
//
// Its visible body is an AnmSprite child; the cat sprite itself shows only "cat_0.png".
#include <string>

#include "engine/scene/Sprite.h"

class AnmSprite;

// Movement states; 1 and 4 are not used.
enum {
    CMV_STOP = 0,
    CMV_EAT_MOVE = 2,
    CMV_EAT = 3,
    CMV_GET_MOVE = 5,
    CMV_GET = 6,
};

class MyChrDelegate {
public:
    virtual ~MyChrDelegate() = default;
    // Never sent by the cat; part of the interface for its receivers.
    virtual void tellStartAtack() {}
    // The walk to a food target has ended; eating starts right after.
    virtual void tellFinMoveAtk() {}
    // Eating has ended and the cat blinks again.
    virtual void tellFinAtack() {}
    // Never sent by the cat; part of the interface for its receivers.
    virtual void tellFinEat() {}
    // Picking up has ended and the cat blinks again.
    virtual void tellFinGet() {}
};

class MyChrSprite : public engine::Sprite {
public:
    void setDelegate(MyChrDelegate* receiver) { delegate = receiver; }

    // Places the cat at once, with the start scale rule 1 − (y − 300) / 700.
    void setPos(int x, int y);
    // The controller's level; the cat is hidden at level 9, where another cat plays.
    void setMyLebel();
    // A level without a change of visibility.
    void setMyLebel(int level);

    // Walks to a food target (beside it, by the level's offsets), reports the arrival and eats.
    // The flag does not change the walk.
    void startMoveAtk(engine::Vec2 target, bool flag);
    // Walks to stop 60 points beside an item, on the side it comes from, and picks it up.
    void startMoveGet(engine::Vec2 target, bool left);
    // Walks to the middle after a level rise; blinks "cat1_" at 0.6 s and "cat4_" at 1.0 s.
    void startMoveCenter();
    // The common 0.5 s move, scaling by 1 − (y − 380) / 650.
    void moveAnmXY(int x, int y);
    // One play-clock tick of the eating or picking-up phase.
    void moveAnimation();
    // Standing and blinking "cat1_".
    void stopMyChr();
    void stopAfterAtk();

    virtual bool getisDisp() const { return _isDisp; }
    virtual void setisDisp(bool on) { _isDisp = on; }
    virtual int getstate() const { return state; }
    virtual void setstate(int s) { state = s; }

    AnmSprite* getBody() const { return body; }
    std::string className() const override { return "MyChrSprite"; }

protected:
    // Takes the controller's level; the body blinks "cat1_".
    explicit MyChrSprite(const std::string& file);

private:
    void initCat(const std::string& file);
    void moveAnmCallback();
    void startAtack();
    void startGet();
    void startWalkFrames(bool right);
    // Stops every action of the cat (pending delayed calls too) and walks to (x, y).
    void walkTo(float x, float y);

    int myLebel = 0;
    float posX = 0;
    float posY = 0;
    int anmWait = 0;
    int anmStep = 0;
    bool _isDisp = false;
    int state = CMV_STOP;
    AnmSprite* body = nullptr;
    MyChrDelegate* delegate = nullptr;
};
