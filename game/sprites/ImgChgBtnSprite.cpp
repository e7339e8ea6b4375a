#include "game/sprites/ImgChgBtnSprite.h"

#include "game/sprites/BoxTap.h"

ImgChgBtnSprite* ImgChgBtnSprite::create(const std::string& file) {
    auto* b = new ImgChgBtnSprite();
    b->initWithFile(file);
    b->setPosition(0, 0);
    addButtonTap(b, [b] {
        if (b->delegate) b->delegate->telImgChgBtnTap(b->tag());
    });
    b->autorelease();
    return b;
}
