#include "engine/action/ActionManager.h"

#include "engine/scene/Node.h"

namespace engine {

Action* ActionManager::add(Node* target, ActionPtr action, uint64_t frame) {
    Action* raw = action.get();
    raw->start(target);
    Entry* head = target->actions_;
    Entry* e = pool_.make(Entry{target, std::move(action), frame, false, nullptr, head});
    try {
        entries_.push_back(e);
        byAction_.set(raw, e);
    } catch (...) {
        if (!entries_.empty() && entries_.back() == e) entries_.pop_back();
        pool_.destroy(e);
        throw;
    }
    if (head) head->prevOfNode = e;
    target->actions_ = e;
    return raw;
}

void ActionManager::end(Entry& e) {
    e.dead = true;
    ++dead_;
    if (e.prevOfNode) {
        e.prevOfNode->nextOfNode = e.nextOfNode;
    } else {
        e.target->actions_ = e.nextOfNode;
    }
    if (e.nextOfNode) e.nextOfNode->prevOfNode = e.prevOfNode;
    e.prevOfNode = e.nextOfNode = nullptr;
}

void ActionManager::remove(Action* action) {
    Entry* found = byAction_.find(action);
    if (!found || found->dead) return;
    Entry& e = *found;
    end(e);
    e.action->cancel();
    sweepIfHalfEnded();
}

void ActionManager::removeAll(Node* target) {
    Entry* e = target->actions_;
    if (!e) return;
    // Every one has ended before the first is cancelled.
    target->actions_ = nullptr;
    for (Entry* i = e; i; i = i->nextOfNode) {
        i->dead = true;
        ++dead_;
    }
    while (e) {
        Entry* next = e->nextOfNode;
        e->prevOfNode = e->nextOfNode = nullptr;
        e->action->cancel();
        e = next;
    }
    sweepIfHalfEnded();
}

void ActionManager::holdSweeps() {
    holding_ = true;
}

void ActionManager::releaseSweeps() {
    holding_ = false;
    if (dead_ > 0) sweep();
}

void ActionManager::sweepIfHalfEnded() {
    if (!updating_ && !holding_ && dead_ * 2 > entries_.size()) sweep();
}

int ActionManager::count(const Node* target) const {
    int n = 0;
    for (const Entry* e = target->actions_; e; e = e->nextOfNode) ++n;
    return n;
}

void ActionManager::update(int64_t dt, uint64_t frame) {
    updating_ = true;
    size_t n = entries_.size();  // actions started by callbacks wait for the next frame
    for (size_t i = 0; i < n; ++i) {
        Entry& e = *entries_[i];
        if (e.dead || e.addedFrame >= frame || !e.target->isRunning()) continue;
        if (e.action->step(dt) >= 0 && !e.dead) end(e);
    }
    updating_ = false;
    if (dead_ > 0) sweep();
}

void ActionManager::sweep() {
    // The index still holds the ended ones. When they are most of it, as when a scene has left,
    // emptying the table and adding the live ones again costs less than erasing each: one pass
    // in memory order instead of a scattered read per action.
    size_t live = entries_.size() - dead_;
    bool refill = dead_ >= live && dead_ * 8 >= byAction_.capacity();
    if (refill) byAction_.clear();
    size_t kept = 0;
    for (Entry* e : entries_) {
        if (e->dead) {
            if (!refill) byAction_.erase(e->action.get());
            pool_.destroy(e);
        } else {
            if (refill) byAction_.set(e->action.get(), e);
            entries_[kept++] = e;
        }
    }
    entries_.resize(kept);
    dead_ = 0;
}

void ActionManager::clear() {
    for (Entry* e : entries_) {
        if (!e->dead) e->target->actions_ = nullptr;
        pool_.destroy(e);
    }
    entries_.clear();
    byAction_.clear();
    dead_ = 0;
}

// At exit the nodes may be gone before the director: the actions go without touching them.
ActionManager::~ActionManager() {
    for (Entry* e : entries_) pool_.destroy(e);
}

}  // namespace engine
