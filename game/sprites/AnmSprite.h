#pragma once
// A picture that is one frame of a numbered series ("cat1_" and 2 give cat1_2.png) and changes
// it on a repeating timer of its own: a frame loop, a one-pass run, blinking or flashing.
//
// Each tick takes the first mode that is on: flashing, then blinking, then the frame animation.
// Starting a mode never clears a mode above it, so flashing, once started, lasts for the
// sprite's life. The starts show frame 1 at once and the first tick shows it again, so frame 1
// stays for two intervals at the start of an animation and for one on every later cycle.
#include <string>

#include "engine/scene/Sprite.h"

class AnmSpriteDelegate {
public:
    virtual ~AnmSpriteDelegate() = default;
    // A one-pass animation has shown its last frame and the next tick has come.
    virtual void telFinAnm() {}
};

class AnmSprite : public engine::Sprite {
public:
    void setDelegate(AnmSpriteDelegate* receiver) { delegate = receiver; }
    void setPos(float x, float y) { setPosition(x, y); }

    // Frame loop of frames 1..`frames` of `prefix`, one every `interval` seconds.
    void startAnm(int frames, float interval, const std::string& prefix);
    // One pass that stops on the last frame and tells the delegate.
    void startAnmOnce(int frames, float interval, const std::string& prefix);
    // As above, stepping at whatever interval the timer already runs.
    void startAnm2(int frames, const std::string& prefix);
    void startAnmOnce2(int frames, const std::string& prefix);
    // A fixed picture (a full file name); the timer runs on without effect unless flashing.
    void chgImgNoAnm(const std::string& file);
    // Steps one frame by hand, wrapping after the last.
    void chgImage();
    // Endless fade-out and fade-in, one change a second; never ends.
    void startFlash(bool startHidden);
    // Frame 1 (open) for 3.0 s, frame 2 (shut) for 0.5 s, for ever.
    void startAnmMabataki(const std::string& prefix);
    // The same, with frame 1 standing still for `delay` seconds before the first open phase.
    void startAnmMabataki2(const std::string& prefix, float delay);
    // The timer's tick.
    void coalTimer(float elapsed);

    std::string className() const override { return "AnmSprite"; }

protected:
    AnmSprite() = default;
    // Still, at (0, 0), no delegate.
    explicit AnmSprite(const std::string& file);

private:
    void beginFrames(int frames, const std::string& prefix, bool once);
    void beginBlink(const std::string& prefix);
    void restartTimer(float interval);
    void showFrame(int frame);

    int anmCnt = 0;
    int anmMax = 0;
    bool isOnce = false;
    bool isRunAnm = false;
    bool isMabataki = false;
    bool isEyeOpen = false;
    bool isFlash = false;
    bool isFlashOut = false;
    std::string anmName;
    AnmSpriteDelegate* delegate = nullptr;
};
