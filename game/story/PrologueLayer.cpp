/*
 * Sets up the opening lines and their music, and hands over to the story player when the reader
 * leaves.
 */
#include "game/story/PrologueLayer.h"

#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "game/app/AppController.h"
#include "game/app/GameAccess.h"
#include "game/story/StoryLayer.h"

engine::Scene* PrologueLayer::createScene() {
    auto* scene = engine::Scene::create();
    scene->addChild(create());
    return scene;
}

PrologueLayer* PrologueLayer::create() {
    auto* layer = new PrologueLayer();
    layer->initLines({9, "opening_%02d.png", "opening.mp3"});
    layer->autorelease();
    return layer;
}

void PrologueLayer::leave() {
    // StoryLayer reads this flag and the story number while it is being built, so both must be set
    // before createScene.
    app().setgIsStoryMenu(false);
    app().stopBGM();
    app().setgStoryNum(1);
    engine::Director::instance().replaceScene(StoryLayer::createScene());
}
