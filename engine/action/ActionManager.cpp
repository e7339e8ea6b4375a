#include "engine/action/ActionManager.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {

Action* ActionManager::add(Node* target, ActionPtr action, uint64_t frame) {
    Action* raw = action.get();
    raw->start(target);
    entries_.push_back({target, std::move(action), frame, false});
    // The action now lives in entries_, not in the moved-from parameter.
    // cppcheck-suppress returnDanglingLifetime
    return raw;
}

void ActionManager::remove(Action* action) {
    for (auto& e : entries_) {
        if (e.action.get() == action && !e.dead) {
            e.dead = true;
            e.action->cancel();
        }
    }
    if (!updating_) sweep();
}

void ActionManager::removeAll(Node* target) {
    for (auto& e : entries_) {
        if (e.target == target && !e.dead) {
            e.dead = true;
            e.action->cancel();
        }
    }
    if (!updating_) sweep();
}

int ActionManager::count(const Node* target) const {
    return int(std::count_if(entries_.begin(), entries_.end(),
                             [&](const Entry& e) { return e.target == target && !e.dead; }));
}

void ActionManager::update(int64_t dt, uint64_t frame) {
    updating_ = true;
    size_t n = entries_.size();  // actions started by callbacks wait for the next frame
    for (size_t i = 0; i < n; ++i) {
        if (entries_[i].dead || entries_[i].addedFrame >= frame) continue;
        if (!entries_[i].target->isRunning()) continue;
        Action* a = entries_[i].action.get();
        if (a->step(dt) >= 0) entries_[i].dead = true;
    }
    updating_ = false;
    sweep();
}

void ActionManager::sweep() {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [](const Entry& e) { return e.dead; }),
                   entries_.end());
}

void ActionManager::clear() { entries_.clear(); }

}  // namespace engine
