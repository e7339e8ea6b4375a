#pragma once
// The settings overlay: sound on or off, three story text speeds, the review request panel and
// the contact page. A change takes effect and is saved at once; there is no confirm step.
//
// Opening: the opener sets AppController's setgIsSetGame (true from the play field, false from
// the story player; it decides which music a sound-on tap restarts), creates the layer, makes
// itself the delegate and adds it at z 99. The layer swallows every touch while it is open.
// Closing sends tellClsSet() and removes the layer.
//
// Picture-button tags: 1 sound on, 2 sound off, 3..5 text speeds 1..3.
#include "engine/scene/Layer.h"
#include "game/sprites/ImgChgBtnSprite.h"

namespace engine {
class Menu;
class Sprite;
class WebView;
}  // namespace engine

class SetDelegate {
public:
    virtual ~SetDelegate() = default;
    // The settings overlay has closed.
    virtual void tellClsSet() {}
};

class SetLayer : public engine::Layer, public ImgChgBtnDelegate {
public:
    void setDelegate(SetDelegate* receiver) { delegate = receiver; }

    void telImgChgBtnTap(int tag) override;
    // The pictures of the selected sound state and text speed, from the store.
    void dispSoundBtn();
    void dispSpeedBtn();
    // Builds the review panel, parked off-screen.
    void initRvw();
    void dispRvwFrm();

    void closeCallback(engine::Node* sender);
    void reviewCallback(engine::Node* sender);
    void mailCallback(engine::Node* sender);
    void reviewCallback2(engine::Node* sender);
    void rvCloseCallback(engine::Node* sender);

    std::string className() const override { return "SetLayer"; }

protected:
    SetLayer();

private:
    void initLayer();
    ImgChgBtnSprite* addPictureButton(const std::string& file, engine::Vec2 at, int tag);

    engine::WebView* webView = nullptr;
    engine::Sprite* setteiBg = nullptr;
    ImgChgBtnSprite* soundOnBtn = nullptr;
    ImgChgBtnSprite* soundOffBtn = nullptr;
    ImgChgBtnSprite* spdBtn1 = nullptr;
    ImgChgBtnSprite* spdBtn2 = nullptr;
    ImgChgBtnSprite* spdBtn3 = nullptr;
    engine::Sprite* rvwBg = nullptr;
    SetDelegate* delegate = nullptr;
};
