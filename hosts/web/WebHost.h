#pragma once
// The game in a browser page (hosts/web/page), on the real clock.
//   - Each pass runs the frames of the director's interval (0.01 s) due by real time with the
//     desktop's FramePacer, at most 10 in one pass, whatever the display's rate. While the
//     picture changes the page runs a pass every animation frame; at rest (unchanged for
//     0.1 s) no animation-frame loop runs: a timeout wakes it for every third frame, as the
//     desktop window sleeps, and an event (input, resize, visibility, a picture that arrived)
//     wakes it at once. A hidden page runs no frames at all.
//   - A touch that begins or ends, and the back key, reach the game inside the page's input
//     event: the pass then runs a frame even when none is due yet (the pacer counts it as run
//     early), so that what the game does on a tap (a new tab opened) is the browser's user
//     gesture.
//   - The canvas is portrait, letterboxed in the page at the device pixel ratio; the view is its
//     backing store in pixels, installed before the launch hook runs.
//   - Touches and mouse presses arrive from the page in backing-store pixels; the back key from
//     Escape and the browser's back gesture.
//   - The page hidden or left is the background; shown again, the foreground.
//   - A pass draws only when a frame changed the game's picture (the director tells), the
//     house reward video on top changed, the canvas was resized or shown again, or it still
//     lacks a picture.
//   - While a reward video plays it takes every touch and key. The page's address with
//     "?video=off" starts with no video to play, and F5 toggles it, as in the window.
//   - What the save has to tell the player (SaveNoticeOverlay) is drawn over everything and
//     takes the touches until a tap dismisses it.
//   - A tab that stops playing (another tab took the game over, or an imported save waits for
//     the reload) runs no frames and takes no input from then on.
#include <cstdint>
#include <memory>

#include "engine/backends/web/CanvasRenderer.h"
#include "engine/backends/web/WebFonts.h"
#include "engine/core/ApplicationFactory.h"
#include "engine/core/InputDispatcher.h"
#include "engine/services/Files.h"
#include "hosts/common/FrameChange.h"
#include "hosts/common/FramePacer.h"
#include "hosts/web/SaveNoticeOverlay.h"
#include "hosts/web/WebBackends.h"

class WebHost {
public:
    // `resRoot` is the asset folder in the module's file system, which the page fills.
    WebHost(std::string resRoot, engine::ApplicationFactory makeApp);
    ~WebHost();
    // Launches the game in a view of `pixels`; false when its launch hook failed.
    bool launch(engine::Size pixels);
    // A reward video there to play or not (F5, "?video=off"); before the launch, what the game
    // finds at its start.
    void toggleVideoAvailable() { backends_.video.toggleAvailable(); }
    // The edition the page chose (its address's ?lang=, else the browser's languages); before
    // the launch.
    void setLanguage(engine::Language language);
    // What a pass returns: when the page runs the next one.
    static constexpr int64_t kNextAnimationFrame = 0;
    static constexpr int64_t kOnEventOnly = -1;  // otherwise: after that many microseconds
    // One pass at `nowMillis` (the page's clock): the frames due, then the drawing. With
    // `answerInput` it runs a frame also when none is due (input waits for it).
    int64_t pass(double nowMillis, bool answerInput = false);

    // From the page; true when the game has the input queued for its next frame.
    bool touch(engine::InputDispatcher::Phase phase, float x, float y);
    bool backKey(bool released);
    void resize(engine::Size pixels);
    // The last frame drawn again over the whole canvas (the page's tests compare it with
    // what the changed areas left there).
    void drawWhole();
    void setHidden(bool hidden);
    void tell(SaveNoticeOverlay::Notice notice);
    // The game goes to the background for good.
    void stopPlaying();

    // The transfer code of the progress as it is now.
    std::string exportCode();
    // What a code holds, as JSON for the page: {"level":N,"experience":N,"items":N,
    // "ending":B} or {"error":"empty|foreign|newer|damaged"}.
    static std::string checkCode(const std::string& text);
    // Replaces the progress with the code's, flushed, and stops playing: the page reloads once
    // the copy is in IndexedDB. False (nothing changed) for a code that checkCode refuses.
    bool importCode(const std::string& text);

private:
    // True when it drew.
    bool draw();

    SaveNoticeOverlay notices_;
    engine::Files files_;
    engine::WebFonts fonts_;
    engine::CanvasRenderer screen_;
    FrameChange frameChange_;
    WebBackends backends_;
    engine::ApplicationFactory makeApp_;
    std::unique_ptr<engine::Application> app_;
    std::unique_ptr<FramePacer> pacer_;
    engine::DrawList overlay_;  // the reward video of this pass
    bool redraw_ = true;
    int framesUnchanged_ = 0;
    uint64_t lastNow_ = 0;  // microseconds of the last pass: the page's clocks never go back
    bool hidden_ = false;
    bool stopped_ = false;
};
