#include "engine/action/ActionManager.h"

#include "engine/scene/Node.h"

namespace engine {

Action* ActionManager::add(Node* target, ActionPtr action, uint64_t frame) {
    Action* raw = action.get();
    raw->start(target);
    Entry* head = target->actions_;
    Entry& e = entries_.add(target, std::move(action), frame, false, nullptr, head, size_t{0});
    if (head) head->prevOfNode = &e;
    target->actions_ = &e;
    return raw;
}

void ActionManager::end(Entry& e) {
    entries_.end(e);
    if (e.prevOfNode) {
        e.prevOfNode->nextOfNode = e.nextOfNode;
    } else {
        e.target->actions_ = e.nextOfNode;
    }
    if (e.nextOfNode) e.nextOfNode->prevOfNode = e.prevOfNode;
    e.prevOfNode = e.nextOfNode = nullptr;
}

void ActionManager::remove(Action* action) {
    AddressIndex& index = entries_.upkeep();
    for (; index.indexed < entries_.places(); ++index.indexed) {
        if (Entry* e = entries_.at(index.indexed)) index.byAction.set(e->action.get(), e);
    }
    Entry* found = index.byAction.find(action);
    if (!found || found->dead) return;
    Entry& e = *found;
    e.action->cancel();
    end(e);
    entries_.destroyIfHeld(e);
    entries_.sweepIfHalfEnded();
}

void ActionManager::removeAll(Node* target) {
    Entry* e = target->actions_;
    if (!e) return;
    // Every one has ended before the first is cancelled.
    target->actions_ = nullptr;
    for (Entry* i = e; i; i = i->nextOfNode) entries_.end(*i);
    // Cancelling stops an action that is in the middle of its step, which only happens while
    // the actions run: outside that pass an ended action is never stepped again and needs none.
    while (e) {
        Entry* next = e->nextOfNode;
        e->prevOfNode = e->nextOfNode = nullptr;
        if (entries_.passing()) e->action->cancel();
        entries_.destroyIfHeld(*e);
        e = next;
    }
    entries_.sweepIfHalfEnded();
}

void ActionManager::holdSweeps() {
    entries_.holdSweeps();
}

void ActionManager::releaseSweeps() {
    entries_.releaseSweeps();
}

int ActionManager::count(const Node* target) const {
    int n = 0;
    for (const Entry* e = target->actions_; e; e = e->nextOfNode) ++n;
    return n;
}

void ActionManager::update(int64_t dt, uint64_t frame) {
    // Actions started by callbacks wait for the next frame.
    entries_.pass([&](Entry& e) {
        if (e.dead || e.addedFrame >= frame || !e.target->isRunning()) return;
        if (e.action->step(dt) >= 0 && !e.dead) end(e);
    });
}

void ActionManager::AddressIndex::sweeping(size_t ended, size_t live) {
    // When the ended are most of the index, as when a scene has left, emptying it costs less
    // than erasing each (a scattered read per action), and it fills again when next needed.
    if (indexed > 0 && ended >= live && ended * 8 >= byAction.capacity()) {
        byAction.clear();
        indexed = 0;
    }
    keptIndexed = 0;
}

void ActionManager::AddressIndex::destroying(Entry& e) {
    if (e.slot < indexed) byAction.erase(e.action.get());
}

void ActionManager::AddressIndex::keeping(Entry& e) {
    if (e.slot < indexed) ++keptIndexed;
}

void ActionManager::AddressIndex::swept() {
    indexed = keptIndexed;
}

void ActionManager::clear() {
    entries_.clear([](Entry& e) { e.target->actions_ = nullptr; });
    AddressIndex& index = entries_.upkeep();
    index.byAction.clear();
    index.indexed = 0;
}

}  // namespace engine
