/*
 * Lays out the settings overlay and turns taps into saved choices. A picture button reports its
 * tag to telImgChgBtnTap, which saves the choice and has dispSpeedBtn or dispSoundBtn read the
 * store again to pick the pictures. The review panel is built once with the overlay and is shown
 * or hidden by moving it.
 */
#include "game/screens/SetLayer.h"

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/Sequence.h"
#include "engine/core/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/services/Store.h"
#include "game/app/AppController.h"
#include "game/app/DeploymentSettings.h"
#include "game/app/GameAccess.h"
#include "game/screens/ScreenParts.h"
#include "game/screens/WebViewLayer.h"

using engine::Vec2;
using screenparts::kParked;

SetLayer::SetLayer() {
    initLayer();
}

void SetLayer::initLayer() {
    engine::Size size = engine::Director::instance().visibleSize();
    Vec2 centre = screenparts::visibleCentre();
    float h = size.height;
    // Every button row hangs from this height. For a screen 1136 high it is 756, which puts the
    // speeds at 706, the sound pair at 614, review at 526 and contact at 436.
    float rowY = int(h - 430 + 50);

    screenparts::addSprite(this, "stage1_titlebg.png", centre, 1);
    setteiBg = screenparts::addSprite(this, "settei_bg.png", centre + Vec2{0, 50}, 1);
    screenparts::swallowTouches(this);
    screenparts::addButton(this, "batsu_btn.png", "batsu_btn.png", {520, h - 370 + 50}, 99,
                           [this] { closeCallback(this); });

    spdBtn1 = addPictureButton("btn_spd1.png", {160, rowY - 50}, 3);
    spdBtn2 = addPictureButton("btn_spd2.png", {325, rowY - 50}, 4);
    spdBtn3 = addPictureButton("btn_spd3.png", {490, rowY - 50}, 5);
    // Needs all three speed buttons to exist, since it sets a picture on each.
    dispSpeedBtn();

    screenparts::addButton(this, "review_btn_off.png", "review_btn.png", {centre.x, rowY - 230}, 5,
                           [this] { reviewCallback(this); });
    screenparts::addButton(this, "otoiawase_btn_off.png", "otoiawase_btn.png",
                           {centre.x, rowY - 320}, 5, [this] { mailCallback(this); });

    soundOnBtn = addPictureButton("on_btn_off.png", {325, rowY - 117 - 25}, 1);
    soundOffBtn = addPictureButton("off_btn_off.png", {490, rowY - 117 - 25}, 2);
    dispSoundBtn();

    webView = screenparts::addAdPanel(this, 4);
    initRvw();
}

// The tag is what tells telImgChgBtnTap which button was tapped, so no two buttons may share one.
ImgChgBtnSprite* SetLayer::addPictureButton(const std::string& file, Vec2 at, int tag) {
    auto* button = make<ImgChgBtnSprite>(file);
    button->setPosition(at);
    button->setTag(tag);
    button->setDelegate(this);
    addChild(button, 2);
    return button;
}

void SetLayer::dispSpeedBtn() {
    // With nothing saved yet, speed 1 is shown as selected.
    int speed = store().getInt("text_spd", 1);
    spdBtn1->chgImage(speed == 1 ? "btn_spd1R.png" : "btn_spd1.png");
    spdBtn2->chgImage(speed == 2 ? "btn_spd2R.png" : "btn_spd2.png");
    // Any other stored value reads as the fastest speed, as the story player does.
    bool third = speed != 1 && speed != 2;
    spdBtn3->chgImage(third ? "btn_spd3R.png" : "btn_spd3.png");
}

void SetLayer::dispSoundBtn() {
    // Sound counts as on until a choice has been saved.
    bool on = store().getBool("is_sound", true);
    soundOnBtn->chgImage(on ? "on_btn.png" : "on_btn_off.png");
    soundOffBtn->chgImage(on ? "off_btn_off.png" : "off_btn.png");
}

void SetLayer::telImgChgBtnTap(int tag) {
    bool soundOn = app().getgIsSound();
    // Tags above 2 are speeds: tag 4 saves "text_spd" 2. The sound state is not touched on this
    // path.
    if (tag > 2) {
        // The story player reads the speed afresh for every page.
        store().setInt("text_spd", tag - 2);
        store().flush();
        dispSpeedBtn();
        return;
    }
    bool wanted = tag == 1;
    // Tapping the state already in force stops here, so a second tap on sound-on does not start
    // the music again.
    if (wanted == soundOn) return;

    // The app's flag and the stored one change together: this method compares with the first,
    // while dispSoundBtn draws from the second.
    app().setgIsSound(wanted);
    store().setBool("is_sound", wanted);
    store().flush();
    dispSoundBtn();
    if (!wanted) {
        app().stopBGM();
        // A looping effect (chapter 4's rain) would otherwise play on with sound off.
        app().stopRainSe();
    } else if (app().getgIsSetGame()) {
        app().playGameBGM();
    } else {
        app().playStoryBGM();
    }
}

// The picture and both buttons are children of rvwBg, so moving that one sprite shows or hides the
// whole panel.
void SetLayer::initRvw() {
    rvwBg = screenparts::addSprite(this, "bg_black.png", kParked, 100);
    rvwBg->setOpacity(60);
    auto* picture = screenparts::addSprite(rvwBg, "review.png", screenparts::visibleCentre(), 3);
    // The settings buttons lie beneath the panel, and this keeps taps on the picture from reaching
    // them. While the panel is parked its box is off the screen and claims nothing.
    screenparts::swallowTouchesInside(picture);
    screenparts::addButton(rvwBg, "review_btn2.png", "review_btn2.png", {420, 340}, 100,
                           [this] { reviewCallback2(this); });
    screenparts::addButton(rvwBg, "batsu_btn.png", "batsu_btn.png", {560, 800}, 100,
                           [this] { rvCloseCallback(this); });
}

void SetLayer::dispRvwFrm() {
    rvwBg->setPosition(320, 618);
}

void SetLayer::reviewCallback(engine::Node*) {
    dispRvwFrm();
}

void SetLayer::reviewCallback2(engine::Node*) {
    // Records the tap on the button, not a review written. It is flushed before the link opens, so
    // the record does not depend on the player coming back.
    store().setBool("review_done", true);
    store().flush();
    app().openURL(DeploymentSettings::kReviewLink);
    // The panel stays up for half a second after the link is opened. If the player closes it
    // sooner, this only parks it again.
    runAction(engine::Sequence::create(
        engine::DelayTime::create(0.5),
        engine::CallFunc::create([this] { rvwBg->setPosition(kParked); })));
}

void SetLayer::rvCloseCallback(engine::Node*) {
    rvwBg->setPosition(kParked);
}

void SetLayer::mailCallback(engine::Node*) {
    // Each tap builds a new page layer, which removes itself when closed, so no pointer to it is
    // kept.
    auto* page = make<WebViewLayer>();
    addChild(page, 99);
    page->dispToiawase();
}

void SetLayer::closeCallback(engine::Node*) {
    // The delegate is called without a check, so it must be set before the overlay can be closed.
    // It is told first because the removal may destroy this layer and the pointer with it.
    delegate->tellClsSet();
    removeFromParent(true);
}
