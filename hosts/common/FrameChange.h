#pragma once
// A host's renderer (the window's, the browser's) as the director sees it: it only notes that
// a frame changed the picture (the director gives it no other frame). The host asks it once per
// pass of its loop, however many frames that pass ran, whether to draw the director's list with
// the host's overlay (the house reward video) on top.
#include <utility>

#include "engine/core/DrawList.h"
#include "engine/services/Renderer.h"

class FrameChange : public engine::Renderer {
public:
    void render(const engine::DrawList&) override { changed_ = true; }

    // Whether this pass draws: a frame changed the picture since the last call, the overlay
    // differs from the one last drawn, or the window asks for it (exposed, resized, restored).
    // The overlay follows the real clock, so it is asked about on every pass, also while the
    // game's loop is stopped: a video plays on and its end takes it off the screen. Takes
    // overlay as the one drawn (see drawnOverlay()).
    bool take(engine::DrawList& overlay, bool windowAsks) {
        bool draw = std::exchange(changed_, false) || windowAsks;
        if (!(overlay == drawnOverlay_)) {
            std::swap(overlay, drawnOverlay_);
            draw = true;
        }
        return draw;
    }
    // The overlay of the last pass that drew.
    const engine::DrawList& drawnOverlay() const { return drawnOverlay_; }

private:
    bool changed_ = false;
    engine::DrawList drawnOverlay_;
};
