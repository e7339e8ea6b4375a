#pragma once
// Draws one frame's list of quads.
#include "engine/core/DrawList.h"

namespace engine {

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void render(const DrawList& list) = 0;
};

}  // namespace engine
