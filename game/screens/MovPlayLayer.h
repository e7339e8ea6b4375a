#pragma once
// The reward-video screen: offers a video, starts it, shows a boost note when the video has
// finished and goes back to a new play scene. The reward is booked in the store ("use_mov",
// "add_pnt", "mov_time") before the video starts, so the next play scene grants the bonus and
// the cool-down runs whether or not the video was watched to the end. With no video ready the
// movie button shows a can't-play note instead and nothing is saved.
//
// The reward-video listener finds this screen by the layer's name, "MovPlayLayer".
#include "engine/scene/Layer.h"
#include "game/app/RewardVideoReceiver.h"

namespace engine {
class Scene;
class Sprite;
}  // namespace engine

class MovPlayLayer : public engine::Layer, public RewardVideoReceiver {
public:
    // A new scene holding one new reward-video layer.
    static engine::Scene* createScene();

    void pushMovDisp(engine::Node* sender);
    void pushMovCls(engine::Node* sender);
    // Books the reward and starts the video.
    void playAdcolony();
    // The video has finished: the boost note fills the screen.
    void dispMovFin() override;
    void dispCantPlay();

    std::string className() const override { return "MovPlayLayer"; }

protected:
    MovPlayLayer();

private:
    void initLayer();

    engine::Sprite* movBg = nullptr;
    engine::Sprite* movFinBg = nullptr;
};
