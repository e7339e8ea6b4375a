#pragma once
// The game in a browser page (hosts/web/page), on the real clock.
//   - The page's animation frames run frames of the director's interval (0.01 s) from real
//     time with the desktop's FramePacer, at most 10 in one pass, whatever the display's rate;
//     a page the browser stops animating (hidden) runs no frames at all.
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
    // One animation frame of the page at `nowMillis` (the page's clock).
    void animationFrame(double nowMillis);

    // From the page.
    void touch(engine::InputDispatcher::Phase phase, float x, float y);
    void backKey(bool released);
    void resize(engine::Size pixels);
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
    void draw();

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
    bool hidden_ = false;
    bool stopped_ = false;
};
