// The regions a canvas that keeps its pixels draws again: what changed, on the canvas, joined
// where it overlaps, begun left of every scaled picture it meets, and no more than asked for.
#include "engine/core/RedrawRegions.h"

#include <gtest/gtest.h>

using namespace engine;

// Each row gives the changed rectangles, the scaled pictures on the canvas, the largest number of
// regions allowed and the regions that must come out, in order.
TEST(RedrawRegions, TheChangedRectanglesBecomeFewRegionsThatSampleScaledPicturesAsAWholeRedraw) {
    using Areas = std::vector<PixelArea>;
    // The four numbers are left, top, right and bottom. The two boxes overlap, and fish starts
    // further left, at 300 against 400, which the rows about scaled pictures use.
    const PixelArea cat{400, 800, 670, 1040}, fish{300, 900, 460, 1060};
    struct Case {
        const char* what;
        Areas changed, scaled;
        size_t most;
        Areas regions;
    } cases[] = {
        {"nothing changed", {}, {}, 4, {}},
        {"one rectangle", {cat}, {}, 4, {cat}},
        {"cut to the canvas", {{-20, 1900, 50, 2000}}, {}, 4, {{0, 1900, 50, 1919}}},
        {"wholly off the canvas", {{-300, 10, -100, 90}, {1100, 10, 1200, 90}}, {}, 4, {}},
        {"two overlapping: their box", {cat, fish}, {}, 4, {{300, 800, 670, 1060}}},
        {"two apart stay apart",
         {{10, 10, 50, 50}, {600, 10, 700, 50}},
         {},
         4,
         {{10, 10, 50, 50}, {600, 10, 700, 50}}},
        {"begun at the left edge of a scaled picture it meets",
         {cat},
         {fish},
         4,
         {{300, 800, 670, 1040}}},
        {"a scaled picture reaching off the canvas: from its edge",
         {cat},
         {{-5, 0, 1082, 1919}},
         4,
         {{0, 800, 670, 1040}}},
        {"a scaled picture it does not meet, or one begun inside it, moves nothing",
         {cat},
         {{100, 100, 200, 200}, {500, 900, 600, 1000}},
         4,
         {cat}},
        {"moved left into a second region: joined",
         {cat, {100, 1000, 200, 1100}},
         {{150, 950, 500, 1010}},
         4,
         {{100, 800, 670, 1100}}},
        {"moved left into a second scaled picture: begun at that one's edge too",
         {cat},
         {{350, 1000, 500, 1050}, {200, 1020, 360, 1030}},
         4,
         {{200, 800, 670, 1040}}},
        {"too many: the two whose box adds least are joined",
         {{0, 0, 10, 10}, {20, 0, 30, 10}, {500, 500, 510, 510}},
         {},
         2,
         {{0, 0, 30, 10}, {500, 500, 510, 510}}},
        {"joined ones that then overlap another become one",
         {{0, 0, 50, 10}, {60, 0, 110, 10}, {52, 5, 58, 30}},
         {},
         2,
         {{0, 0, 110, 30}}},
    };
    // The later rows need more than one step. Cat starts at 400, meets a picture that starts at
    // 350, and from there reaches another that starts at 200, so its region begins at 200. In the
    // last row, joining the first two adds only 100 pixels of area, but their box then overlaps
    // the third, so one region is left although two were allowed.
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        EXPECT_EQ(redrawRegions(k.changed, k.scaled, 1082, 1919, k.most), k.regions);
    }
}
