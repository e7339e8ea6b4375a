#pragma once
// The browser's web panels (engine/backends/web/js/panels.js): each WebPanel command of a drawn
// frame places an <iframe> at its quad over the canvas, showing this site's copy of the maker's
// page (the site serves the maker's pages at their own paths); panels no longer drawn lose
// their frames, and so does a panel that a later picture or fill covers whole (a dialog's
// backdrop), since a frame can only lie over everything the canvas draws. A link followed in a page
// is handed to the running scene's visible web view showing that page (WebView::navigate), whose
// rule allows it or opens it in a new tab.
#include <string>
#include <vector>

#include "engine/core/DrawList.h"

namespace engine {

class IframePanels {
public:
    // `site` is the maker's web host as the game names it ("https://host").
    explicit IframePanels(const std::string& site);
    // Places the frames for the panels of `list`, a frame of a screen of `design` points.
    // Frames already where the same panels put them are left alone (a frame drawn whole, as
    // after the canvas moved or was resized, places them again).
    void place(const DrawList& list, Size design, bool whole);

private:
    std::vector<DrawCommand> placed_;  // the panels the frames show, as last placed
    Size placedDesign_;
};

}  // namespace engine
