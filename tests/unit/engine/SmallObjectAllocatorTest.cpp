// The allocator nodes and actions are made in.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/SmallObjectAllocator.h"

using engine::SmallObjectAllocator;

namespace {
struct Block {
    unsigned char* p;
    size_t bytes;
    unsigned char fill;
};

Block make(size_t bytes, unsigned char fill) {
    auto* p = static_cast<unsigned char*>(SmallObjectAllocator::allocate(bytes));
    std::memset(p, fill, bytes);
    return {p, bytes, fill};
}

bool intact(const Block& b) {
    for (size_t i = 0; i < b.bytes; ++i) {
        if (b.p[i] != b.fill) return false;
    }
    return true;
}
}  // namespace

// A slot shorter than what was asked for, or one handed out twice, shows as an object whose
// bytes another one overwrote. Sizes on both sides of each step and of the largest pooled size.
TEST(SmallObjectAllocator, ObjectsOfEverySizeKeepTheirBytesWhileOthersComeAndGo) {
    const size_t sizes[] = {1, 8, 16, 17, 31, 48, 184, 200, 511, 512, 513, 4096};
    std::vector<Block> kept, passing;
    unsigned char fill = 1;
    for (int round = 0; round < 300; ++round) {  // several blocks of each size
        for (size_t bytes : sizes) {
            kept.push_back(make(bytes, fill++));
            passing.push_back(make(bytes, fill++));
        }
    }
    for (const Block& b : passing) SmallObjectAllocator::deallocate(b.p, b.bytes);
    passing.clear();
    for (int round = 0; round < 150; ++round) {
        for (size_t bytes : sizes) passing.push_back(make(bytes, fill++));
    }
    for (const Block& b : kept) {
        ASSERT_TRUE(intact(b)) << b.bytes << " bytes";
        EXPECT_EQ(reinterpret_cast<uintptr_t>(b.p) % alignof(std::max_align_t), 0u);
    }
    for (const Block& b : passing) ASSERT_TRUE(intact(b)) << b.bytes << " bytes";
    for (const Block& b : kept) SmallObjectAllocator::deallocate(b.p, b.bytes);
    for (const Block& b : passing) SmallObjectAllocator::deallocate(b.p, b.bytes);
}
