/*
 * Keeps banner registrations by slot id, with the shown ids in a separate set, and draws a
 * placeholder for each shown slot. show() accepts an id only after registerInlineAd(); registering
 * it again replaces the entry and leaves it shown or hidden as it was. appendOverlay() works out
 * each rectangle afresh, so a new registration or design size takes effect at the next draw.
 */
#include "engine/backends/desktop/DesktopBanner.h"

#include "engine/backends/desktop/PlaceholderDrawing.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr float kPointsPerDp = 2;

Size sizeInDp(int code) {
    switch (code) {
        case 1:
            return {320, 100};
        case 2:
            return {300, 250};
        case 3:
            return {728, 90};
        default:
            return {320, 50};
    }
}
}  // namespace

void DesktopBanner::registerInlineAd(const std::string& slotId, int adSize, int horizontalAlign,
                                     int verticalAlign, int, int x, int y) {
    slots_[slotId] = {adSize, horizontalAlign, verticalAlign, x, y};
}

void DesktopBanner::show(const std::string& slotId) {
    if (!slots_.count(slotId)) {
        log("banner: slot %s is not registered", slotId.c_str());
        return;
    }
    shown_.insert(slotId);
}

Rect DesktopBanner::slotRect(const std::string& slotId, Size design) const {
    auto it = slots_.find(slotId);
    if (it == slots_.end()) return {};
    const Slot& s = it->second;
    Size dp = sizeInDp(s.size);
    Size size{dp.width * kPointsPerDp, dp.height * kPointsPerDp};
    float dx = float(s.x) * kPointsPerDp, dy = float(s.y) * kPointsPerDp;
    float left = s.horizontal == 1   ? 0
                 : s.horizontal == 2 ? (design.width - size.width) / 2
                 : s.horizontal == 3 ? design.width - size.width
                                     : 0;
    // Measured from the top, as the network places it; design space counts from the bottom.
    float top = s.vertical == 2   ? (design.height - size.height) / 2
                : s.vertical == 3 ? design.height - size.height
                                  : 0;
    // Flips the distance from the top into a bottom edge. On a 640×960 design, a bottom-aligned
    // 320×50 slot without offsets is 100 high with top 860, so its y is 960 - 860 - 100 = 0.
    return {{left + dx, design.height - (top + dy) - size.height}, size};
}

void DesktopBanner::appendOverlay(DrawList& out, Size design, Fonts* fonts) const {
    for (const auto& id : shown_) {
        Rect r = slotRect(id, design);
        appendPlaceholder(out, r, {255, 214, 0, 235}, {90, 60, 0, 255},
                          {"AD banner", id.substr(0, 16)}, fonts);
    }
}

}  // namespace engine
