// The field grid's slot rules: the ring of recent slots and the keep-away distances.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "game/play/FieldGrid.h"

using engine::Vec2;

namespace {
struct RingFixture : ::testing::Test {
    FieldGrid::Ring ring = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    int idx = 0;
    void SetUp() override { srand48(20240611); }
    // The ring's entries from the oldest to the newest.
    std::vector<int> inOrder() const {
        std::vector<int> v;
        for (int i = 1; i <= FieldGrid::kRingSize; ++i) v.push_back(ring[(idx + i) % 12]);
        return v;
    }
    float dist2(Vec2 a, Vec2 b) const {
        return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
    }
};
const Vec2 kFarAway{-999, -999};
}  // namespace

TEST(FieldGrid, SlotPointsFollowTheLevelsBand) {
    struct Case {
        int slot, level;
        Vec2 point;
    } cases[] = {
        {0, 1, {80, 350}},        {14, 1, {345, 575}},    {15, 2, {477.5f, 500}},
        {7, 3, {477.5f, 372.5f}}, {12, 6, {80, 570}},     {5, 7, {212.5f, 432.5f}},
        {10, 9, {345, 505}},      {3, 10, {477.5f, 300}}, {13, 0, {212.5f, 562.5f}},
    };
    for (auto c : cases) {
        EXPECT_EQ(FieldGrid::slotPoint(c.slot, c.level), c.point) << c.slot << " @" << c.level;
    }
    for (int level : {1, 2, 3, 4, 6, 10}) {
        EXPECT_EQ(FieldGrid::stopPoint(13), (Vec2{212.5f, 577.5f})) << level;
    }
}

TEST_F(RingFixture, TwelveSlotsFillTheRingThenOnlyTheOtherFourAreHandedOut) {
    std::vector<int> handed;
    for (int i = 0; i < 12; ++i) handed.push_back(FieldGrid::foodSlot(ring, idx, 1, kFarAway));
    EXPECT_EQ(idx, 0);  // the cursor moves before it stores, so slot 1 is filled first
    EXPECT_EQ(inOrder(), handed);
    std::vector<int> sorted = handed;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::unique(sorted.begin(), sorted.end()), sorted.end()) << "slots repeat";

    int next = FieldGrid::foodSlot(ring, idx, 1, kFarAway);
    EXPECT_EQ(std::count(handed.begin(), handed.end(), next), 0);
    EXPECT_EQ(ring[1], next);  // the oldest entry made room
    EXPECT_FALSE(FieldGrid::contains(ring, handed[0]));
    EXPECT_TRUE(FieldGrid::contains(ring, handed[1]));
}

TEST_F(RingFixture, FoodKeepsAwayFromTheCatAndRefusedSlotsStillEnterTheRing) {
    int refused = 0;
    for (int level : {1, 2, 3, 6, 7, 10}) {
        for (Vec2 cat : {Vec2{320, 550}, Vec2{80, 350}, Vec2{345, 475}, Vec2{477.5f, 600}}) {
            for (int call = 0; call < 40; ++call) {
                int idxBefore = idx;
                int s = FieldGrid::foodSlot(ring, idx, level, cat);
                EXPECT_GE(dist2(cat, FieldGrid::slotPoint(s, level)), 25000.0f);
                // No slot was drawn while it was in the ring, so the ring never holds one twice.
                std::vector<int> held = inOrder();
                std::erase(held, -1);
                std::sort(held.begin(), held.end());
                EXPECT_EQ(std::unique(held.begin(), held.end()), held.end());
                // Every slot drawn went in: the refused ones, all near the cat, then `s`.
                EXPECT_EQ(ring[idx], s);
                for (int i = (idxBefore + 1) % 12; i != idx; i = (i + 1) % 12) {
                    ++refused;
                    EXPECT_LT(dist2(cat, FieldGrid::slotPoint(ring[i], level)), 25000.0f);
                }
            }
        }
    }
    EXPECT_GT(refused, 100);
}

TEST_F(RingFixture, StopsKeepTheDistanceAndMoveSideways) {
    struct Case {
        Vec2 from;
        std::vector<int> neverColumns;
    } cases[] = {
        {{212.5f, 0}, {1}},  // far in y, same column: never straight up
        {{225, 0}, {1}},     // 12.5 sideways is not enough
        {{80, 505}, {0}},    // the own column is within reach anyway
        {{-999, -999}, {}},
    };
    for (const auto& c : cases) {
        for (int call = 0; call < 200; ++call) {
            Vec2 p = FieldGrid::nextStop(ring, idx, c.from);
            EXPECT_GE(dist2(c.from, p), 25000.0f);
            EXPECT_GT((c.from.x - p.x) * (c.from.x - p.x), 400.0f);
            int column = int((p.x - 80) / 132.5f);
            EXPECT_EQ(std::count(c.neverColumns.begin(), c.neverColumns.end(), column), 0);
            EXPECT_TRUE(p.y == 360 || p.y == 432.5f || p.y == 505 || p.y == 577.5f) << p.y;
        }
    }
    // 20.1 points sideways is enough: column 1 comes up from x = 232.6.
    bool column1 = false;
    for (int call = 0; call < 200; ++call)
        column1 |= FieldGrid::nextStop(ring, idx, {232.6f, 0}).x == 212.5f;
    EXPECT_TRUE(column1);
}

TEST_F(RingFixture, EveryLevelAndCatPositionGetsASlot) {
    // Whatever the ring holds, a slot far enough away is always reached.
    for (int level = 0; level <= 11; ++level) {
        for (float x = -100; x <= 740; x += 20) {
            for (float y = -100; y <= 1236; y += 40) {
                for (int i = 0; i < 12; ++i) ring[i] = int(lrand48() % 16);
                int s = FieldGrid::foodSlot(ring, idx, level, {x, y});
                ASSERT_GE(dist2({x, y}, FieldGrid::slotPoint(s, level)), 25000.0f);
                Vec2 p = FieldGrid::nextStop(ring, idx, {x, y});
                ASSERT_GT((x - p.x) * (x - p.x), 400.0f);
            }
        }
    }
}
