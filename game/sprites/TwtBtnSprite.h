#pragma once
// The play field's share button, with a boost mark that pulses for ever (fade-out 0.9 s,
// fade-in 0.6 s) and is shown while a boost runs. Taps are claimed by bounding box whether the
// button is visible or not; the play scene decides whether a tap counts.
#include <string>

#include "engine/scene/Sprite.h"

class TwtBtnDelegate {
public:
    virtual ~TwtBtnDelegate() = default;
    virtual void telTwtBtnTap() {}
};

class TwtBtnSprite : public engine::Sprite {
public:
    void setDelegate(TwtBtnDelegate* receiver) { delegate = receiver; }
    // Values above 255 are ignored.
    void chgOpc(int opacity);
    // Share offered: the button without its mark.
    void dispYet();
    // Neither the button nor its mark.
    void dispNot();
    // Boost running: the mark shows; the button's own visibility is left alone.
    void startDbl();
    // Boost over: neither the button nor its mark.
    void stopDbl();

    engine::Sprite* getBoostMark() const { return boostMark; }
    std::string className() const override { return "TwtBtnSprite"; }

protected:
    // "twitter_btn.png" with its mark hidden.
    TwtBtnSprite();

private:
    void initButton();

    engine::Sprite* boostMark = nullptr;
    TwtBtnDelegate* delegate = nullptr;
};
