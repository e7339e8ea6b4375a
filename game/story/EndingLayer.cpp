/*
 * Supplies the text layer with the ending's pictures and music, and on leaving stops the music
 * before the completion scene replaces this one.
 */
#include "game/story/EndingLayer.h"

#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "game/app/AppController.h"
#include "game/app/GameAccess.h"
#include "game/screens/CmpLayer.h"

engine::Scene* EndingLayer::createScene() {
    return engine::Scene::holding<EndingLayer>();
}

EndingLayer::EndingLayer() {
    initLines({12, "ending_%02d.png", "ending.mp3"});
}

void EndingLayer::leave() {
    app().stopBGM();
    engine::Director::instance().replaceScene(CmpLayer::createScene());
}
