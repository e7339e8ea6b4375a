/*
 * Puts pictures, tap targets, touch guards and a web panel on a parent node, so a side screen only
 * gives files, points and callbacks. Both kinds of tap target go through addItem and differ in how
 * they look while held. The functions keep no state of their own; the pointers they return are for
 * callers that want to move or change the node later.
 */
#include "game/screens/ScreenParts.h"

#include <memory>

#include "engine/core/Director.h"
#include "engine/core/TouchListener.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/WebView.h"
#include "game/app/AppController.h"
#include "game/app/DeploymentSettings.h"
#include "game/app/GameAccess.h"
#include "game/app/WebPanelRule.h"
#include "game/play/GameLayer.h"
#include "game/sprites/BoxTap.h"

namespace screenparts {

// With origin (0, 100) and size 640 × 936 this gives (320, 568).
engine::Vec2 visibleCentre() {
    auto& d = engine::Director::instance();
    return d.visibleOrigin() + engine::Vec2{d.visibleSize().width / 2, d.visibleSize().height / 2};
}

engine::Sprite* addSprite(engine::Node* parent, const std::string& file, engine::Vec2 at, int z) {
    auto* s = engine::Node::make<engine::Sprite>(file);
    s->setPosition(at);
    parent->addChild(s, z);
    return s;
}

namespace {
engine::Menu* addItem(engine::Node* parent, const std::string& normal, const std::string& pressed,
                      engine::Vec2 at, int z, std::function<void()> onTap, float scale,
                      float heldScale) {
    // The sender is dropped and `cb` is called without a check, so `onTap` must not be empty:
    // calling an empty std::function throws.
    auto* item = engine::Node::make<engine::MenuItemImage>(
        normal, pressed, [cb = std::move(onTap)](engine::Node*) { cb(); });
    item->setPosition(at);
    item->setScale(scale);
    item->setHeldScale(heldScale);
    auto* menu = engine::Node::make<engine::Menu>(std::vector{item});
    menu->setPosition(0, 0);
    parent->addChild(menu, z);
    return menu;
}
}  // namespace

engine::Menu* addButton(engine::Node* parent, const std::string& normal, const std::string& pressed,
                        engine::Vec2 at, int z, std::function<void()> onTap, float scale) {
    return addItem(parent, normal, pressed, at, z, std::move(onTap), scale, kHeldScale);
}

engine::Menu* addBackdrop(engine::Node* parent, const std::string& picture, engine::Vec2 at, int z,
                          std::function<void()> onTap) {
    // One picture for both states and a held scale of 1 leave nothing to change during a press.
    return addItem(parent, picture, picture, at, z, std::move(onTap), 1, 1);
}

void swallowTouches(engine::Node* layer, std::function<void(const engine::Touch&)> onEnded) {
    auto touch = std::make_shared<engine::TouchListener>();
    touch->swallow = true;
    touch->onBegan = [](const engine::Touch&) { return true; };
    if (onEnded) touch->onEnded = std::move(onEnded);
    layer->addTouchListener(touch);
}

void swallowTouchesInside(engine::Node* panel) {
    auto touch = std::make_shared<engine::TouchListener>();
    touch->swallow = true;
    // The listener dies with its node, so the plain pointer never outlives it.
    touch->onBegan = [panel](const engine::Touch& t) {
        // The box is read afresh at each touch, so the guarded area follows the panel when it
        // moves.
        return panel->worldBoundingBox().contains(t.location);
    };
    panel->addTouchListener(touch);
}

engine::WebView* addAdPanel(engine::Node* parent, int page) {
    // Page 4 loads amoad4a.html and also allows amoad4.html.
    std::string loaded = "/mofutama/amoad" + std::to_string(page) + "a.html";
    std::string sibling = "/mofutama/amoad" + std::to_string(page) + ".html";
    WebPanelRule rule(DeploymentSettings::kWebHost, {sibling, loaded});

    auto* panel = engine::Node::make<engine::WebView>();
    panel->setContentSize({386, 251});
    panel->setPosition(193, 1011);
    panel->setVisible(true);
    parent->addChild(panel, 10);
    // Set before loadURL, so that the rule already covers the first page.
    rule.guard(panel);
    panel->setDidFinishLoading([panel](const std::string&) { panel->setVisible(true); });
    panel->loadURL(rule.pageURL(loaded));
    return panel;
}

// Each call builds a new play scene, and nothing here stops a second one. Screens whose taps can
// arrive twice check isLeaving() first.
void backToPlay() {
    app().dispGameAd();
    engine::Director::instance().replaceScene(GameLayer::createScene());
}

}  // namespace screenparts
