#pragma once
// One tappable food target on the play field. The play scene makes fifteen once and reuses
// them: a target is placed on a slot of the level's 4 × 4 grid with a small random offset,
// reports a tap with its index, and is removed (hidden and parked at (−999, −999)) once eaten.
// Above level 8 a target is a small blinking cat instead of food.
//
// A target has no timer of its own: blinking and smiling advance on the play clock's ticks
// (`moveFoodAnimation`, 100 a second).
#include <string>

#include "engine/scene/Sprite.h"

class EnemyDelegate {
public:
    virtual ~EnemyDelegate() = default;
    // A placed target that was not yet tapped has been tapped.
    virtual void tellTapEnemy(int index) {}
};

class EnemySprite : public engine::Sprite {
public:
    void setDelegate(EnemyDelegate* receiver) { delegate = receiver; }
    // Takes the controller's level; the picture changes at the next placement.
    void setMyLebel();

    // Places the target on grid slot n (0..15); parked instead while the field is covered.
    void addEnmRndPos(int n);
    // Blinks prefix frames 1 and 2, from a random phase so that targets blink out of step.
    void startAnmMabataki(const std::string& prefix);
    void setTapTrue() { isTap = true; }
    void setTapFalse() { isTap = false; }
    // Marks the target as the cat's goal; nothing on the target depends on it.
    void waitAtack(bool) {}
    // The cat target's answer to a tap: smiles for 1.0 s, then is removed.
    void startSmail();
    // One play-clock tick of blinking and smiling.
    void moveFoodAnimation();
    // Removal when the cat arrives; at level 4 the eaten food floats away first.
    void deleteEnm1();
    // Removal at once.
    void deleteEnm2();
    // Fades out over 1.0 s, then is removed; a placement during the fade is removed with it.
    void deleteEnmFade();
    // Makes sure a removed target is hidden.
    void resetSt();
    // Parks a placed target while an overlay covers the field.
    void hideEnm();
    // Brings a placed target back, tappable again.
    void showEnm();

    virtual bool getisDisp() const { return _isDisp; }
    virtual void setisDisp(bool on) { _isDisp = on; }
    virtual int getindexNum() const { return indexNum; }
    virtual void setindexNum(int i) { indexNum = i; }

    std::string className() const override { return "EnemySprite"; }

protected:
    // Removed (parked, invisible), with its touch listener.
    EnemySprite();

private:
    void initEnemy();
    void touchEnded();

    bool _isDisp = false;
    int indexNum = 0;
    std::string anmName;
    float posX = 0;
    float posY = 0;
    bool isTap = false;
    bool isMabataki = false;
    bool isEyeOpen = false;
    bool isSmail = false;
    int mabaCnt = 0;
    int smailCnt = 0;
    int myLebel = 0;
    bool isFadingOut = false;  // deleteEnmFade runs
    EnemyDelegate* delegate = nullptr;
};
