#pragma once
// The cat of the stage-9 episode, tapped directly by the player. It shares the perspective
// moves and walking frames of the player's cat, but animates its own picture on a timer of its
// own (an AnmSprite: frame loops, fixed pictures and blinking), takes 0.8 s per move, picks its
// walking frames from the real direction of each move, fetches items without a picking-up
// phase, and reports every tap on itself.
#include <string>

#include "game/sprites/AnmSprite.h"

class S9NecoDelegate {
public:
    virtual ~S9NecoDelegate() = default;
    // The cat was tapped (while it walks too).
    virtual void tellTapS9() {}
    // The walk to an item has ended.
    virtual void tellFingetS9() {}
};

class S9NecoSprite : public AnmSprite {
public:
    void setDelegate(S9NecoDelegate* receiver) { delegate = receiver; }
    // Places the cat at once, with the start scale rule 1 − (y − 300) / 700.
    void setPos(int x, int y);
    // Walks to stop 60 points beside an item and 50 higher, then reports.
    void startMoveGet(engine::Vec2 target, bool left);
    // The common 0.8 s move, scaling by 1 − (y − 380) / 650, with walking frames.
    void moveAnmXY(int x, int y);

    virtual bool getisDisp() const { return _isDisp; }
    virtual void setisDisp(bool on) { _isDisp = on; }
    virtual int getstate() const { return state; }
    virtual void setstate(int s) { state = s; }

    std::string className() const override { return "S9NecoSprite"; }

protected:
    // Always shows "cat1_1.png" at first; the name passed is not used.
    explicit S9NecoSprite(const std::string& file);

private:
    void initCat();
    void moveAnmCallback();

    float posX = 0;
    float posY = 0;
    bool _isDisp = false;
    int state = 0;
    S9NecoDelegate* delegate = nullptr;
};
