/*
 * Steps a picture through its frames with one timer, whose tick, coalTimer, reads the mode flags
 * to decide what to do. The starts set the flags, and beginFrames and beginBlink also set the name
 * prefix and reset anmCnt, which is a frame number in an animation but a tick count while
 * blinking.
 */
#include "game/sprites/AnmSprite.h"

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/FadeTo.h"
#include "engine/action/Sequence.h"
#include "game/sprites/BlinkCycle.h"

namespace {
// All modes share this key, so a new start replaces the running interval instead of adding a
// second timer.
const char* const kTimer = "coalTimer";
// BlinkCycle's 30 and 5 ticks at this interval make the 3.0 s open and 0.5 s shut.
constexpr float kBlinkInterval = 0.1f;
constexpr float kFlashInterval = 1.0f;
// Shorter than kFlashInterval, so one fade is over before the next begins.
constexpr double kFlashFade = 0.5;
}  // namespace

AnmSprite::AnmSprite(const std::string& file) {
    initWithFile(file);
    setPosition(0, 0);
}

void AnmSprite::startAnm(int frames, float interval, const std::string& prefix) {
    beginFrames(frames, prefix, false);
    restartTimer(interval);
}

void AnmSprite::startAnmOnce(int frames, float interval, const std::string& prefix) {
    beginFrames(frames, prefix, true);
    restartTimer(interval);
}

// Leaves the timer alone; if none is running, the picture stays on frame 1.
void AnmSprite::startAnm2(int frames, const std::string& prefix) {
    beginFrames(frames, prefix, false);
}

void AnmSprite::startAnmOnce2(int frames, const std::string& prefix) {
    beginFrames(frames, prefix, true);
}

void AnmSprite::chgImgNoAnm(const std::string& file) {
    setTexture(file);
    isRunAnm = false;
    isOnce = false;
    isMabataki = false;
}

void AnmSprite::chgImage() {
    // With 4 frames, 3 goes to 4 and 4 goes back to 1. Right after a start the counter is 0, so
    // the first step shows frame 1 again.
    if (++anmCnt > anmMax) anmCnt = 1;
    showFrame(anmCnt);
}

void AnmSprite::startFlash(bool startHidden) {
    // A hidden start counts as already faded out, so the first tick fades in.
    isFlashOut = startHidden;
    isFlash = true;
    if (startHidden) setOpacity(0);
    restartTimer(kFlashInterval);
}

void AnmSprite::startAnmMabataki(const std::string& prefix) {
    beginBlink(prefix);
    restartTimer(kBlinkInterval);
}

void AnmSprite::startAnmMabataki2(const std::string& prefix, float delay) {
    beginBlink(prefix);
    // Stopped now, so that the open frame stands still for the whole delay whatever the timer
    // was doing; the first open phase then starts from a fresh count.
    unschedule(kTimer);
    runAction(engine::Sequence::create(
        engine::DelayTime::create(delay),
        engine::CallFunc::create([this] { restartTimer(kBlinkInterval); })));
}

void AnmSprite::coalTimer(float) {
    if (isFlash) {
        anmCnt = 0;
        if (isFlashOut) {
            isFlashOut = false;
            runAction(engine::FadeIn::create(kFlashFade));
        } else {
            isFlashOut = true;
            runAction(engine::FadeOut::create(kFlashFade));
        }
        return;
    }
    if (isMabataki) {
        // A result of 0 means no change, and the picture is left as it is. The 30th tick gives 2,
        // the 35th gives 1.
        if (int frame = BlinkCycle::tick(anmCnt, isEyeOpen)) showFrame(frame);
        return;
    }
    if (isRunAnm) {
        if (++anmCnt > anmMax) {
            if (isOnce) {
                // Cleared before the delegate is told, so telFinAnm can start another animation
                // here without its flag being undone.
                isRunAnm = false;
                if (delegate) delegate->telFinAnm();
                return;
            }
            anmCnt = 1;
        }
        showFrame(anmCnt);
    }
}

void AnmSprite::beginFrames(int frames, const std::string& prefix, bool once) {
    isRunAnm = true;
    isOnce = once;
    // The tick looks at blinking first, so the frames would never advance with this still on.
    isMabataki = false;
    anmName = prefix;
    anmMax = frames;
    anmCnt = 0;
    showFrame(1);
}

void AnmSprite::beginBlink(const std::string& prefix) {
    anmCnt = 0;
    isMabataki = true;
    isEyeOpen = true;
    // Only chgImage uses this while blinking; the tick itself does not read it.
    anmMax = 2;
    anmName = prefix;
    showFrame(1);
}

void AnmSprite::restartTimer(float interval) {
    // A key that exists would keep its elapsed time; a fresh one counts from now.
    unschedule(kTimer);
    schedule(kTimer, interval, [this](float elapsed) { coalTimer(elapsed); });
}

void AnmSprite::showFrame(int frame) {
    setTexture(anmName + std::to_string(frame) + ".png");
}
