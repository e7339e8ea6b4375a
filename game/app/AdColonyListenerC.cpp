/*
 * Passes the service's reports on to the layer on screen, which is looked up afresh for each
 * report, so no layer pointer is kept across a scene change. When another scene is running, or
 * none, the layer call is skipped.
 */
#include "game/app/AdColonyListenerC.h"

#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "game/app/AppController.h"
#include "game/app/RewardVideoReceiver.h"

namespace {

// The running scene's main layer when it has this name, as the receiver it implements.
RewardVideoReceiver* mainLayerNamed(const char* name) {
    engine::Scene* scene = engine::Director::instance().runningScene();
    if (!scene || scene->children().empty()) return nullptr;
    engine::Node* layer = scene->children().front();
    if (layer->name() != name) return nullptr;
    // Also null when the layer has the name but not the interface, so callers need just one test.
    return dynamic_cast<RewardVideoReceiver*>(layer);
}

}  // namespace

void AdColonyListenerC::onAdColonyChange(const engine::VideoInfo&, bool available) {
    AppController::current()->setgIsAdcReady(available);
    if (auto* game = mainLayerNamed("Game")) game->chgMoveBtn(available);
}

void AdColonyListenerC::onAdColonyFinished(const engine::VideoInfo&) {
    if (auto* screen = mainLayerNamed("MovPlayLayer")) screen->dispMovFin();
}
