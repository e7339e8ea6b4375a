#pragma once
// The hosts' one way to make the application object.
//
// The game defines createApplication() in game/app/CreateApplication.cpp; while that file
// does not exist, `nekoniwa` is built with the test scene's definition
// (hosts/testapp/TestAppEntry.cpp). `nekoniwa-testscene` always uses the test scene, so the
// hosts' own scenarios keep running once the game is in.
#include <memory>

#include "engine/core/Application.h"

std::unique_ptr<engine::Application> createApplication();
