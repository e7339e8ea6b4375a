#pragma once
// The hosts create the game's application object through this factory, before the launch.
#include <memory>

#include "engine/core/Application.h"

std::unique_ptr<engine::Application> createApplication();
