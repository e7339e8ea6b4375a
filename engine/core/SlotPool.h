#pragma once
// Storage for many objects of one type that come and go, such as timers and running actions:
// they are made in the slots of a SlotStore, so making and destroying one costs no heap
// allocation, each keeps its address for as long as it lives, and objects made one after
// another after the pool was empty lie one after another in memory.
#include <cstddef>
#include <new>
#include <utility>

#include "engine/core/SlotStore.h"

namespace engine {

template <class T>
class SlotPool {
    static_assert(alignof(T) <= alignof(std::max_align_t),
                  "over-aligned types need their own store");

public:
    SlotPool() = default;
    SlotPool(const SlotPool&) = delete;
    SlotPool& operator=(const SlotPool&) = delete;

    // Braces, so that an aggregate is made from its fields right in its slot; inlined into its
    // caller, as making one is on the path of every timer and action started.
    template <class... Args>
    [[gnu::always_inline]] T* make(Args&&... args) {
        void* s = slots_.take();
        try {
            return new (s) T{std::forward<Args>(args)...};
        } catch (...) {
            slots_.giveBack(s);
            throw;
        }
    }

    void destroy(T* t) {
        t->~T();
        slots_.giveBack(t);
    }

    // Objects made and not destroyed; the owner destroys them before the pool goes.
    size_t live() const { return slots_.live(); }

private:
    SlotStore slots_{sizeof(T)};
};

}  // namespace engine
