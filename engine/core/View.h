#pragma once
// What the engine knows of the window (or the virtual screen): its title and frame size in
// pixels. The host installs one; the game may install one when the host has not.
#include <string>

#include "engine/core/Geometry.h"

namespace engine {

struct View {
    std::string title;
    Size frameSize;
};

}  // namespace engine
