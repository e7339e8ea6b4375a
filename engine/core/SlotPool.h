#pragma once
// Storage for many objects of one type that come and go, such as timers and running actions:
// they are made in blocks that the pool keeps, so making and destroying one costs no heap
// allocation, and each keeps its address for as long as it lives. Once every object has been
// destroyed the next ones are made from the first block onwards again, so that objects made
// one after another lie one after another in memory.
#include <cstddef>
#include <memory>
#include <new>
#include <utility>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
// A free slot is poisoned, so that the address sanitizer still reports any use of an object
// after it was destroyed.
#define NEKO_POISON_SLOT(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define NEKO_UNPOISON_SLOT(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define NEKO_POISON_SLOT(p, n) ((void)(p), (void)(n))
#define NEKO_UNPOISON_SLOT(p, n) ((void)(p), (void)(n))
#endif

namespace engine {

template <class T>
class SlotPool {
public:
    SlotPool() = default;
    SlotPool(const SlotPool&) = delete;
    SlotPool& operator=(const SlotPool&) = delete;

    template <class... Args>
    T* make(Args&&... args) {
        Slot* s = take();
        NEKO_UNPOISON_SLOT(s, sizeof(Slot));
        try {
            T* t = new (s->bytes) T(std::forward<Args>(args)...);
            ++live_;
            return t;
        } catch (...) {
            giveBack(s);
            throw;
        }
    }

    void destroy(T* t) {
        t->~T();
        giveBack(reinterpret_cast<Slot*>(t));
        if (--live_ == 0) {
            free_ = nullptr;
            used_ = 0;
        }
    }

    // Objects made and not destroyed; the owner destroys them before the pool goes.
    size_t live() const { return live_; }

private:
    union Slot {
        Slot* next;
        alignas(T) unsigned char bytes[sizeof(T)];
    };
    static constexpr size_t kBlockSlots = 256;

    Slot* take() {
        if (free_) {
            Slot* s = free_;
            NEKO_UNPOISON_SLOT(s, sizeof(Slot));
            free_ = s->next;
            return s;
        }
        if (used_ == blocks_.size() * kBlockSlots) {
            // Slots left uninitialised, as make_unique_for_overwrite would (missing from the web
            // build's library).
            blocks_.push_back(std::unique_ptr<Slot[]>(new Slot[kBlockSlots]));
        }
        Slot* s = &blocks_[used_ / kBlockSlots][used_ % kBlockSlots];
        ++used_;
        return s;
    }

    void giveBack(Slot* s) {
        s->next = free_;
        free_ = s;
        NEKO_POISON_SLOT(s, sizeof(Slot));
    }

    std::vector<std::unique_ptr<Slot[]>> blocks_;
    Slot* free_ = nullptr;  // slots given back, the last first
    size_t used_ = 0;       // slots handed out from the blocks in order, free or not
    size_t live_ = 0;
};

}  // namespace engine
