// The steps the chapter stagings are made of.
#include <algorithm>

#include "engine/action/BezierTo.h"
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/FadeTo.h"
#include "engine/action/MoveBy.h"
#include "engine/action/MoveTo.h"
#include "engine/action/Sequence.h"
#include "game/app/AppController.h"
#include "game/app/GameAccess.h"
#include "game/sprites/AnmSprite.h"
#include "game/story/StoryLayer.h"

namespace {

constexpr int kWalkFrames = 2;
constexpr float kWalkFrameTime = 0.3f;

// Runs `action` on `node`, followed by `then` when one is given.
void runThen(engine::Node* node, engine::ActionPtr action, std::function<void()> then) {
    // An empty function tests false, so a step without a follow-up runs its bare action and no
    // sequence is built.
    if (then) {
        node->runAction(
            engine::Sequence::create(std::move(action), engine::CallFunc::create(std::move(then))));
    } else {
        node->runAction(std::move(action));
    }
}

// With anchorTop the node hangs from the middle of its top edge at (x, y); without it the anchor
// the node already has is left alone.
void applyPlace(engine::Node* node, float x, float y, const StagePlace& options) {
    node->setPosition(x, y);
    node->setScale(options.scale);
    if (options.anchorTop) node->setAnchorPoint({0.5f, 1.0f});
    node->setVisible(!options.hidden);
}

}  // namespace

AnmSprite* StoryLayer::placeChr(const std::string& picture, float x, float y, int z,
                                StagePlace options) {
    AnmSprite* sprite = make<AnmSprite>(picture);
    applyPlace(sprite, x, y, options);
    addChild(sprite, z);
    return sprite;
}

engine::Sprite* StoryLayer::placeItem(const std::string& picture, float x, float y, int z,
                                      StagePlace options) {
    engine::Sprite* sprite = make<engine::Sprite>(picture);
    applyPlace(sprite, x, y, options);
    addChild(sprite, z);
    return sprite;
}

// Opacity goes to 0 before the node is made visible, so a node placed with `hidden` never shows at
// full strength first.
void StoryLayer::fadeIn(engine::Node* node, double seconds, std::function<void()> then) {
    node->setOpacity(0);
    node->setVisible(true);
    runThen(node, engine::FadeIn::create(seconds), onStepPage(std::move(then)));
}

// Only the opacity is animated; the visible flag stays as it was, unlike in park().
void StoryLayer::fadeOut(engine::Node* node, double seconds, std::function<void()> then) {
    runThen(node, engine::FadeOut::create(seconds), onStepPage(std::move(then)));
}

void StoryLayer::moveTo(engine::Node* node, engine::Vec2 to, double seconds,
                        std::function<void()> then) {
    runThen(node, engine::MoveTo::create(seconds, to), onStepPage(std::move(then)));
}

void StoryLayer::moveBy(engine::Node* node, engine::Vec2 by, double seconds,
                        std::function<void()> then) {
    runThen(node, engine::MoveBy::create(seconds, by), onStepPage(std::move(then)));
}

// The end point comes first in this signature but last in BezierTo::create, so keep the order in
// mind when changing either call.
void StoryLayer::curveTo(engine::Node* node, engine::Vec2 end, engine::Vec2 control1,
                         engine::Vec2 control2, double seconds, std::function<void()> then) {
    runThen(node, engine::BezierTo::create(seconds, control1, control2, end),
            onStepPage(std::move(then)));
}

// The node stays a child of the layer and no action on it is stopped here. To use it again, give
// it a position and make it visible, for example through fadeIn().
void StoryLayer::park(engine::Node* node) {
    node->setVisible(false);
    node->setPosition(-999, -999);
}

void StoryLayer::walkTo(AnmSprite* walker, const std::string& prefix, engine::Vec2 to,
                        double seconds, std::function<void()> then) {
    // The walking frames start together with the move, and nothing here stops them when the move
    // ends; a standing picture afterwards is up to `then`.
    walker->startAnm(kWalkFrames, kWalkFrameTime, prefix);
    moveTo(walker, to, seconds, std::move(then));
}

void StoryLayer::walkBy(AnmSprite* walker, const std::string& prefix, engine::Vec2 by,
                        double seconds, std::function<void()> then) {
    walker->startAnm(kWalkFrames, kWalkFrameTime, prefix);
    moveBy(walker, by, seconds, std::move(then));
}

// The delay runs on the layer itself, so it depends on no picture. The page is noted when after()
// is called, not when the step fires.
void StoryLayer::after(double seconds, std::function<void()> step) {
    runAction(engine::Sequence::create(engine::DelayTime::create(seconds),
                                       engine::CallFunc::create(onStepPage(std::move(step)))));
}

// The set-up runs before page 1 is counted; its steps belong to page 1.
bool StoryLayer::stepPageShown() const {
    return stepPage == std::max(pageCount, 1);
}

// Ties a callback to the page whose step created it. If a callback made on page 2 fires while
// stepPage is 3, stepPage is 2 during fn() and 3 again afterwards, so steps that fn() starts are
// also tied to page 2. An empty function comes back empty, which runThen() relies on.
std::function<void()> StoryLayer::onStepPage(std::function<void()> fn) {
    if (!fn) return fn;
    return [this, page = stepPage, fn = std::move(fn)] {
        int outer = stepPage;
        stepPage = page;
        fn();
        stepPage = outer;
    };
}

// A late step of page 1 that fires when pageCount is 2 changes nothing, so it cannot hold the taps
// of the newer page.
void StoryLayer::holdTaps() {
    if (stepPageShown()) isAnm = true;
}

// The same test guards the release: the end of an old page's animation does not clear isAnm while
// a newer page is still animating.
void StoryLayer::AnmFinCallback() {
    if (stepPageShown()) isAnm = false;
}

void StoryLayer::rainOn() {
    app().playSeLoop("rain1.mp3");
    isRain = true;
}

void StoryLayer::rainOff() {
    app().stopRainSe();
    isRain = false;
}
