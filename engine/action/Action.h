#pragma once
// Timed actions on a node.
//
// Timing rule: an action started during the frame at time T with duration d is first advanced
// in the next frame and reaches its end value in the first frame whose time is >= T + d. In a
// Sequence the next step starts in the frame its predecessor ends, with the time left over from
// that frame, so a chain of delays never drifts. A zero-length action completes in the next
// frame. Time is counted in whole microseconds.
#include <cstdint>
#include <memory>

#include "engine/core/SmallObjectAllocator.h"

namespace engine {

class Node;

class Action {
public:
    virtual ~Action() = default;
    // Actions of every class are made in the small-object allocator (engine/core).
    static void* operator new(size_t bytes) { return SmallObjectAllocator::allocate(bytes); }
    static void operator delete(void* p, size_t bytes) {
        SmallObjectAllocator::deallocate(p, bytes);
    }
    // Begins on a target and captures the start values (position, scale, …).
    virtual void start(Node* target) { target_ = target; }
    // Advances by dt microseconds. Returns the part of dt left over once the action has
    // finished (>= 0), or -1 while it runs on.
    virtual int64_t step(int64_t dt) = 0;
    // Back to the state before start, so that a repeat can run it again.
    virtual void reset() {}
    // Length in microseconds; -1 for an endless action.
    virtual int64_t duration() const = 0;
    // Stops the action where it is; it never calls back afterwards.
    virtual void cancel() { cancelled_ = true; }
    bool isCancelled() const { return cancelled_; }
    Node* target() const { return target_; }

protected:
    Node* target_ = nullptr;
    bool cancelled_ = false;
};

using ActionPtr = std::unique_ptr<Action>;

// Micro seconds from seconds, rounded to the nearest microsecond.
int64_t toMicros(double seconds);

}  // namespace engine
