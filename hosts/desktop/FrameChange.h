#pragma once
// The desktop's renderer as the director sees it: it only notes that a frame changed the
// picture (the director gives it no other frame). The host then draws the director's list,
// with the ad placeholders on top, once per pass of its loop however many frames that pass
// ran.
#include <utility>

#include "engine/services/Renderer.h"

class FrameChange : public engine::Renderer {
public:
    void render(const engine::DrawList&) override { changed_ = true; }
    // Whether a frame changed the picture since the last call.
    bool take() { return std::exchange(changed_, false); }

private:
    bool changed_ = false;
};
