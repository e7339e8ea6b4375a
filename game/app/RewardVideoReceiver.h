#pragma once
// What the reward-video listener tells the screen in front. The play layer ("Game") shows or
// hides its video button; the reward screen ("MovPlayLayer") ends its video. Each of them
// derives from this and overrides its one operation.

class RewardVideoReceiver {
public:
    virtual ~RewardVideoReceiver() = default;
    virtual void chgMoveBtn(bool available) {}
    virtual void dispMovFin() {}
};
