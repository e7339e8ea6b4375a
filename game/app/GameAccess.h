#pragma once
// The two things every scene reaches for: the one application controller and the save store.
#include "engine/core/Director.h"
#include "engine/services/Store.h"
#include "game/app/AppController.h"

inline AppController& app() {
    return *AppController::current();
}

inline engine::Store& store() {
    return *engine::Director::instance().services().store;
}
