// The pool that timers and running actions are made in.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/SlotPool.h"

using engine::SlotPool;

namespace {
// Counts the live ones, so that a slot destroyed twice or never shows.
struct Counted {
    explicit Counted(int v, int& alive) : value(v), alive(alive) { ++alive; }
    ~Counted() { --alive; }
    int value;
    int& alive;
};
}  // namespace

TEST(SlotPool, ObjectsKeepTheirAddressAndValueWhileOthersComeAndGo) {
    int alive = 0;
    SlotPool<Counted> pool;
    std::vector<Counted*> kept, passing;
    for (int i = 0; i < 1000; ++i) {  // several blocks
        kept.push_back(pool.make(i, alive));
        passing.push_back(pool.make(-i, alive));
    }
    for (Counted* c : passing) pool.destroy(c);
    for (int i = 0; i < 500; ++i) passing[size_t(i)] = pool.make(7, alive);
    EXPECT_EQ(alive, 1500);
    EXPECT_EQ(pool.live(), 1500u);
    for (int i = 0; i < 1000; ++i) EXPECT_EQ(kept[size_t(i)]->value, i);
    for (Counted* c : kept) pool.destroy(c);
    for (int i = 0; i < 500; ++i) pool.destroy(passing[size_t(i)]);
    EXPECT_EQ(alive, 0);
}

TEST(SlotPool, OnceEmptyItMakesTheNextOnesInMemoryOrderAgain) {
    int alive = 0;
    SlotPool<Counted> pool;
    std::vector<Counted*> first;
    for (int i = 0; i < 600; ++i) first.push_back(pool.make(i, alive));
    // Given back in a scattered order, as a scene's nodes die.
    for (size_t i = 0; i < first.size(); i += 2) pool.destroy(first[i]);
    for (size_t i = 1; i < first.size(); i += 2) pool.destroy(first[i]);
    std::vector<Counted*> again;
    for (int i = 0; i < 600; ++i) again.push_back(pool.make(i, alive));
    EXPECT_EQ(again, first);
    for (Counted* c : again) pool.destroy(c);
}
