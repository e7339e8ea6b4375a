#pragma once
// Where a target that keeps its pixels is drawn again after a frame changed parts of it: the
// rectangles that changed, joined into a few regions, each of which the target clears and
// draws again from every command reaching into it, clipped to it.
// A picture scaled as it is drawn is sampled by some rasterisers (Chromium's software one) in
// steps from where each clipped row begins, so a row begun inside the picture can differ from
// a whole redraw by a level or two; a row begun left of it cannot. So a region that meets such
// a picture begins no further right than the picture's left edge (or the target's).
#include <cstddef>
#include <vector>

namespace engine {

// Pixels [x0, x1) × [y0, y1).
struct PixelArea {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x0 >= x1 || y0 >= y1; }
    bool meets(const PixelArea& o) const {
        return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1;
    }
    bool operator==(const PixelArea&) const = default;
};

// The regions to draw again on a target of width × height, at most maxRegions of them, none
// overlapping another, top to bottom: `changed` holds what the frame changed, `scaled` the
// pictures it draws scaled.
std::vector<PixelArea> redrawRegions(const std::vector<PixelArea>& changed,
                                     const std::vector<PixelArea>& scaled, int width, int height,
                                     size_t maxRegions);

}  // namespace engine
