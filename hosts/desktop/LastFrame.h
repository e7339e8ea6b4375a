#pragma once
// The desktop's renderer as the director sees it: it keeps the last frame's draw list, and the
// host draws it (with the ad placeholders on top) once per pass of its loop, however many
// frames that pass ran.
#include "engine/services/Renderer.h"

class LastFrame : public engine::Renderer {
public:
    void render(const engine::DrawList& list) override { list_ = list; }
    const engine::DrawList& list() const { return list_; }

private:
    engine::DrawList list_;
};
