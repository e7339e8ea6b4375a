/*
 * Host input waits in a queue until dispatch replays it in arrival order. A Began is offered from
 * the top-most listening node down, and the listeners whose onBegan returns true are held in
 * claimed_, which gets the later phases until Ended or Cancelled. Removal only notes the node in
 * leaving_, so whatever reads the lists calls dropLeaving first. Callbacks may change the lists,
 * so deliveries walk copies.
 */
#include "engine/core/InputDispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "engine/scene/Node.h"

namespace engine {

namespace {
// Numbers every node of the tree in drawing order; a higher number is drawn later, on top.
void numberInDrawingOrder(Node* node, std::unordered_map<const Node*, int>& out, int& next) {
    auto kids = node->sortedChildren();
    size_t i = 0;
    // Relies on sortedChildren putting negative z first: childless kids at -1, 0 and 2 get 0, 2
    // and 3, and the node itself 1.
    for (; i < kids.size() && kids[i]->localZOrder() < 0; ++i)
        numberInDrawingOrder(kids[i], out, next);
    out[node] = next++;
    for (; i < kids.size(); ++i) numberInDrawingOrder(kids[i], out, next);
}
}  // namespace

void InputDispatcher::addTouchListener(Node* node, std::shared_ptr<TouchListener> l) {
    dropLeaving();  // a new node may stand where one that left did
    touchListeners_.push_back({node, std::move(l)});
    node->listening_ = true;
}

void InputDispatcher::addKeyListener(Node* node, std::shared_ptr<KeyListener> l) {
    dropLeaving();
    keyListeners_.push_back({node, std::move(l)});
    node->listening_ = true;
}

void InputDispatcher::removeListeners(Node* node) {
    // The flag is set when a listener is added, so a node without any, or removed twice, adds
    // nothing to leaving_.
    if (!node->listening_) return;
    node->listening_ = false;
    leaving_.push_back(node);
}

void InputDispatcher::dropLeaving() {
    if (leaving_.empty()) return;
    // Sorted once, so that each entry below costs a binary search.
    std::sort(leaving_.begin(), leaving_.end());
    auto left = [&](const auto& e) {
        return std::binary_search(leaving_.begin(), leaving_.end(), e.node);
    };
    touchListeners_.erase(std::remove_if(touchListeners_.begin(), touchListeners_.end(), left),
                          touchListeners_.end());
    claimed_.erase(std::remove_if(claimed_.begin(), claimed_.end(), left), claimed_.end());
    keyListeners_.erase(std::remove_if(keyListeners_.begin(), keyListeners_.end(), left),
                        keyListeners_.end());
    leaving_.clear();
}

void InputDispatcher::queueTouch(Phase phase, Vec2 location) {
    queue_.push_back({false, phase, location, Key::Other, false});
}

void InputDispatcher::queueKey(Key key, bool released) {
    queue_.push_back({true, Phase::Began, {}, key, released});
}

void InputDispatcher::dispatch(Node* scene) {
    while (!queue_.empty()) {
        Event e = queue_.front();
        // Popped before delivery: a callback may queue more input, which this same loop then
        // delivers.
        queue_.pop_front();
        if (e.isKey) {
            deliverKey(e);
        } else {
            deliverTouch(e, scene);
        }
    }
}

bool InputDispatcher::stillListening(const TouchEntry& e) {
    dropLeaving();
    // Order matters: the node is touched only once its listener is found in the list, since an
    // earlier callback may have removed it.
    return std::any_of(touchListeners_.begin(), touchListeners_.end(),
                       [&](const TouchEntry& t) { return t.listener == e.listener; }) &&
           e.node->isRunning();
}

void InputDispatcher::deliverTouch(const Event& e, Node* scene) {
    dropLeaving();
    if (e.phase == Phase::Began) {
        claimed_.clear();
        touchActive_ = true;
        touch_ = {e.location, e.location};
        if (!scene) return;
        std::unordered_map<const Node*, int> order;
        int next = 0;
        numberInDrawingOrder(scene, order, next);
        std::vector<std::pair<int, TouchEntry>> candidates;
        for (size_t i = 0; i < touchListeners_.size(); ++i) {
            const auto& t = touchListeners_[i];
            auto it = order.find(t.node);
            if (it == order.end() || !t.node->isRunning()) continue;
            candidates.push_back({it->second, t});
        }
        // Top-most first; listeners of one node in the order they were added.
        std::stable_sort(candidates.begin(), candidates.end(),
                         [](const auto& a, const auto& b) { return a.first > b.first; });
        // With ranks 5, 3 and 1, if 5 claims without swallowing and 3 claims and swallows, both
        // hold the touch and 1 never hears of it.
        for (const auto& [rank, t] : candidates) {
            if (!stillListening(t) || !t.listener->onBegan) continue;
            if (!t.listener->onBegan(touch_)) continue;
            claimed_.push_back(t);
            if (t.listener->swallow) break;
        }
        return;
    }
    // Phases that arrive with no Began before them, or after the touch has ended, are dropped.
    if (!touchActive_) return;
    touch_.location = e.location;
    // A copy, because stillListening can erase from claimed_ during the loop.
    auto holders = claimed_;
    for (const auto& t : holders) {
        if (!stillListening(t)) continue;
        const auto& l = *t.listener;
        if (e.phase == Phase::Moved && l.onMoved) l.onMoved(touch_);
        if (e.phase == Phase::Ended && l.onEnded) l.onEnded(touch_);
        if (e.phase == Phase::Cancelled && l.onCancelled) l.onCancelled(touch_);
    }
    if (e.phase == Phase::Ended || e.phase == Phase::Cancelled) {
        claimed_.clear();
        touchActive_ = false;
    }
}

void InputDispatcher::deliverKey(const Event& e) {
    dropLeaving();
    auto listeners = keyListeners_;
    for (const auto& k : listeners) {
        if (!k.node->isRunning()) continue;
        // Keys are not claimed: each listener whose node is running is called, in the order added.
        auto& fn = e.released ? k.listener->onReleased : k.listener->onPressed;
        if (fn) fn(e.key);
    }
}

void InputDispatcher::clear() {
    touchListeners_.clear();
    keyListeners_.clear();
    claimed_.clear();
    leaving_.clear();
    queue_.clear();
    // touch_ may keep its old value, as the next Began overwrites it before use.
    touchActive_ = false;
}

}  // namespace engine
