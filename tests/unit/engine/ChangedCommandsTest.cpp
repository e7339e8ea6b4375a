// The commands a frame draws again: those outside a longest common subsequence of the two
// lists, and every one between the common start and end when that stretch is long.
#include "engine/core/ChangedCommands.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {
DrawCommand pic(const std::string& name) {
    DrawCommand c;
    c.content = name;
    return c;
}
}  // namespace

TEST(ChangedCommands, WhatIsNotInACommonSubsequenceOfTheTwoLists) {
    const auto a = pic("a"), b = pic("b"), c = pic("c"), d = pic("d"), e = pic("e");
    using Indices = std::vector<size_t>;
    struct Case {
        const char* what;
        DrawList before, after;
        Indices changedBefore, changedAfter;
    } cases[] = {
        {"the same", {a, b, c}, {a, b, c}, {}, {}},
        {"one removed between kept ones", {a, b, c, d}, {a, c, d}, {1}, {}},
        {"one removed and one replaced apart", {a, b, c, d, e}, {a, c, d, pic("E")}, {1, 4}, {3}},
        {"one inserted", {a, c}, {a, b, c}, {}, {1}},
        {"two swapped: one of them", {a, b, c, d}, {a, c, b, d}, {1}, {2}},
        {"the first and the last changed, the middle kept",
         {a, b, c, d},
         {pic("A"), b, c, pic("D")},
         {0, 3},
         {0, 3}},
        {"everything new", {a, b}, {c, d}, {0, 1}, {0, 1}},
        {"from nothing", {}, {a, b}, {}, {0, 1}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        const ChangedCommands got = changedCommands(k.before, k.after);
        EXPECT_EQ(got.before, k.changedBefore);
        EXPECT_EQ(got.after, k.changedAfter);
    }
}

TEST(ChangedCommands, ALongChangedStretchCountsWhole) {
    DrawList before, after;
    // The same commands but for the first and the last: all between them counts.
    for (size_t i = 0; i <= kMatchedAtMost; ++i) {
        const std::string name = "p" + std::to_string(i);
        const bool end = i == 0 || i == kMatchedAtMost;
        before.push_back(pic(end ? "other " + name : name));
        after.push_back(pic(name));
    }
    const ChangedCommands got = changedCommands(before, after);
    EXPECT_EQ(got.before.size(), kMatchedAtMost + 1);
    EXPECT_EQ(got.after.size(), kMatchedAtMost + 1);
}
