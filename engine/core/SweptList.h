#pragma once
// The list behind the scheduler's timers and the action manager's actions: items in the order
// they were added, each made in a pool. An item that ends keeps its place, so that a pass over
// the list (a frame's timers or actions) never sees it move, and the list closes up in one
// sweep: after the pass, or once half of it has ended. While sweeps are held, as when a scene
// leaves and ends all of its items at once, an ended item is destroyed at once, while it is at
// hand, and the sweep reads no more than its empty place.
//
// T has a `bool dead` and a `size_t slot` (its place in the list), which the list keeps.
// Upkeep is told of every sweep, for an owner that keeps its own table of the items:
//   sweeping(ended, live)  before a sweep, with the count of ended places and live items
//   destroying(T&)         before the list destroys an ended item (in a sweep, or when held)
//   keeping(T&)            in a sweep, for each live item before its slot moves
//   swept()                after a sweep
#include <cstddef>
#include <utility>
#include <vector>

#include "engine/core/SlotPool.h"

namespace engine {

// An owner that keeps no table of its own.
struct NoSweepUpkeep {
    void sweeping(size_t, size_t) {}
    template <class T>
    void destroying(T&) {}
    template <class T>
    void keeping(T&) {}
    void swept() {}
};

template <class T, class Upkeep = NoSweepUpkeep>
class SweptList {
public:
    SweptList() = default;
    SweptList(const SweptList&) = delete;
    SweptList& operator=(const SweptList&) = delete;
    // At exit the items' owners may be gone: the items go without anyone being told.
    ~SweptList() {
        for (T* item : items_) {
            if (item) pool_.destroy(item);
        }
    }

    // Makes an item at the end of the list from its fields (its slot among them, which the list
    // sets), right in its place in the pool.
    template <class... Fields>
    [[gnu::always_inline]] T& add(Fields&&... fields) {
        T* item = pool_.make(std::forward<Fields>(fields)...);
        item->slot = items_.size();
        try {
            items_.push_back(item);
        } catch (...) {
            pool_.destroy(item);
            throw;
        }
        return *item;
    }

    // Marks a live item ended; it stays in its place until the list is swept.
    void end(T& item) {
        item.dead = true;
        ++dead_;
    }
    // Destroys an ended item now if sweeps are held and no pass runs, when no visit can reach
    // it: the caller touches it no more afterwards.
    void destroyIfHeld(T& item) {
        if (!holding_ || passing_) return;
        upkeep_.destroying(item);
        items_[item.slot] = nullptr;
        pool_.destroy(&item);
    }
    // Sweeps once ended items are half the list, unless a pass runs or sweeps are held.
    void sweepIfHalfEnded() {
        if (!passing_ && !holding_ && dead_ * 2 > items_.size()) sweep();
    }

    void holdSweeps() { holding_ = true; }
    void releaseSweeps() {
        holding_ = false;
        if (dead_ > 0) sweep();
    }

    // Calls `visit` on each item in the list when the pass begins, in order, ended ones too:
    // items added meanwhile wait for the next pass, and every item outlives its visit even when
    // the visit ends it. The list is swept afterwards.
    template <class Visit>
    void pass(Visit&& visit) {
        passing_ = true;
        size_t n = items_.size();
        for (size_t i = 0; i < n; ++i) visit(*items_[i]);
        passing_ = false;
        if (dead_ > 0) sweep();
    }
    bool passing() const { return passing_; }

    // Destroys every item, after `forget` has seen each live one (a fresh engine).
    template <class Forget>
    void clear(Forget&& forget) {
        for (T* item : items_) {
            if (!item) continue;
            if (!item->dead) forget(*item);
            pool_.destroy(item);
        }
        items_.clear();
        dead_ = 0;
    }

    // Items that have not ended.
    size_t size() const { return items_.size() - dead_; }
    // Places in the list, ended and emptied ones too, and the item at one (null once emptied).
    size_t places() const { return items_.size(); }
    T* at(size_t place) const { return items_[place]; }

    Upkeep& upkeep() { return upkeep_; }

private:
    void sweep() {
        upkeep_.sweeping(dead_, items_.size() - dead_);
        size_t kept = 0;
        for (T* item : items_) {
            if (!item) continue;
            if (item->dead) {
                upkeep_.destroying(*item);
                pool_.destroy(item);
            } else {
                upkeep_.keeping(*item);
                item->slot = kept;
                items_[kept++] = item;
            }
        }
        items_.resize(kept);
        dead_ = 0;
        upkeep_.swept();
    }

    SlotPool<T> pool_;
    std::vector<T*> items_;  // in the order added, made in pool_; null once destroyed
    size_t dead_ = 0;        // ended items and emptied places
    bool passing_ = false;
    bool holding_ = false;
    Upkeep upkeep_;
};

}  // namespace engine
