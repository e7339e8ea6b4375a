#pragma once
// Per-node repeating timers. A timer fires when its interval has passed (interval 0: every
// frame), at most once a frame, and gets the seconds since it last fired (or began); it runs
// only while its node is in the running scene, and a timer scheduled during a frame first
// counts time in the next one. Timers fire in the order they were scheduled.
// Each node's live timers are linked from the node itself, so scheduling, ending and asking
// cost the same however many other nodes have timers, and need no table of their own.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/SweptList.h"

namespace engine {

class Node;

class Scheduler {
public:
    Scheduler() = default;
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // A timer for (node, key) scheduled in frame `frame`. An existing (node, key) timer gets the
    // new interval and callback and keeps its elapsed time.
    void schedule(Node* target, const std::string& key, int64_t intervalMicros,
                  std::function<void(float)> fn, uint64_t frame);
    // Ends one timer of a node, or all of them; safe from inside a timer's own callback.
    void unschedule(Node* target, const std::string& key);
    void unscheduleAll(Node* target);
    bool isScheduled(const Node* target, const std::string& key) const;
    // Counts dt microseconds on every timer and fires those due; once in frame `frame`.
    void update(int64_t dt, uint64_t frame);
    // While held, as when a scene leaves and ends all of its timers at once, an ended timer is
    // destroyed at once and its place in the list emptied; the list closes up when released.
    void holdSweeps();
    void releaseSweeps();
    // Forgets every timer (a fresh engine).
    void clear();
    // Timers that have not ended.
    size_t size() const { return timers_.size(); }

    // What a frame and a scene change read of every timer comes first, in one cache line.
    struct Timer {
        Node* target;
        uint64_t addedFrame;
        int64_t interval;
        int64_t elapsed;     // towards the next firing
        int64_t sinceFired;  // what the callback is given
        Timer* nextOfNode;   // the target's next live timer
        size_t slot;         // where it stands in timers_
        bool dead;
        std::string key;
        std::function<void(float)> fn;
    };

private:
    Timer* find(const Node* target, const std::string& key) const;
    // Ends a live timer; the caller has taken it out of its node's list.
    void end(Timer& t);

    SweptList<Timer> timers_;  // in the order scheduled
    // The timer whose callback runs, and the callback it was given meanwhile, if any.
    Timer* firing_ = nullptr;
    std::function<void(float)> replacement_;
    bool firingReplaced_ = false;
};

}  // namespace engine
