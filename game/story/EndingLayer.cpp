/*
 * Sets up the ending's text lines and music through the shared base, then on leaving stops that
 * music and replaces the scene with a newly built completion screen.
 */
#include "game/story/EndingLayer.h"

#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "game/app/AppController.h"
#include "game/app/GameAccess.h"
#include "game/screens/CmpLayer.h"

engine::Scene* EndingLayer::createScene() {
    auto* scene = engine::Scene::create();
    scene->addChild(create());
    return scene;
}

EndingLayer* EndingLayer::create() {
    auto* layer = new EndingLayer();
    layer->initLines({12, "ending_%02d.png", "ending.mp3"});
    layer->autorelease();
    return layer;
}

void EndingLayer::leave() {
    app().stopBGM();
    engine::Director::instance().replaceScene(CmpLayer::createScene());
}
