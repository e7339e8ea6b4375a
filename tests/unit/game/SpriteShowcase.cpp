/*
 * Builds one fixed scene with the play field's sprites: four targets and the cat on the
 * background, and two counters, the share button and an item button on the layer above it. An
 * AppController must exist before the call, because level 1 and the active game are set through
 * the current one. The targets and the cat are placed in the background's coordinates, the rest in
 * the layer's, partly measured down from the visible height. The caller receives the scene and has
 * to run it.
 */
#include "support/SpriteShowcase.h"

#include <cstdlib>

#include "engine/core/Director.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Scene.h"
#include "game/app/AppController.h"
#include "game/sprites/EnemySprite.h"
#include "game/sprites/ImgChgBtnSprite.h"
#include "game/sprites/MyChrSprite.h"
#include "game/sprites/NumberNode.h"
#include "game/sprites/TwtBtnSprite.h"

engine::Scene* createSpriteShowcase() {
    AppController* app = AppController::current();
    app->setgMyLebel(1);
    app->setgIsGameActive(true);
    // A fixed seed makes positions drawn from the drand48 family the same on every build, so it
    // must come before the targets are placed.
    srand48(1);

    float h = engine::Director::instance().visibleSize().height;
    auto* scene = engine::Node::make<engine::Scene>();
    auto* layer = engine::Node::make<engine::ColorLayer>(engine::Color{255, 255, 255, 255});
    scene->addChild(layer);

    auto* field = engine::Node::make<engine::Sprite>("background1.png");
    field->setPosition(320, h / 2);
    layer->addChild(field, 0);
    for (int i = 0; i < 4; ++i) {
        EnemySprite* target = engine::Node::make<EnemySprite>();
        target->setTag(i);
        target->setindexNum(i);
        // Below the cat's 20 under the same parent, so the cat is drawn in front of the targets.
        field->addChild(target, 11);
        target->setMyLebel();
        target->addEnmRndPos(i);  // the bottom row
    }
    MyChrSprite* cat = engine::Node::make<MyChrSprite>("cat1_1.png");
    cat->setPos(320, 550);
    cat->setMyLebel(1);
    field->addChild(cat, 20);

    NumberNode* exp = engine::Node::make<NumberNode>(layer, 1);
    exp->setPosition(65, h - 128);
    exp->dispNumberLft(15);
    layer->addChild(exp, 3);
    NumberNode* target = engine::Node::make<NumberNode>(layer, 1);
    target->setPosition(286, h - 128);
    target->setOrgPos(286);
    target->dispNumber(520);
    layer->addChild(target, 3);

    TwtBtnSprite* share = engine::Node::make<TwtBtnSprite>();
    share->setPosition(430, h - 50);
    share->setScale(0.7f);
    share->startDbl();
    layer->addChild(share, 2);
    ImgChgBtnSprite* item = engine::Node::make<ImgChgBtnSprite>("item01.png");
    item->setPosition(480, 700);
    item->setTag(1);
    layer->addChild(item, 18);
    return scene;
}
