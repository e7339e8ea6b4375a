/*
 * Forwards button taps to the delegate, reading the tag at tap time; without a delegate nothing is
 * reported.
 */
#include "game/sprites/ImgChgBtnSprite.h"

#include "game/sprites/BoxTap.h"

ImgChgBtnSprite::ImgChgBtnSprite(const std::string& file) {
    initWithFile(file);
    setPosition(0, 0);
    addButtonTap(this, [this] {
        if (delegate) delegate->telImgChgBtnTap(tag());
    });
}
