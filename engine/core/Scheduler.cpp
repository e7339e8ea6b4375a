#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {

Scheduler::Timer* Scheduler::find(const Node* target, const std::string& key) const {
    auto it = byNode_.find(target);
    if (it == byNode_.end()) return nullptr;
    for (Timer* t : it->second) {
        if (t->key == key) return t;
    }
    return nullptr;
}

void Scheduler::schedule(Node* target, const std::string& key, int64_t interval,
                         std::function<void(float)> fn, uint64_t frame) {
    auto shared = std::make_shared<std::function<void(float)>>(std::move(fn));
    if (Timer* t = find(target, key)) {
        t->interval = interval;
        t->fn = std::move(shared);
        return;
    }
    timers_.push_back(std::make_unique<Timer>(
        Timer{target, key, interval, 0, 0, std::move(shared), frame, false}));
    byNode_[target].push_back(timers_.back().get());
}

void Scheduler::end(Timer& t) {
    t.dead = true;
    ++dead_;
}

void Scheduler::unschedule(Node* target, const std::string& key) {
    auto it = byNode_.find(target);
    if (it == byNode_.end()) return;
    auto& mine = it->second;
    for (size_t i = 0; i < mine.size(); ++i) {
        if (mine[i]->key != key) continue;
        end(*mine[i]);
        mine.erase(mine.begin() + long(i));
        break;
    }
    if (mine.empty()) byNode_.erase(it);
    if (!updating_ && dead_ * 2 > timers_.size()) sweep();
}

void Scheduler::unscheduleAll(Node* target) {
    auto it = byNode_.find(target);
    if (it == byNode_.end()) return;
    for (Timer* t : it->second) end(*t);
    byNode_.erase(it);
    if (!updating_ && dead_ * 2 > timers_.size()) sweep();
}

bool Scheduler::isScheduled(const Node* target, const std::string& key) const {
    return find(target, key) != nullptr;
}

void Scheduler::update(int64_t dt, uint64_t frame) {
    updating_ = true;
    size_t n = timers_.size();
    for (size_t i = 0; i < n; ++i) {
        Timer& t = *timers_[i];
        if (t.dead || t.addedFrame >= frame || !t.target->isRunning()) continue;
        t.elapsed += dt;
        t.sinceFired += dt;
        if (t.interval > 0 && t.elapsed < t.interval) continue;
        float seconds = float(double(t.sinceFired) / 1e6);
        t.sinceFired = 0;
        // Keep the remainder, so that a 0.05 s timer on 0.01 s frames never drifts; a timer
        // shorter than a frame fires once a frame and carries less than one interval over.
        t.elapsed = t.interval > 0 ? t.elapsed % t.interval : 0;
        auto fn = t.fn;  // the callback may reschedule or remove its own timer
        (*fn)(seconds);
    }
    updating_ = false;
    if (dead_ > 0) sweep();
}

void Scheduler::sweep() {
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(),
                                 [](const std::unique_ptr<Timer>& t) { return t->dead; }),
                  timers_.end());
    dead_ = 0;
}

void Scheduler::clear() {
    timers_.clear();
    byNode_.clear();
    dead_ = 0;
}

}  // namespace engine
