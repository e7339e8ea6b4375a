// What changed between two frames: the commands both keep at their start and at their end are
// left out, and no command is counted in both.
#include "engine/core/FrameDifference.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
DrawCommand pic(const char* name) {
    DrawCommand c;
    c.content = name;
    return c;
}
}  // namespace

TEST(FrameDifference, OnlyWhatLiesBetweenTheCommonStartAndEndChanged) {
    const auto a = pic("a"), b = pic("b"), c = pic("c"), d = pic("d");
    struct Case {
        const char* what;
        DrawList before, after;
        size_t head, tail;
    } cases[] = {
        {"the same", {a, b, c}, {a, b, c}, 3, 0},
        {"both empty", {}, {}, 0, 0},
        {"one replaced", {a, b, c}, {a, d, c}, 1, 1},
        {"one inserted", {a, c}, {a, b, c}, 1, 1},
        {"one removed", {a, b, c}, {a, c}, 1, 1},
        {"two swapped", {a, b, c, d}, {a, c, b, d}, 1, 1},
        {"repeats: the shorter list is all head", {a, a}, {a}, 1, 0},
        {"repeats the other way", {a}, {a, a, a}, 1, 0},
        {"everything new", {a, b}, {c, d}, 0, 0},
        {"from nothing", {}, {a}, 0, 0},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        const FrameDifference f = frameDifference(k.before, k.after);
        EXPECT_EQ(f.head, k.head);
        EXPECT_EQ(f.tail, k.tail);
    }
}
