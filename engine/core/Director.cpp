/*
 * Runs the game in fixed steps: each one advances time by interval_, then handles input, timers
 * and actions, and only afterwards brings in a scene queued by replaceScene. The running tree is
 * then flattened into a draw list, which reaches the renderer only when it differs from the last
 * one drawn. The node pool is drained at the end of the step.
 */
#include "engine/core/Director.h"

#include "engine/action/Action.h"
#include "engine/core/Application.h"
#include "engine/scene/Scene.h"
#include "engine/services/Files.h"
#include "engine/services/Renderer.h"

namespace engine {

Director& Director::instance() {
    static Director d;
    return d;
}

// Scales a pixel to design points and flips y: with a 320 x 568 frame and a 640 x 1136 design,
// (160, 142) becomes (320, 852). An empty frame would divide by zero, so the pixel comes back
// unchanged.
Vec2 Director::frameToDesign(Vec2 pixel) const {
    Size f = frameSize();
    if (f.width <= 0 || f.height <= 0) return pixel;
    return {pixel.x * designSize_.width / f.width,
            (f.height - pixel.y) * designSize_.height / f.height};
}

void Director::setFrameInterval(double seconds) {
    int64_t m = toMicros(seconds);
    if (m > 0) interval_ = m;
}

Application* Director::application() const {
    return Application::current();
}

Language Director::language() const {
    return services_.files ? services_.files->language() : Language::Japanese;
}

bool Director::replaceScene(Scene* scene) {
    // While a scene waits, another one is refused; asking again for the waiting one succeeds
    // without a second retain.
    if (!scene || next_) return scene && scene == next_;
    scene->retain();
    next_ = scene;
    return true;
}

void Director::applySceneChange() {
    Scene* old = running_;
    // The reference taken by replaceScene passes to running_. next_ is cleared before the old
    // scene exits, so a replacement asked for in onExit waits for the next step.
    running_ = next_;
    next_ = nullptr;
    if (old) {
        // Every timer and action of the old scene ends here: they are dropped in one pass.
        scheduler_.holdSweeps();
        actions_.holdSweeps();
        if (old->isRunning()) old->onExit();
        old->cleanup();
        old->release();
        actions_.releaseSweeps();
        scheduler_.releaseSweeps();
    }
    running_->onEnter();
}

bool Director::step() {
    if (!looping_) return false;
    ++frame_;
    time_ += interval_;
    input_.dispatch(running_);
    scheduler_.update(interval_, frame_);
    actions_.update(interval_, frame_);
    if (next_) applySceneChange();
    if (services_.renderer) {
        drawFrame(*services_.renderer);
    } else {
        drawnBy_ = nullptr;
    }
    Node::drainPool();
    return true;
}

void Director::drawFrame(Renderer& renderer) {
    building_.clear();
    buildDrawList(building_);
    // A new renderer has drawn nothing yet, so it gets the list even when that is unchanged.
    if (building_ == drawn_ && drawnBy_ == &renderer) return;
    // Swapping keeps both lists' storage for reuse by later frames.
    std::swap(building_, drawn_);
    drawnBy_ = &renderer;
    renderer.render(drawn_);
}

namespace {
void visit(const Node* node, const Transform& parentWorld, uint8_t inherited, DrawList& out) {
    if (!node->isVisible()) return;
    Transform world = parentWorld * node->nodeToParentTransform();
    // Opacities multiply as fractions of 255: 128 under 128 gives 64.
    auto shown = uint8_t(unsigned(node->opacity()) * inherited / 255);
    uint8_t forChildren = node->cascadeOpacity() ? shown : 255;
    const auto& kids = node->sortedChildren();
    size_t i = 0;
    // Children with negative z go behind their parent, the rest in front; this relies on
    // sortedChildren being in ascending z order.
    for (; i < kids.size() && kids[i]->localZOrder() < 0; ++i)
        visit(kids[i], world, forChildren, out);
    node->draw(out, world, shown);
    for (; i < kids.size(); ++i) visit(kids[i], world, forChildren, out);
}
}  // namespace

void Director::buildDrawList(DrawList& out) const {
    if (running_) visit(running_, Transform{}, 255, out);
}

void Director::reset() {
    // A waiting scene was never entered, so it is only released, without onExit or cleanup.
    if (next_) {
        next_->release();
        next_ = nullptr;
    }
    if (running_) {
        if (running_->isRunning()) running_->onExit();
        running_->cleanup();
        running_->release();
        running_ = nullptr;
    }
    Node::drainPool();
    building_.clear();
    drawn_.clear();
    drawnBy_ = nullptr;
    scheduler_.clear();
    actions_.clear();
    input_.clear();
    view_.reset();
    designSize_ = {640, 1136};
    interval_ = 10000;
    looping_ = true;
    frame_ = 0;
    time_ = 0;
    random_ = Random();
}

}  // namespace engine
