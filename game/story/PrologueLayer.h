#pragma once
// The opening text scene: nine lines on black, shown on the first launch and after a new game.
// A tap once all lines are in leads to the story player on chapter 1, as a first viewing.
#include "game/sprites/AnmSprite.h"
#include "game/story/TextLinesLayer.h"

namespace engine {
class Scene;
}

class PrologueLayer : public TextLinesLayer, public AnmSpriteDelegate {
public:
    // A new scene holding one new prologue layer.
    static engine::Scene* createScene();

    std::string className() const override { return "PrologueLayer"; }

protected:
    PrologueLayer();
    void leave() override;
};
