#pragma once
// How a host makes the one application object: a function the game (or a test application)
// provides. A host calls it once per launch.
#include <functional>
#include <memory>

#include "engine/core/Application.h"

namespace engine {

using ApplicationFactory = std::function<std::unique_ptr<Application>()>;

}  // namespace engine
