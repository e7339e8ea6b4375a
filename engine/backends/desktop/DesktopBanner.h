#pragma once
// Banner slots on the desktop, where no ad network runs: a shown slot is a clearly marked
// placeholder bar drawn over the game at the place its registration asks for.
//
// The registration codes are read as the banner network's enumerations:
//   size        0: 320×50, 1: 320×100, 2: 300×250, 3: 728×90 (density-independent pixels)
//   horizontal  1: left, 2: centre, 3: right, else at x
//   vertical    1: top, 2: middle, 3: bottom, else at y from the top
// A density-independent pixel is two design points (the design screen is 320 wide).
// Offsets x and y move the bar right and down; the adjust mode does not change a placeholder.
#include <map>
#include <set>
#include <string>

#include "engine/core/DrawList.h"
#include "engine/services/Banner.h"

namespace engine {

class Fonts;

class DesktopBanner : public Banner {
public:
    void registerInlineAd(const std::string& slotId, int adSize, int horizontalAlign,
                          int verticalAlign, int adjustMode, int x, int y) override;
    void show(const std::string& slotId) override;
    void hide(const std::string& slotId) override { shown_.erase(slotId); }

    // Where a registered slot's bar goes, in design points; empty for an unknown slot.
    Rect slotRect(const std::string& slotId, Size design) const;
    // Appends the bars of the shown slots, with their caption when fonts are given.
    void appendOverlay(DrawList& out, Size design, Fonts* fonts) const;

private:
    struct Slot {
        int size, horizontal, vertical, x, y;
    };
    std::map<std::string, Slot> slots_;
    std::set<std::string> shown_;
};

}  // namespace engine
