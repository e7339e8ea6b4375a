#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {

void Scheduler::schedule(Node* target, const std::string& key, int64_t interval,
                         std::function<void(float)> fn, uint64_t frame) {
    auto shared = std::make_shared<std::function<void(float)>>(std::move(fn));
    for (auto& t : timers_) {
        if (t.target == target && t.key == key && !t.dead) {
            t.interval = interval;
            t.fn = std::move(shared);
            return;
        }
    }
    timers_.push_back({target, key, interval, 0, 0, std::move(shared), frame, false});
}

void Scheduler::unschedule(Node* target, const std::string& key) {
    for (auto& t : timers_) {
        if (t.target == target && t.key == key) t.dead = true;
    }
    if (!updating_) sweep();
}

void Scheduler::unscheduleAll(Node* target) {
    for (auto& t : timers_) {
        if (t.target == target) t.dead = true;
    }
    if (!updating_) sweep();
}

bool Scheduler::isScheduled(const Node* target, const std::string& key) const {
    return std::any_of(timers_.begin(), timers_.end(), [&](const Timer& t) {
        return t.target == target && t.key == key && !t.dead;
    });
}

void Scheduler::update(int64_t dt, uint64_t frame) {
    updating_ = true;
    size_t n = timers_.size();
    for (size_t i = 0; i < n; ++i) {
        Timer& t = timers_[i];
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
    sweep();
}

void Scheduler::sweep() {
    timers_.erase(
        std::remove_if(timers_.begin(), timers_.end(), [](const Timer& t) { return t.dead; }),
        timers_.end());
}

void Scheduler::clear() { timers_.clear(); }

}  // namespace engine
