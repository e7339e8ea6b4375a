#pragma once
// One finger on the screen, in design points.
#include "engine/core/Geometry.h"

namespace engine {

struct Touch {
    Vec2 location;       // where the finger is now
    Vec2 startLocation;  // where the touch began
};

}  // namespace engine
