#pragma once
// The hosts' one way to make the application object. `nekoniwa` links the game's definition
// (game/app/CreateApplication.cpp), `nekoniwa-testscene` the test scene's
// (hosts/testapp/TestAppEntry.cpp), on which the hosts' own scenarios run.
#include <memory>

#include "engine/core/Application.h"

std::unique_ptr<engine::Application> createApplication();
