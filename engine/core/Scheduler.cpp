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
    Timer* t = pool_.make(Timer{target, frame, interval, 0, 0, target->timers_, timers_.size(),
                                false, key, std::move(fn)});
    try {
        timers_.push_back(t);
    } catch (...) {
        pool_.destroy(t);
        throw;
    }
    target->timers_ = t;
}

void Scheduler::end(Timer& t) {
    t.dead = true;
    t.nextOfNode = nullptr;
    ++dead_;
    // No timer fires while sweeps are held: this one goes now, while it is at hand, and the
    // sweep reads no more than its empty place.
    if (holding_ && !updating_) {
        timers_[t.slot] = nullptr;
        pool_.destroy(&t);
    }
}

void Scheduler::unschedule(Node* target, const std::string& key) {
    for (Timer** link = &target->timers_; *link; link = &(*link)->nextOfNode) {
        Timer* t = *link;
        if (t->key != key) continue;
        *link = t->nextOfNode;
        end(*t);
        break;
    }
    sweepIfHalfEnded();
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
    sweepIfHalfEnded();
}

void Scheduler::holdSweeps() {
    holding_ = true;
}

void Scheduler::releaseSweeps() {
    holding_ = false;
    if (dead_ > 0) sweep();
}

void Scheduler::sweepIfHalfEnded() {
    if (!updating_ && !holding_ && dead_ * 2 > timers_.size()) sweep();
}

bool Scheduler::isScheduled(const Node* target, const std::string& key) const {
    return find(target, key) != nullptr;
}

void Scheduler::update(int64_t dt, uint64_t frame) {
    updating_ = true;
    size_t n = timers_.size();
    for (size_t i = 0; i < n; ++i) {
        // Timers stay where they are until the sweep after the frame, so t and its callback
        // outlive the call even when the callback ends its timer or schedules more.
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
        firing_ = &t;
        t.fn(seconds);
        firing_ = nullptr;
        if (firingReplaced_) {
            t.fn = std::move(replacement_);
            replacement_ = nullptr;
            firingReplaced_ = false;
        }
    }
    updating_ = false;
    if (dead_ > 0) sweep();
}

void Scheduler::sweep() {
    size_t kept = 0;
    for (Timer* t : timers_) {
        if (!t) continue;
        if (t->dead) {
            pool_.destroy(t);
        } else {
            t->slot = kept;
            timers_[kept++] = t;
        }
    }
    timers_.resize(kept);
    dead_ = 0;
}

void Scheduler::clear() {
    for (Timer* t : timers_) {
        if (!t->dead) t->target->timers_ = nullptr;
        pool_.destroy(t);
    }
    timers_.clear();
    dead_ = 0;
}

// At exit the nodes may be gone before the director: the timers go without touching them.
Scheduler::~Scheduler() {
    for (Timer* t : timers_) pool_.destroy(t);
}

}  // namespace engine
