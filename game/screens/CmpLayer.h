#pragma once
// The completion screen after the ending: a closing letter, and after 3 s a pulsing start
// button. A tap on the button starts a new game: the progress keys go back to a first play
// (found items and settings stay), the game is marked completed, and the prologue opens.
//
// The button claims taps by its bounding box even while it is still hidden, so a tap on its
// place during the first 3 s already starts the new game.
#include "engine/scene/Layer.h"
#include "game/screens/CollectionLayer.h"
#include "game/sprites/ImgChgBtnSprite.h"

namespace engine {
class Scene;
}

// A collection report (ClctDelegate) changes nothing here.
class CmpLayer : public engine::Layer, public ClctDelegate, public ImgChgBtnDelegate {
public:
    // A new scene holding one new completion layer.
    static engine::Scene* createScene();

    // The start button: the new game. The tag is not looked at.
    void telImgChgBtnTap(int tag) override;

    std::string className() const override { return "CmpLayer"; }

protected:
    CmpLayer();

private:
    void initLayer();
    void dispStartBtn();

    ImgChgBtnSprite* startBtn = nullptr;
};
