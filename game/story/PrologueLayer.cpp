/*
 * Supplies the text layer with the opening's pictures and music; leave clears the story-menu flag
 * and selects story 1 before StoryLayer's scene is created.
 */
#include "game/story/PrologueLayer.h"

#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "game/app/AppController.h"
#include "game/app/GameAccess.h"
#include "game/story/StoryLayer.h"

engine::Scene* PrologueLayer::createScene() {
    return engine::Scene::holding<PrologueLayer>();
}

PrologueLayer::PrologueLayer() {
    initLines({9, "opening_%02d.png", "opening.mp3"});
}

void PrologueLayer::leave() {
    app().setgIsStoryMenu(false);
    app().stopBGM();
    app().setgStoryNum(1);
    engine::Director::instance().replaceScene(StoryLayer::createScene());
}
