/*
 * Draws the found-item grid and its pop-up pictures, and steps between them by a few flags. The
 * constructor loads the found flags and builds the panels, web view and close button; dispClct or
 * dispClctGet then adds the grid. Taps on grid pictures arrive in telImgChgBtnTap, which looks at
 * isGetAllDisp, isKabegami and isDetail before the tag, so the same button does different things
 * in turn. isAnm holds off closing the layer while a picture zooms, and the callback ending each
 * zoom clears it.
 */
#include "game/screens/CollectionLayer.h"

#include <cstdio>
#include <memory>

#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/RotateBy.h"
#include "engine/action/ScaleTo.h"
#include "engine/action/Sequence.h"
#include "engine/core/Director.h"
#include "engine/core/TouchListener.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/WebView.h"
#include "game/app/AppController.h"
#include "game/app/DeploymentSettings.h"
#include "game/app/WebPanelRule.h"
#include "game/screens/ScreenParts.h"

namespace {

const char* const kAdPage = "/mofutama/amoad3a.html";

// Two digits here, three in buttonPicture: item 3 gives item_detail_03.png and item_003.png.
std::string detailPicture(int item) {
    char name[32];
    std::snprintf(name, sizeof name, "item_detail_%02d.png", item);
    return name;
}

std::string buttonPicture(int item, bool found) {
    if (!found) return "item_hatena.png";
    char name[32];
    std::snprintf(name, sizeof name, "item_%03d.png", item);
    return name;
}

engine::Menu* addCloseButton(engine::Node* parent, engine::Vec2 at, int z,
                             std::function<void()> onTap) {
    return screenparts::addButton(parent, "batsu_btn.png", "batsu_btn.png", at, z,
                                  std::move(onTap));
}

using screenparts::addSprite;

}  // namespace

CollectionLayer::CollectionLayer() {
    initLayer();
}

void CollectionLayer::initLayer() {
    auto& director = engine::Director::instance();
    engine::Size size = director.visibleSize();
    engine::Vec2 origin = director.visibleOrigin();
    engine::Vec2 centre{origin.x + size.width / 2, origin.y + size.height / 2};

    auto* backdrop = addSprite(this, "bg_black.png", centre, 1);
    backdrop->setOpacity(30);
    itemBox = addSprite(this, "item_box.png", {centre.x, centre.y - 20}, 1);
    itemBox->setName("itemBox");
    itemBox->setVisible(false);

    initPanels();
    isGetAllDisp = false;
    isKabegami = false;
    loadGetItem();

    // Claims every touch, so nothing reaches the play field beneath while the layer is open.
    auto swallowAll = std::make_shared<engine::TouchListener>();
    swallowAll->swallow = true;
    swallowAll->onBegan = [](const engine::Touch&) { return true; };
    addTouchListener(std::move(swallowAll));

    // At z 99 the button lies over the grid (2), the details (3) and the web view (10), but under
    // the panels (110 and 120). It stays hidden until the grid is up.
    closeMenu =
        addCloseButton(this, {590, size.height - 170 - 20}, 99, [this] { closeCallback(); });
    closeMenu->setName("closeMenu");
    closeMenu->setVisible(false);

    // Item 1's picture only fills the sprite for now; telImgChgBtnTap sets the tapped item's
    // texture before showing it.
    itemDetail = addSprite(this, detailPicture(1), {size.width / 2, size.height / 2 - 20}, 3);
    itemDetail->setName("itemDetail");
    itemDetail->setVisible(false);
    isDetail = false;

    initWebView();
}

// The three panels are full-screen pictures, so their children use screen points. Panels and
// details carry their member names, which the tree print shows.
void CollectionLayer::initPanels() {
    engine::Size size = engine::Director::instance().visibleSize();
    engine::Vec2 half{size.width / 2, size.height / 2};

    notAllBg = addSprite(this, "letter_background.png", half, 110);
    notAllBg->setName("notAllBg");
    notAllBg->setVisible(false);
    addSprite(notAllBg, "no_complete.png", half, 90);
    addCloseButton(notAllBg, {580, 1000}, 99, [this] { naCloseCallback(); });

    getAllBg = addSprite(this, "letter_background.png", half, 110);
    getAllBg->setName("getAllBg");
    getAllBg->setVisible(false);
    addSprite(getAllBg, "complete.png", {half.x, half.y + 50}, 70);
    addSprite(getAllBg, "present_box_big.png", {280, 560}, 90);
    addSprite(getAllBg, "tap_msg.png", {310, 350}, 90);
    auto* light = addSprite(getAllBg, "light.png", {320, 560}, 80);
    light->runAction(engine::RepeatForever::create(engine::RotateBy::create(2.0, 360)));

    // One step above the other two panels, at 120 against 110.
    kabegamiBg = addSprite(this, "letter_background.png", half, 120);
    kabegamiBg->setName("kabegamiBg");
    kabegamiBg->setVisible(false);
    addSprite(kabegamiBg, "ending_back.png", half, 70);
    addSprite(kabegamiBg, "pic1.png", {half.x, half.y - 30}, 70);
}

void CollectionLayer::initWebView() {
    WebPanelRule rule(DeploymentSettings::kWebHost, {"/mofutama/amoad3.html", kAdPage});
    webView = make<engine::WebView>();
    webView->setContentSize({386, 251});
    webView->setPosition(193, 1011);
    webView->setScalesPageToFit(false);
    webView->setVisible(true);
    addChild(webView, 10);
    // Applied before loadURL, so the rule is in place for the first page too.
    rule.guard(webView);
    webView->setDidFinishLoading([this](const std::string&) { webView->setVisible(true); });
    webView->loadURL(rule.pageURL(kAdPage));
}

// Reads the flags from the store and derives isGetAll from them: a single missing item makes it
// false, so eight of nine is not complete.
void CollectionLayer::loadGetItem() {
    getItem = FoundItemList::load();
    isGetAll = true;
    for (bool found : getItem) isGetAll = isGetAll && found;
}

// The grid is laid out on design points, without the visible origin.
void CollectionLayer::dispItems() {
    engine::Size size = engine::Director::instance().visibleSize();
    const float x0 = 145, dx = 170, dy = 165;
    const float y0 = float(int(size.height - 406 - 20));
    auto addButton = [this](const std::string& picture, engine::Vec2 at, int tag) {
        auto* button = make<ImgChgBtnSprite>(picture);
        button->setPosition(at);
        button->setTag(tag);
        button->setDelegate(this);
        addChild(button, 2);
    };
    for (int n = 1; n <= FoundItemList::kItems; ++n) {
        // Items count from 1, the flags from 0. Item 5 gives c = 1, r = 1, so it sits at x = 145 +
        // 170 = 315, one row (165) below y0, and reads getItem[4].
        int c = (n - 1) % 3, r = (n - 1) / 3;
        addButton(buttonPicture(n, getItem[n - 1]), {x0 + c * dx, y0 - r * dy}, n);
    }
    // Third column, fourth row: x = 485, y = y0 - 495.
    addButton("presentobox.png", {x0 + 2 * dx, y0 - 3 * dy}, kPresentBoxTag);
}

void CollectionLayer::dispClct() {
    itemBox->setVisible(true);
    isAnm = false;
    dispItems();
    closeMenu->setVisible(true);
}

// Needs getgGetNum() to hold the new item's number. No grid button exists until Anm1Callback runs
// 2.3 s later (0.3 s zoom, 2 s hold), so no picture can be tapped meanwhile.
void CollectionLayer::dispClctGet() {
    engine::Size size = engine::Director::instance().visibleSize();
    int n = AppController::current()->getgGetNum();
    // Read again, so that the grid and isGetAll take in the item just saved.
    loadGetItem();
    isAnm = true;
    getDetail = addSprite(this, detailPicture(n), {size.width / 2, size.height / 2 - 20}, 3);
    getDetail->setName("getDetail");
    getDetail->setScale(0.1f);
    getDetail->runAction(
        engine::Sequence::create(engine::ScaleTo::create(0.3, 1.0f), engine::DelayTime::create(2.0),
                                 engine::CallFunc::create([this] { Anm1Callback(); })));
}

void CollectionLayer::Anm1Callback() {
    itemBox->setVisible(true);
    isAnm = false;
    dispItems();
    // Hidden but not removed, so the pointer stays usable for Anm2Callback.
    getDetail->setVisible(false);
    closeMenu->setVisible(true);
    if (isGetAll) {
        getAllBg->setVisible(true);
        // The next tap on any grid picture now leads on to the wallpaper, whatever its tag.
        isGetAllDisp = true;
    }
}

// The order of the tests matters: an open panel or detail uses up the tap before the tag counts.
// After a completed set, the first tap swaps the complete panel for the wallpaper, the second
// hides the wallpaper, and the third acts on the picture tapped.
void CollectionLayer::telImgChgBtnTap(int tag) {
    if (isGetAllDisp) {
        isKabegami = true;
        isGetAllDisp = false;
        kabegamiBg->setVisible(true);
        getAllBg->setVisible(false);
    } else if (isKabegami) {
        isKabegami = false;
        kabegamiBg->setVisible(false);
    } else if (isDetail) {
        // An open detail is left only through the close button.
        return;
    } else if (tag == kPresentBoxTag) {
        if (isGetAll) {
            isKabegami = true;
            kabegamiBg->setVisible(true);
        } else {
            dispNotAll();
        }
    } else if (getItem[tag - 1]) {
        itemDetail->setTexture(detailPicture(tag));
        itemDetail->setScale(0.1f);
        itemDetail->setVisible(true);
        itemDetail->runAction(
            engine::Sequence::create(engine::ScaleTo::create(0.3, 1.0f),
                                     engine::CallFunc::create([this] { Anm2Callback(); })));
        isDetail = true;
        isAnm = true;
    }
}

void CollectionLayer::Anm2Callback() {
    isAnm = false;
    // Null when the layer was opened with dispClct, which makes no such sprite.
    if (getDetail) getDetail->setVisible(false);
    closeMenu->setVisible(true);
}

void CollectionLayer::dispNotAll() {
    notAllBg->setVisible(true);
}

void CollectionLayer::naCloseCallback() {
    notAllBg->setVisible(false);
}

// With a detail open, a press puts away only the detail; the next one closes the layer. isAnm is
// left to Anm2Callback, so a detail dismissed in mid-zoom still keeps the layer open until the
// zoom has ended.
void CollectionLayer::closeCallback() {
    if (isDetail) {
        itemDetail->setVisible(false);
        isDetail = false;
    } else if (!isAnm) {
        AppController::current()->dispGameAd();
        // The opener is told while the layer is still attached. Removal comes last because it may
        // destroy this object, so nothing after it may touch a member.
        if (delegate) delegate->tellClsCrct();
        removeFromParent(true);
    }
}
