#pragma once
// Raw memory slots of one size, for objects that come and go in large numbers: slots are cut
// from blocks that the store keeps, so taking and giving back one costs no heap allocation and
// touches no memory but the slot's own. Once every slot has been given back the next ones are
// cut from the first block onwards again, so that objects made one after another lie one after
// another in memory. Slots are aligned for any fundamental type, and blocks to a cache line, so
// that a slot whose size is a multiple of one begins a line.
#include <cstddef>
#include <memory>
#include <new>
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

class SlotStore {
public:
    // Slots of at least `bytes` bytes.
    explicit SlotStore(size_t bytes) : slotBytes_(roundUp(bytes)) {}
    SlotStore(const SlotStore&) = delete;
    SlotStore& operator=(const SlotStore&) = delete;

    void* take() {
        void* s;
        if (free_) {
            s = free_;
            NEKO_UNPOISON_SLOT(s, slotBytes_);
            free_ = free_->next;
        } else {
            if (used_ == blocks_.size() * kBlockSlots) {
                // Left uninitialised, as make_unique_for_overwrite would (missing from the web
                // build's library).
                size_t lines = (kBlockSlots * slotBytes_ + kLine - 1) / kLine;
                blocks_.push_back(std::unique_ptr<Line[]>(new Line[lines]));
            }
            auto* block = reinterpret_cast<unsigned char*>(blocks_[used_ / kBlockSlots].get());
            s = block + (used_ % kBlockSlots) * slotBytes_;
            ++used_;
            NEKO_UNPOISON_SLOT(s, slotBytes_);
        }
        ++live_;
        return s;
    }

    void giveBack(void* slot) {
        auto* f = static_cast<Free*>(slot);
        f->next = free_;
        free_ = f;
        NEKO_POISON_SLOT(slot, slotBytes_);
        if (--live_ == 0) {
            free_ = nullptr;
            used_ = 0;
        }
    }

    // Slots taken and not given back; the owner gives them back before the store goes.
    size_t live() const { return live_; }
    size_t slotBytes() const { return slotBytes_; }

private:
    static constexpr size_t kAlign = alignof(std::max_align_t);
    static constexpr size_t kBlockSlots = 256;
    static constexpr size_t kLine = 64;
    struct alignas(kLine) Line {
        unsigned char bytes[kLine];
    };
    struct Free {
        Free* next;
    };
    static size_t roundUp(size_t bytes) {
        if (bytes < sizeof(Free)) bytes = sizeof(Free);
        return (bytes + kAlign - 1) / kAlign * kAlign;
    }

    size_t slotBytes_;
    std::vector<std::unique_ptr<Line[]>> blocks_;
    Free* free_ = nullptr;  // slots given back, the last first
    size_t used_ = 0;       // slots cut from the blocks in order, free or not
    size_t live_ = 0;
};

}  // namespace engine
