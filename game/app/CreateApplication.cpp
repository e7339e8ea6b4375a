/*
 * Hands the host a new AppController, which the caller then owns.
 */
#include "hosts/CreateApplication.h"

#include "game/app/AppController.h"

std::unique_ptr<engine::Application> createApplication() {
    return std::make_unique<AppController>();
}
