/*
 * Serves requests of up to 512 bytes from a SlotStore per size step and larger ones from the heap;
 * deallocate picks the route again from the byte count alone, so it must be given the size that
 * was allocated.
 */
#include "engine/core/SmallObjectAllocator.h"

#include <new>

#include "engine/core/SlotStore.h"

namespace engine {

#if defined(__SANITIZE_ADDRESS__)

void* SmallObjectAllocator::allocate(size_t bytes) {
    return ::operator new(bytes);
}

void SmallObjectAllocator::deallocate(void* p, size_t) noexcept {
    ::operator delete(p);
}

#else

namespace {
constexpr size_t kStep = 16;
constexpr size_t kLargest = 512;
constexpr size_t kClasses = kLargest / kStep;

SlotStore& storeFor(size_t bytes) {
    // Never destroyed: objects may be freed by other static destructors at exit.
    static auto* stores = [] {
        // Raw memory, because each store is then constructed in place with its own slot size.
        auto* s = static_cast<SlotStore*>(::operator new(sizeof(SlotStore) * kClasses));
        for (size_t i = 0; i < kClasses; ++i) new (s + i) SlotStore((i + 1) * kStep);
        return s;
    }();
    // Rounds up to a step: 16 bytes give index 0, 17 give 1, and 512 give 31, the last store.
    return stores[(bytes - 1) / kStep];
}
}  // namespace

void* SmallObjectAllocator::allocate(size_t bytes) {
    if (bytes > kLargest) return ::operator new(bytes);
    return storeFor(bytes).take();
}

void SmallObjectAllocator::deallocate(void* p, size_t bytes) noexcept {
    if (!p) return;
    if (bytes > kLargest) {
        ::operator delete(p);
        return;
    }
    storeFor(bytes).giveBack(p);
}

#endif

}  // namespace engine
