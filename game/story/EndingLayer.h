#pragma once
// The closing text scene after chapter 10's first viewing: twelve lines on black. A tap once
// all lines are in leads to the completion screen.
#include "game/story/TextLinesLayer.h"

namespace engine {
class Scene;
}

class EndingLayer : public TextLinesLayer {
public:
    // A new scene holding one new ending layer.
    static engine::Scene* createScene();

    std::string className() const override { return "EndingLayer"; }

protected:
    EndingLayer();
    void leave() override;
};
