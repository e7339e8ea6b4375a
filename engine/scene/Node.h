#pragma once
// Node: the element of the scene graph.
//
// Ownership: nodes are reference counted. Node::make<T>(…) returns a node nobody owns yet;
// adding it to a parent keeps it alive, and an unowned node is deleted at the end of the frame.
// A node whose last owner lets go is also deleted at the end of the frame, never in the middle
// of a callback, so a node may remove itself from inside its own touch or action callback.
//
// Drawing order: children by local z-order, then by insertion order; children with a negative
// z-order are drawn before (below) their parent, the others after it.
//
// Opacity (0..255) is not passed on to children unless setCascadeOpacity(true).
// Actions and timers of a node run only while it is in the running scene; removal "with
// cleanup" stops those of the node and of its whole subtree for good.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/action/ActionManager.h"
#include "engine/core/DrawList.h"
#include "engine/core/Geometry.h"
#include "engine/core/Scheduler.h"
#include "engine/core/SmallObjectAllocator.h"

namespace engine {

class Action;
struct TouchListener;
struct KeyListener;

class Node {
public:
    // The one way to make a node: a T built from `args`, owned by nobody yet (adding it to a
    // parent keeps it, else it goes at the end of the frame). Node classes keep their
    // constructors protected, so that no node is made on the stack or without the pool; the
    // final class below only opens them to this function.
    template <class T, class... Args>
    static T* make(Args&&... args) {
        struct Made final : T {
            explicit Made(Args&&... a) : T(std::forward<Args>(a)...) {}
        };
        T* node = new Made(std::forward<Args>(args)...);
        node->autorelease();
        return node;
    }
    virtual ~Node();
    // Nodes of every class are made in the small-object allocator (engine/core).
    static void* operator new(size_t bytes) { return SmallObjectAllocator::allocate(bytes); }
    static void operator delete(void* p, size_t bytes) {
        SmallObjectAllocator::deallocate(p, bytes);
    }
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // --- reference counting ---
    void retain() { ++refs_; }
    void release();
    int referenceCount() const { return refs_; }

    // --- hierarchy ---
    void addChild(Node* child, int localZ = 0);
    void addChild(Node* child, int localZ, int tag);
    void removeFromParent(bool cleanup = true);
    void removeChild(Node* child, bool cleanup = true);
    void removeAllChildren(bool cleanup = true);
    Node* parent() const { return parent_; }
    // In insertion order; drawing order is sortedChildren(), which is sorted again only after a
    // child was added or removed or given another z-order.
    const std::vector<Node*>& children() const { return children_; }
    const std::vector<Node*>& sortedChildren() const;
    Node* childByTag(int tag) const;
    Node* childByName(const std::string& name) const;

    // --- properties ---
    void setPosition(Vec2 p) { position_ = p; }
    void setPosition(float x, float y) { position_ = {x, y}; }
    Vec2 position() const { return position_; }
    void setAnchorPoint(Vec2 a) { anchor_ = a; }
    Vec2 anchorPoint() const { return anchor_; }
    virtual void setContentSize(Size s) { contentSize_ = s; }
    Size contentSize() const { return contentSize_; }
    void setScale(float s) { scaleX_ = scaleY_ = s; }
    void setScale(float sx, float sy) {
        scaleX_ = sx;
        scaleY_ = sy;
    }
    void setScaleX(float s) { scaleX_ = s; }
    void setScaleY(float s) { scaleY_ = s; }
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    // Degrees, clockwise.
    void setRotation(float degrees) { rotation_ = degrees; }
    float rotation() const { return rotation_; }
    void setOpacity(uint8_t o) { opacity_ = o; }
    uint8_t opacity() const { return opacity_; }
    void setCascadeOpacity(bool on) { cascadeOpacity_ = on; }
    bool cascadeOpacity() const { return cascadeOpacity_; }
    void setColor(Color c) { color_ = c; }
    Color color() const { return color_; }
    void setVisible(bool v) { visible_ = v; }
    bool isVisible() const { return visible_; }
    // Visible, and every ancestor visible too.
    bool isVisibleOnScreen() const;
    void setLocalZOrder(int z);
    int localZOrder() const { return z_; }
    void setTag(int tag) { tag_ = tag; }
    int tag() const { return tag_; }
    static constexpr int kNoTag = -1;
    void setName(const std::string& n);
    const std::string& name() const;

    // --- geometry ---
    Transform nodeToParentTransform() const;
    Transform nodeToWorldTransform() const;
    Vec2 convertToNodeSpace(Vec2 world) const;
    Vec2 convertToWorldSpace(Vec2 local) const;
    // The content rectangle after position, anchor and scale, in the parent's space.
    Rect boundingBox() const;
    // The content rectangle in world (design screen) space, as an axis-aligned box.
    Rect worldBoundingBox() const;

    // --- actions (engine/action) ---
    // The node takes ownership; the returned pointer identifies the action while it runs.
    Action* runAction(std::unique_ptr<Action> action);
    void stopAction(Action* action);
    void stopAllActions();
    int numberOfRunningActions() const;

    // --- timers ---
    // Calls fn every `interval` seconds (0 = every frame) with the elapsed seconds. Scheduling a
    // key that exists replaces its interval and callback and keeps its elapsed time.
    void schedule(const std::string& key, float interval, std::function<void(float)> fn);
    void unschedule(const std::string& key);
    void unscheduleAll();
    bool isScheduled(const std::string& key) const;

    // --- input ---
    // Touch listeners are asked top-most node first (drawing order reversed).
    void addTouchListener(std::shared_ptr<TouchListener> listener);
    void addKeyListener(std::shared_ptr<KeyListener> listener);
    void removeAllListeners();

    // --- lifecycle ---
    // In the running scene.
    bool isRunning() const { return running_; }
    virtual void onEnter();
    virtual void onExit();
    // Stops actions, timers and listeners of this node and its subtree.
    void cleanup();

    // --- drawing and description ---
    // Appends this node's own quads (not its children's). `world` maps content to design space.
    virtual void draw(DrawList& out, const Transform& world, uint8_t opacity) const {}
    // The class name shown by the script runner's tree print.
    virtual std::string className() const { return "Node"; }
    // Extra attributes for the tree print, such as pic="…" or text="…".
    virtual std::string describe() const { return {}; }

    // Puts a fresh node in the pool of unowned nodes; make() calls it once, after construction.
    void autorelease();
    // Deletes every node nobody owns; the director calls it when a frame ends.
    static void drainPool();

protected:
    Node();

private:
    friend class Scheduler;
    friend class ActionManager;
    friend class InputDispatcher;

    // What changing and tearing down a scene touch on every node comes first, in the node's
    // first cache line.
    int refs_ = 0;
    bool running_ = false;
    bool pooled_ = false;
    // Set by the input dispatcher once a listener was added: most nodes never have one, and
    // those leave without a search of the listener lists.
    bool listening_ = false;
    mutable bool sortedValid_ = false;
    // The first of this node's live timers and actions, kept by the scheduler and the action
    // manager: finding a node's own needs no lookup.
    Scheduler::Timer* timers_ = nullptr;
    ActionManager::Entry* actions_ = nullptr;
    std::vector<Node*> children_;
    // What only some nodes have, apart, so that a node that dies is read in one cache line: a
    // name, and two or more children in drawing order.
    struct Extras {
        std::vector<Node*> sorted;  // children_ in drawing order, when sortedValid_
        std::string name;
    };
    mutable std::unique_ptr<Extras> extras_;
    Node* parent_ = nullptr;
    Vec2 position_;
    Vec2 anchor_{0.5f, 0.5f};
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1, rotation_ = 0;
    int z_ = 0;
    int tag_ = kNoTag;
    Color color_;
    uint8_t opacity_ = 255;
    bool cascadeOpacity_ = false;
    bool visible_ = true;
};

}  // namespace engine
