#include "engine/action/ActionManager.h"

#include "engine/scene/Node.h"

namespace engine {

Action* ActionManager::add(Node* target, ActionPtr action, uint64_t frame) {
    Action* raw = action.get();
    raw->start(target);
    Entry* head = target->actions_;
    Entry* e = pool_.make(
        Entry{target, std::move(action), frame, false, nullptr, head, entries_.size()});
    try {
        entries_.push_back(e);
    } catch (...) {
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

void ActionManager::destroyIfHeld(Entry& e) {
    if (!holding_ || updating_) return;
    if (e.slot < indexed_) byAction_.erase(e.action.get());
    entries_[e.slot] = nullptr;
    pool_.destroy(&e);
}

void ActionManager::remove(Action* action) {
    for (; indexed_ < entries_.size(); ++indexed_) {
        if (Entry* e = entries_[indexed_]) byAction_.set(e->action.get(), e);
    }
    Entry* found = byAction_.find(action);
    if (!found || found->dead) return;
    Entry& e = *found;
    e.action->cancel();
    end(e);
    destroyIfHeld(e);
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
    // Cancelling stops an action that is in the middle of its step, which only happens while
    // the actions run: outside that pass an ended action is never stepped again and needs none.
    while (e) {
        Entry* next = e->nextOfNode;
        e->prevOfNode = e->nextOfNode = nullptr;
        if (updating_) e->action->cancel();
        destroyIfHeld(*e);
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
    // When the ended are most of the index, as when a scene has left, emptying it costs less
    // than erasing each (a scattered read per action), and it fills again when next needed.
    size_t live = entries_.size() - dead_;
    if (indexed_ > 0 && dead_ >= live && dead_ * 8 >= byAction_.capacity()) {
        byAction_.clear();
        indexed_ = 0;
    }
    size_t kept = 0, keptIndexed = 0;
    for (size_t i = 0; i < entries_.size(); ++i) {
        Entry* e = entries_[i];
        if (!e) continue;
        bool inIndex = i < indexed_;
        if (e->dead) {
            if (inIndex) byAction_.erase(e->action.get());
            pool_.destroy(e);
        } else {
            if (inIndex) ++keptIndexed;
            e->slot = kept;
            entries_[kept++] = e;
        }
    }
    entries_.resize(kept);
    indexed_ = keptIndexed;
    dead_ = 0;
}

void ActionManager::clear() {
    for (Entry* e : entries_) {
        if (!e->dead) e->target->actions_ = nullptr;
        pool_.destroy(e);
    }
    entries_.clear();
    byAction_.clear();
    indexed_ = 0;
    dead_ = 0;
}

// At exit the nodes may be gone before the director: the actions go without touching them.
ActionManager::~ActionManager() {
    for (Entry* e : entries_) pool_.destroy(e);
}

}  // namespace engine
