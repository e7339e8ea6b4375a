#pragma once
// A picture that works as a button and whose picture can be swapped. It reports a tap with its
// node tag, which its owner sets. Taps are claimed by bounding box whether the button is
// visible or not; the owner decides whether a tap counts.
#include <string>

#include "engine/scene/Sprite.h"

class ImgChgBtnDelegate {
public:
    virtual ~ImgChgBtnDelegate() = default;
    virtual void telImgChgBtnTap(int tag) {}
};

class ImgChgBtnSprite : public engine::Sprite {
public:
    void setDelegate(ImgChgBtnDelegate* receiver) { delegate = receiver; }
    void chgImage(const std::string& file) { setTexture(file); }
    std::string className() const override { return "ImgChgBtnSprite"; }

protected:
    explicit ImgChgBtnSprite(const std::string& file);

private:
    ImgChgBtnDelegate* delegate = nullptr;
};
