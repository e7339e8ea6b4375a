/*
 * Turns the changed rectangles of a frame into a few disjoint regions. They are clipped to the
 * target, settled against each other and the scaled pictures, merged in pairs while too many, and
 * sorted. Each merge can create new overlaps, so settling follows it every time.
 */
#include "engine/core/RedrawRegions.h"

#include <algorithm>
#include <cstdint>

namespace engine {

namespace {
PixelArea bothOf(const PixelArea& a, const PixelArea& b) {
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

// Widened before multiplying, so a large area does not overflow int.
int64_t areaOf(const PixelArea& a) {
    return int64_t(a.x1 - a.x0) * (a.y1 - a.y0);
}

// Joins overlapping regions and moves left edges out of scaled pictures, until neither is left.
void settle(std::vector<PixelArea>& regions, const std::vector<PixelArea>& scaled) {
    // A widened region may meet another picture or region, hence the repeat. It ends because left
    // edges only move left, to one of the pictures' edges or 0, and joins only lower the count.
    for (bool moved = true; moved;) {
        moved = false;
        for (PixelArea& r : regions) {
            for (const PixelArea& s : scaled) {
                const int edge = std::max(s.x0, 0);
                // A region starting at 60 that meets a picture starting at 40 is moved to 40; for
                // a picture starting at -5 it is moved to 0.
                if (s.meets(r) && edge < r.x0) r.x0 = edge, moved = true;
            }
        }
        for (size_t i = 0; i < regions.size(); ++i) {
            for (size_t j = i + 1; j < regions.size();) {
                if (regions[i].meets(regions[j])) {
                    regions[i] = bothOf(regions[i], regions[j]);
                    // j stays put, as the next region has slid into its place.
                    regions.erase(regions.begin() + std::ptrdiff_t(j));
                    moved = true;
                } else {
                    ++j;
                }
            }
        }
    }
}
}  // namespace

std::vector<PixelArea> redrawRegions(const std::vector<PixelArea>& changed,
                                     const std::vector<PixelArea>& scaled, int width, int height,
                                     size_t maxRegions) {
    std::vector<PixelArea> regions;
    for (const PixelArea& c : changed) {
        const PixelArea shown{std::max(c.x0, 0), std::max(c.y0, 0), std::min(c.x1, width),
                              std::min(c.y1, height)};
        if (!shown.empty()) regions.push_back(shown);
    }
    settle(regions, scaled);
    // Too many: the two whose joint box adds the least area become one, until few enough.
    while (regions.size() > std::max<size_t>(maxRegions, 1)) {
        size_t a = 0, b = 1;
        int64_t least = INT64_MAX;
        for (size_t i = 0; i < regions.size(); ++i) {
            for (size_t j = i + 1; j < regions.size(); ++j) {
                // Two 10 by 10 squares side by side with a gap of 10 have a joint box of 300, so
                // joining them adds 100.
                const int64_t added = areaOf(bothOf(regions[i], regions[j])) - areaOf(regions[i]) -
                                      areaOf(regions[j]);
                if (added < least) least = added, a = i, b = j;
            }
        }
        regions[a] = bothOf(regions[a], regions[b]);
        regions.erase(regions.begin() + std::ptrdiff_t(b));
        settle(regions, scaled);
    }
    std::sort(regions.begin(), regions.end(), [](const PixelArea& p, const PixelArea& q) {
        return p.y0 != q.y0 ? p.y0 < q.y0 : p.x0 < q.x0;
    });
    return regions;
}

}  // namespace engine
