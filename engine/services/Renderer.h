#pragma once
// Draws one frame's list of quads. The director calls render() only for a frame whose list
// differs from the last one it gave this renderer (Director::drawList()), so a renderer that
// draws and presents in render() does nothing while the picture stands still.
#include "engine/core/DrawList.h"

namespace engine {

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void render(const DrawList& list) = 0;
};

}  // namespace engine
