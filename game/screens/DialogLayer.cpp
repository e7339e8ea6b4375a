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
#include "game/screens/ScreenParts.h"

using engine::Director;
using engine::Vec2;

namespace {

// Adds the visible origin, unlike halfSize: with origin (0, 20) and size 640 × 1096 this gives
// (320, 568), while halfSize gives (320, 548).
Vec2 visibleCentre() {
    auto& d = Director::instance();
    return d.visibleOrigin() + Vec2{d.visibleSize().width / 2, d.visibleSize().height / 2};
}
// Half the visible size, without the origin: where the full-screen pictures go.
Vec2 halfSize() {
    auto size = Director::instance().visibleSize();
    return {size.width / 2, size.height / 2};
}

// A one-picture button (the same picture normal and pressed) in a menu of its own.
engine::Menu* addButton(engine::Node* parent, const std::string& picture, Vec2 at, int z,
                        std::function<void()> onTap) {
    return screenparts::addButton(parent, picture, picture, at, z, std::move(onTap));
}
}  // namespace

DialogLayer::DialogLayer() {
    initDialog();
}

void DialogLayer::initDialog() {
    setName("Dialog");
    int level = app().getgMyLebel();
    dialogNum = app().getgDlgNum();

    screenparts::addBackdrop(this, "dlgBackBtn.png", visibleCentre(), 2,
                             [this] { closeCallback(nullptr); });

    if (dialogNum == 3) {
        char card[32];
        std::snprintf(card, sizeof card, "stage%02d.png", level);
        screenparts::addSprite(this, card, visibleCentre(), 2);
    } else if (dialogNum == 1) {
        initClear(level);
    }
}

void DialogLayer::initClear(int level) {
    bool small = app().getgIs35();
    screenparts::addSprite(this, small ? "clearBgL.png" : "clearBg.png", visibleCentre(), 1);
    float buttonY = small ? 70 : 140;
    runAction(engine::Sequence::create(
        engine::DelayTime::create(0.1),
        engine::CallFunc::create([this, buttonY] { addNextButton(buttonY); })));

    // Level 2 is too early to ask for a review.
    if (store().getBool("review_done", false) || level == 2) {
        dispClrCard();
    } else {
        dispReview();
    }
}

void DialogLayer::addNextButton(float y) {
    auto& d = Director::instance();
    float x = d.visibleSize().width / 2 + d.visibleOrigin().x + 100;
    addButton(this, "next_stage.png", {x, y}, 2, [this] { nextCallback(nullptr); });
}

void DialogLayer::dispS9Msg() {
    screenparts::addSprite(this, "background5.png", halfSize(), 2);
    screenparts::addSprite(this, "cry.png", halfSize(), 2);
}

void DialogLayer::dispReview() {
    rvwBg = screenparts::addSprite(this, "bg_black.png", halfSize(), 100);
    rvwBg->setOpacity(60);
    // The backdrop is a full-screen picture, so its children use screen points.
    rvwImg = screenparts::addSprite(rvwBg, "review.png", visibleCentre(), 3);
    screenparts::swallowTouchesInside(rvwImg);
    rvwMenu =
        addButton(rvwBg, "review_btn2.png", {420, 340}, 100, [this] { reviewCallback(nullptr); });
    addButton(rvwBg, "batsu_btn.png", {560, 800}, 100, [this] { rvCloseCallback(nullptr); });
}

void DialogLayer::reviewCallback(engine::Node*) {
    // Saved before the link opens, so the choice is kept even if the player does not come back. It
    // records the tap, not a written review.
    store().setBool("review_done", true);
    store().flush();
    app().openURL(DeploymentSettings::kReviewLink);
    // The panel stays open with its second picture and without the review button. The player still
    // has to close it, which is what brings up the clear banner.
    runAction(
        engine::Sequence::create(engine::DelayTime::create(0.5), engine::CallFunc::create([this] {
                                     rvwImg->setTexture("review2.png");
                                     rvwMenu->setVisible(false);
                                 })));
}

void DialogLayer::rvCloseCallback(engine::Node*) {
    rvwBg->setVisible(false);
    rvwBg->setPosition(-9999, -9999);
    dispClrCard();
}

void DialogLayer::dispClrCard() {
    app().dispClrAd();
    // Our editions carry no ad network: the hole the clear banner would fill shows the chapter
    // this stage clear opens (chapters 2 to 10 have a card). The card goes with the dialog.
    int chapter = app().getgMyLebel();
    if (chapter < 2 || chapter > 10) return;
    char card[32];
    std::snprintf(card, sizeof card, "house_card%d.png", chapter);
    screenparts::addSprite(this, card, visibleCentre(), 1);
}

void DialogLayer::nextCallback(engine::Node*) {
    app().hideClrAd();
    delegate->tellDispStory();
    // Last, because removal can free this layer and delegate is read from it.
    removeFromParent(true);
}

void DialogLayer::closeCallback(engine::Node*) {
    switch (dialogNum) {
        case 3:
            if (app().getgMyLebel() == 9) {
                // The field stays inactive between the two taps, since reopenField has not run
                // yet. The next tap on the backdrop enters case 7, which reopens the field without
                // calling tellTtlCls.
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
