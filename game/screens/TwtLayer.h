#pragma once
// The share screen: invites the player to post about the level in exchange for a food boost.
// The share button hands the post to the host activity and shows a thank-you note 2 s later;
// the next tap anywhere records the share ("twt_state" 1) and goes back to a new play scene,
// whose start begins the boost. Cancel goes back with the state as it was. Other taps before
// the note is up do nothing.
#include "engine/scene/Layer.h"

namespace engine {
class Scene;
class Sprite;
struct Touch;
}  // namespace engine

class TwtLayer : public engine::Layer {
public:
    // A new scene holding one new share layer.
    static engine::Scene* createScene();

    void twtCallback(engine::Node* sender);
    void canselCallback(engine::Node* sender);
    void dispMsg();
    void touchEvent(const engine::Touch& touch);

    std::string className() const override { return "TwtLayer"; }

protected:
    TwtLayer();

private:
    void initLayer();

    bool isDispMsg = false;
    engine::Sprite* twtBack = nullptr;
    engine::Sprite* twtMsgBg = nullptr;
    engine::Sprite* twtBg = nullptr;
};
