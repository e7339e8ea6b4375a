#include "engine/action/ActionManager.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {

Action* ActionManager::add(Node* target, ActionPtr action, uint64_t frame) {
    Action* raw = action.get();
    raw->start(target);
    entries_.push_back(std::make_unique<Entry>(Entry{target, std::move(action), frame, false}));
    Entry* e = entries_.back().get();
    byNode_[target].push_back(e);
    byAction_[raw] = e;
    return raw;
}

void ActionManager::end(Entry& e) {
    e.dead = true;
    ++dead_;
    byAction_.erase(e.action.get());
    auto it = byNode_.find(e.target);
    auto& mine = it->second;
    mine.erase(std::find(mine.begin(), mine.end(), &e));
    if (mine.empty()) byNode_.erase(it);
}

void ActionManager::remove(Action* action) {
    auto it = byAction_.find(action);
    if (it == byAction_.end()) return;
    Entry& e = *it->second;
    end(e);
    e.action->cancel();
    if (!updating_ && dead_ * 2 > entries_.size()) sweep();
}

void ActionManager::removeAll(Node* target) {
    auto it = byNode_.find(target);
    if (it == byNode_.end()) return;
    std::vector<Entry*> mine = std::move(it->second);
    byNode_.erase(it);
    for (Entry* e : mine) {
        e->dead = true;
        ++dead_;
        byAction_.erase(e->action.get());
        e->action->cancel();
    }
    if (!updating_ && dead_ * 2 > entries_.size()) sweep();
}

int ActionManager::count(const Node* target) const {
    auto it = byNode_.find(target);
    return it == byNode_.end() ? 0 : int(it->second.size());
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
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [](const std::unique_ptr<Entry>& e) { return e->dead; }),
                   entries_.end());
    dead_ = 0;
}

void ActionManager::clear() {
    entries_.clear();
    byNode_.clear();
    byAction_.clear();
    dead_ = 0;
}

}  // namespace engine
