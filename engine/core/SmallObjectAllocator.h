#pragma once
// Memory for the small objects a scene is made of in large numbers, nodes and actions: one
// SlotStore per size (in steps of 16 bytes, up to 512), kept for the life of the process. A
// scene of thousands of nodes then dies without the heap's bookkeeping (merging neighbouring
// free chunks, sorting them into bins), which cost more than the teardown itself, and the next
// scene's nodes are made where the last ones were. Larger objects go to the heap. Single
// threaded, as the engine is.
//
// Under the address sanitizer every object is a heap allocation of its own, so that overflows,
// uses after free and leaks of nodes and actions are still reported as such.
#include <cstddef>

namespace engine {

class SmallObjectAllocator {
public:
    static void* allocate(size_t bytes);
    // `bytes` as given to allocate.
    static void deallocate(void* p, size_t bytes) noexcept;
};

}  // namespace engine
