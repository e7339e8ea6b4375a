#include "engine/core/Scheduler.h"

#include "engine/scene/Node.h"

namespace engine {

Scheduler::Timer* Scheduler::find(const Node* target, const std::string& key) const {
    for (Timer* t = target->timers_; t; t = t->nextOfNode) {
        if (t->key == key) return t;
    }
    return nullptr;
}

void Scheduler::schedule(Node* target, const std::string& key, int64_t interval,
                         std::function<void(float)> fn, uint64_t frame) {
    if (Timer* t = find(target, key)) {
        t->interval = interval;
        if (t == firing_) {
            // Its callback is running: the new one takes over when that returns.
            replacement_ = std::move(fn);
            firingReplaced_ = true;
        } else {
            t->fn = std::move(fn);
        }
        return;
    }
    Timer& t = timers_.add(target, frame, interval, int64_t{0}, int64_t{0}, target->timers_,
                           size_t{0}, false, key, std::move(fn));
    target->timers_ = &t;
}

void Scheduler::end(Timer& t) {
    timers_.end(t);
    t.nextOfNode = nullptr;
    timers_.destroyIfHeld(t);
}

void Scheduler::unschedule(Node* target, const std::string& key) {
    for (Timer** link = &target->timers_; *link; link = &(*link)->nextOfNode) {
        Timer* t = *link;
        if (t->key != key) continue;
        *link = t->nextOfNode;
        end(*t);
        break;
    }
    timers_.sweepIfHalfEnded();
}

void Scheduler::unscheduleAll(Node* target) {
    Timer* t = target->timers_;
    if (!t) return;
    target->timers_ = nullptr;
    while (t) {
        Timer* next = t->nextOfNode;
        end(*t);
        t = next;
    }
    timers_.sweepIfHalfEnded();
}

void Scheduler::holdSweeps() {
    timers_.holdSweeps();
}

void Scheduler::releaseSweeps() {
    timers_.releaseSweeps();
}

bool Scheduler::isScheduled(const Node* target, const std::string& key) const {
    return find(target, key) != nullptr;
}

void Scheduler::update(int64_t dt, uint64_t frame) {
    // Timers stay where they are until the sweep after the frame, so t and its callback outlive
    // the call even when the callback ends its timer or schedules more.
    timers_.pass([&](Timer& t) {
        if (t.dead || t.addedFrame >= frame || !t.target->isRunning()) return;
        t.elapsed += dt;
        t.sinceFired += dt;
        if (t.interval > 0 && t.elapsed < t.interval) return;
        float seconds = float(double(t.sinceFired) / 1e6);
        t.sinceFired = 0;
        // Keep the remainder, so that a 0.05 s timer on 0.01 s frames never drifts; a timer
        // shorter than a frame fires once a frame and carries less than one interval over.
        t.elapsed = t.interval > 0 ? t.elapsed % t.interval : 0;
        firing_ = &t;
        t.fn(seconds);
        firing_ = nullptr;
        if (firingReplaced_) {
            t.fn = std::move(replacement_);
            replacement_ = nullptr;
            firingReplaced_ = false;
        }
    });
}

void Scheduler::clear() {
    timers_.clear([](Timer& t) { t.target->timers_ = nullptr; });
}

}  // namespace engine
