#include "game/screens/DialogLayer.h"

#include <cstdio>

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"
#include "engine/core/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "engine/services/Store.h"
#include "game/app/AppController.h"
#include "game/app/DeploymentSettings.h"
#include "game/app/GameAccess.h"

using engine::Director;
using engine::Vec2;

namespace {

Vec2 visibleCentre() {
    auto& d = Director::instance();
    return d.visibleOrigin() + Vec2{d.visibleSize().width / 2, d.visibleSize().height / 2};
}
// Half the visible size, without the origin: where the full-screen pictures go.
Vec2 halfSize() {
    auto size = Director::instance().visibleSize();
    return {size.width / 2, size.height / 2};
}

engine::Menu* menuWith(const std::string& picture, Vec2 at, engine::MenuItemImage::Callback cb) {
    auto* item = engine::MenuItemImage::create(picture, picture, std::move(cb));
    item->setPosition(at);
    auto* menu = engine::Menu::create({item});
    menu->setPosition(0, 0);
    return menu;
}

engine::Sprite* spriteAt(const std::string& picture, Vec2 at) {
    auto* s = engine::Sprite::create(picture);
    s->setPosition(at);
    return s;
}
}  // namespace

DialogLayer* DialogLayer::create() {
    auto* d = new DialogLayer();
    d->initDialog();
    d->autorelease();
    return d;
}

void DialogLayer::initDialog() {
    setName("Dialog");
    int level = app().getgMyLebel();
    dialogNum = app().getgDlgNum();

    addChild(menuWith("dlgBackBtn.png", visibleCentre(), [this](Node* s) { closeCallback(s); }), 2);

    if (dialogNum == 3) {
        char card[32];
        std::snprintf(card, sizeof card, "stage%02d.png", level);
        addChild(spriteAt(card, visibleCentre()), 2);
    } else if (dialogNum == 1) {
        initClear(level);
    }
}

void DialogLayer::initClear(int level) {
    bool small = app().getgIs35();
    addChild(spriteAt(small ? "clearBgL.png" : "clearBg.png", visibleCentre()), 1);
    float buttonY = small ? 70 : 140;
    runAction(engine::Sequence::create(
        engine::DelayTime::create(0.1),
        engine::CallFunc::create([this, buttonY] { addNextButton(buttonY); })));

    // Level 2 is too early to ask for a review.
    if (store().getBool("review_done", false) || level == 2) {
        app().dispClrAd();
    } else {
        dispReview();
    }
}

void DialogLayer::addNextButton(float y) {
    auto& d = Director::instance();
    float x = d.visibleSize().width / 2 + d.visibleOrigin().x + 100;
    addChild(menuWith("next_stage.png", {x, y}, [this](Node* s) { nextCallback(s); }), 2);
}

void DialogLayer::dispS9Msg() {
    addChild(spriteAt("background5.png", halfSize()), 2);
    addChild(spriteAt("cry.png", halfSize()), 2);
}

void DialogLayer::dispReview() {
    rvwBg = spriteAt("bg_black.png", halfSize());
    rvwBg->setOpacity(60);
    addChild(rvwBg, 100);
    // The backdrop is a full-screen picture, so its children use screen points.
    rvwImg = spriteAt("review.png", visibleCentre());
    rvwBg->addChild(rvwImg, 3);
    rvwMenu = menuWith("review_btn2.png", {420, 340}, [this](Node* s) { reviewCallback(s); });
    rvwBg->addChild(rvwMenu, 100);
    rvwBg->addChild(menuWith("batsu_btn.png", {560, 800}, [this](Node* s) { rvCloseCallback(s); }),
                    100);
}

void DialogLayer::reviewCallback(engine::Node*) {
    store().setBool("review_done", true);
    store().flush();
    app().openURL(DeploymentSettings::kReviewLink);
    runAction(
        engine::Sequence::create(engine::DelayTime::create(0.5), engine::CallFunc::create([this] {
                                     rvwImg->setTexture("review2.png");
                                     rvwMenu->setVisible(false);
                                 })));
}

void DialogLayer::rvCloseCallback(engine::Node*) {
    rvwBg->setVisible(false);
    rvwBg->setPosition(-9999, -9999);
    app().dispClrAd();
}

void DialogLayer::nextCallback(engine::Node*) {
    app().hideClrAd();
    delegate->tellDispStory();
    removeFromParent(true);
}

void DialogLayer::closeCallback(engine::Node*) {
    switch (dialogNum) {
        case 3:
            if (app().getgMyLebel() == 9) {
                dialogNum = 7;
                dispS9Msg();
                return;
            }
            reopenField();
            delegate->tellTtlCls();
            removeFromParent(true);
            return;
        case 7:
            reopenField();
            removeFromParent(true);
            return;
        default:
            return;  // the stage clear leaves only through its next button
    }
}

// The field is live again under the banner.
void DialogLayer::reopenField() {
    app().dispGameAd();
    app().setgIsGameActive(true);
}
