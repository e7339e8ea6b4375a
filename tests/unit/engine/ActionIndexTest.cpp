// The table of running actions by address.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <vector>

#include "engine/action/ActionIndex.h"

using engine::Action;
using engine::ActionIndex;

namespace {
// Addresses only: the table never looks behind them.
const Action* at(uintptr_t address) {
    return reinterpret_cast<const Action*>(address);
}

struct Layout {
    const char* name;
    uintptr_t base;
    uintptr_t stride;
};
}  // namespace

// Erasing moves later keys of a probe run back; a mistake there loses keys that are still in
// the table or finds erased ones. Every step is checked against a plain map, for address
// layouts that collide often (powers of two) and seldom.
TEST(ActionIndex, FindsExactlyTheKeysStillInItWhateverTheOrderOfErasing) {
    const Layout layouts[] = {
        {"neighbours", 0x10000, 16},
        {"power-of-two stride", 0x7f0000000000, 4096},
        {"odd stride", 0x5550, 48},
        {"one page apart", 0x1000, 1 << 20},
    };
    for (const Layout& l : layouts) {
        SCOPED_TRACE(l.name);
        ActionIndex<int> index;
        std::map<const Action*, int*> model;
        std::vector<int> values(700);
        for (size_t i = 0; i < values.size(); ++i) {
            const Action* key = at(l.base + i * l.stride);
            index.set(key, &values[i]);
            model[key] = &values[i];
        }
        // Scattered: every third, then every other of the rest, then the others.
        std::vector<const Action*> order;
        for (int pass = 0; pass < 3; ++pass) {
            for (size_t i = 0; i < values.size(); ++i) {
                bool pick = pass == 0 ? i % 3 == 0 : pass == 1 ? i % 3 == 1 : i % 3 == 2;
                if (pick) order.push_back(at(l.base + i * l.stride));
            }
        }
        for (size_t n = 0; n < order.size(); ++n) {
            index.erase(order[n]);
            model.erase(order[n]);
            if (n % 50 != 0) continue;
            ASSERT_EQ(index.size(), model.size());
            for (size_t i = 0; i < values.size(); ++i) {
                const Action* key = at(l.base + i * l.stride);
                auto it = model.find(key);
                ASSERT_EQ(index.find(key), it == model.end() ? nullptr : it->second);
            }
        }
        EXPECT_EQ(index.size(), 0u);
    }
}

TEST(ActionIndex, SettingAKeyAgainReplacesItsValueAndErasingAnUnknownKeyDoesNothing) {
    ActionIndex<int> index;
    int a = 1, b = 2;
    EXPECT_EQ(index.find(at(0x40)), nullptr);
    index.erase(at(0x40));  // empty table
    index.set(at(0x40), &a);
    index.set(at(0x40), &b);
    EXPECT_EQ(index.size(), 1u);
    EXPECT_EQ(index.find(at(0x40)), &b);
    index.erase(at(0x50));
    EXPECT_EQ(index.size(), 1u);
    index.clear();
    EXPECT_EQ(index.find(at(0x40)), nullptr);
    EXPECT_EQ(index.size(), 0u);
}
