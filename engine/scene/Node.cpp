#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/action/Action.h"
#include "engine/core/Director.h"

namespace engine {

namespace {
// Nodes that nobody owns: fresh from make(), or released by their last owner.
std::vector<Node*>& pool() {
    static std::vector<Node*> p;
    return p;
}
// Destructors under way, each deleting its children.
int g_deletingDepth = 0;
constexpr int kMaxDeletingDepth = 64;
}  // namespace

Node::Node() = default;

Node::~Node() {
    auto& d = Director::instance();
    d.actions().removeAll(this);
    d.scheduler().unscheduleAll(this);
    d.input().removeListeners(this);
    // A child nobody else owns goes now, while it is at hand, instead of in another pass over
    // the pool: a scene of thousands of nodes is read once less as it dies. One the pool holds
    // already is left to the pool, and so are children below a depth that could use up the
    // stack.
    ++g_deletingDepth;
    for (Node* c : children_) {
        if (--c->refs_ <= 0 && !c->pooled_ && g_deletingDepth < kMaxDeletingDepth) {
            delete c;
            continue;
        }
        c->parent_ = nullptr;
        if (c->refs_ <= 0) {
            c->refs_ = 0;
            c->autorelease();
        }
    }
    --g_deletingDepth;
}

void Node::autorelease() {
    if (!pooled_) {
        pooled_ = true;
        pool().push_back(this);
    }
}

void Node::release() {
    if (--refs_ <= 0) {
        refs_ = 0;
        autorelease();
    }
}

void Node::drainPool() {
    auto& p = pool();
    // The two lists trade their storage instead of growing afresh for every batch: a scene of
    // thousands of nodes is thousands of entries.
    static std::vector<Node*> batch;
    while (!p.empty()) {
        batch.clear();
        batch.swap(p);
        for (Node* n : batch) {
            n->pooled_ = false;
            if (n->refs_ == 0) delete n;  // may put its children in the pool
        }
    }
}

void Node::addChild(Node* child, int localZ) {
    addChild(child, localZ, child->tag_);
}

void Node::addChild(Node* child, int localZ, int tag) {
    if (!child || child->parent_) return;
    child->retain();
    child->parent_ = this;
    child->z_ = localZ;
    child->tag_ = tag;
    children_.push_back(child);
    sortedValid_ = false;
    if (running_) child->onEnter();
}

void Node::removeChild(Node* child, bool cleanup) {
    // From the back: removeAllChildren takes the last child first.
    auto it = std::find(children_.rbegin(), children_.rend(), child);
    if (it == children_.rend()) return;
    if (child->running_) child->onExit();
    if (cleanup) child->cleanup();
    children_.erase(std::next(it).base());
    sortedValid_ = false;
    child->parent_ = nullptr;
    child->release();
}

void Node::removeFromParent(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeAllChildren(bool cleanup) {
    while (!children_.empty()) removeChild(children_.back(), cleanup);
}

const std::vector<Node*>& Node::sortedChildren() const {
    if (children_.size() < 2) return children_;
    if (!extras_) extras_ = std::make_unique<Extras>();
    auto& sorted = extras_->sorted;
    if (!sortedValid_) {
        // children_ is in insertion order, which a stable sort keeps among equal z-orders.
        sorted = children_;
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const Node* a, const Node* b) { return a->z_ < b->z_; });
        sortedValid_ = true;
    }
    return sorted;
}

void Node::setName(const std::string& n) {
    if (!extras_) {
        if (n.empty()) return;
        extras_ = std::make_unique<Extras>();
    }
    extras_->name = n;
}

const std::string& Node::name() const {
    static const std::string none;
    return extras_ ? extras_->name : none;
}

Node* Node::childByTag(int tag) const {
    for (Node* c : children_) {
        if (c->tag_ == tag) return c;
    }
    return nullptr;
}

Node* Node::childByName(const std::string& name) const {
    for (Node* c : children_) {
        if (c->name() == name) return c;
    }
    return nullptr;
}

void Node::setLocalZOrder(int z) {
    if (z == z_) return;
    z_ = z;
    if (parent_) parent_->sortedValid_ = false;
}

bool Node::isVisibleOnScreen() const {
    for (const Node* n = this; n; n = n->parent_) {
        if (!n->visible_) return false;
    }
    return true;
}

Transform Node::nodeToParentTransform() const {
    float rad = -rotation_ * float(M_PI) / 180.0f;  // clockwise on a y-up screen
    float cs = std::cos(rad), sn = std::sin(rad);
    float ax = anchor_.x * contentSize_.width, ay = anchor_.y * contentSize_.height;
    Transform t;
    t.a = cs * scaleX_;
    t.b = sn * scaleX_;
    t.c = -sn * scaleY_;
    t.d = cs * scaleY_;
    t.tx = position_.x - (t.a * ax + t.c * ay);
    t.ty = position_.y - (t.b * ax + t.d * ay);
    return t;
}

Transform Node::nodeToWorldTransform() const {
    Transform t = nodeToParentTransform();
    for (const Node* p = parent_; p; p = p->parent_) t = p->nodeToParentTransform() * t;
    return t;
}

Vec2 Node::convertToNodeSpace(Vec2 world) const {
    return nodeToWorldTransform().inverse().apply(world);
}

Vec2 Node::convertToWorldSpace(Vec2 local) const {
    return nodeToWorldTransform().apply(local);
}

namespace {
Rect boxOf(const Transform& t, Size s) {
    Vec2 p[4] = {t.apply({0, 0}), t.apply({s.width, 0}), t.apply({s.width, s.height}),
                 t.apply({0, s.height})};
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (auto& q : p) {
        x0 = std::min(x0, q.x);
        x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
    }
    return {{x0, y0}, {x1 - x0, y1 - y0}};
}
}  // namespace

Rect Node::boundingBox() const {
    return boxOf(nodeToParentTransform(), contentSize_);
}

Rect Node::worldBoundingBox() const {
    return boxOf(nodeToWorldTransform(), contentSize_);
}

Action* Node::runAction(std::unique_ptr<Action> action) {
    auto& d = Director::instance();
    return d.actions().add(this, std::move(action), d.frameNumber());
}

void Node::stopAction(Action* action) {
    Director::instance().actions().remove(action);
}

void Node::stopAllActions() {
    Director::instance().actions().removeAll(this);
}

int Node::numberOfRunningActions() const {
    return Director::instance().actions().count(this);
}

void Node::schedule(const std::string& key, float interval, std::function<void(float)> fn) {
    auto& d = Director::instance();
    d.scheduler().schedule(this, key, toMicros(interval), std::move(fn), d.frameNumber());
}

void Node::unschedule(const std::string& key) {
    Director::instance().scheduler().unschedule(this, key);
}

void Node::unscheduleAll() {
    Director::instance().scheduler().unscheduleAll(this);
}

bool Node::isScheduled(const std::string& key) const {
    return Director::instance().scheduler().isScheduled(this, key);
}

void Node::addTouchListener(std::shared_ptr<TouchListener> l) {
    Director::instance().input().addTouchListener(this, std::move(l));
}

void Node::addKeyListener(std::shared_ptr<KeyListener> l) {
    Director::instance().input().addKeyListener(this, std::move(l));
}

void Node::removeAllListeners() {
    Director::instance().input().removeListeners(this);
}

void Node::onEnter() {
    running_ = true;
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->onEnter();
}

void Node::onExit() {
    running_ = false;
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->onExit();
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAll();
    removeAllListeners();
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->cleanup();
}

}  // namespace engine
