#pragma once
// Draws the engine's draw list on the page's 2-D canvas (engine/backends/web/js/canvas.js).
//   Picture  - the picture file as the browser decodes it, under the quad's affine transform;
//              the colour's alpha is the opacity (the game draws no tinted pictures).
//   Text     - drawn by the browser in the web font of the command's font name (WebFonts),
//              laid out as SdlFonts measures it: lines left-aligned, one line skip apart.
//   Fill     - a plain coloured quad.
//   WebPanel - nothing on the canvas: the page itself in a frame over it (IframePanels).
// Design space (origin bottom left) is stretched over the whole canvas backing store, y flipped.
// Pictures are fetched the first time a frame names them. A frame that names a picture still
// on its way is not drawn: the canvas keeps the previous frame, and render() reports the frame
// as incomplete so that the host draws it again once the picture has come.
// A picture that no search folder holds is one warning and is left out.
// The canvas keeps its pixels between frames, so a frame redraws only where its list differs
// from the one drawn before (frameDifference): the commands that changed cover a few bands of
// rows, each from the canvas's left edge; each band is cleared and the commands that reach
// into it are drawn again, clipped to it. What lies outside the bands is drawn by the same
// commands in both lists, so the canvas ends up as a whole redraw would leave it.
#include <set>
#include <string>
#include <vector>

#include "engine/backends/web/IframePanels.h"
#include "engine/services/Renderer.h"

namespace engine {

class CanvasRenderer : public Renderer {
public:
    // `pagesSite` is the maker's web host as the game names it, whose pages this site serves.
    CanvasRenderer(std::string resRoot, const std::string& pagesSite, Size design = {640, 1136});

    void render(const DrawList& list) override { render(list, {}); }
    // The game's list, then `over` (the host's overlay: the reward video) on top.
    void render(const DrawList& list, const DrawList& over);
    // False when the last render() was held back for a picture still loading.
    bool lastFrameComplete() const { return complete_; }
    // The next render() draws the whole canvas (its pixels were lost, or a test compares).
    void drawWholeNext() { keptIsDrawn_ = false; }

private:
    // Canvas pixels, [x0, x1) × [y0, y1).
    struct Area {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool empty() const { return x0 >= x1 || y0 >= y1; }
        bool meets(const Area& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    };

    void draw(const DrawCommand& c, float sx, float sy);
    // The pixels a command can change, with a margin for filtering and for glyphs that reach
    // past the measured box of their text.
    Area pixelBounds(const DrawCommand& c, float sx, float sy) const;
    // Where next_ differs from drawn_, within a canvas of w × h: bands of rows apart from one
    // another, top to bottom, at most kMaxBands.
    std::vector<Area> changedBands(int w, int h, float sx, float sy) const;
    static constexpr size_t kMaxBands = 4;
    // The address the page fetches a picture from; empty when no search folder holds it.
    std::string urlOf(const std::string& picture);
    // False when a picture of the list is still loading (and asks for it).
    bool picturesReady(const DrawList& list);

    std::string root_;
    Size design_;
    IframePanels panels_;
    bool complete_ = true;
    std::set<std::string> warned_;
    DrawList drawn_;  // what the canvas shows
    DrawList next_;   // the frame being drawn
    int keptWidth_ = 0, keptHeight_ = 0;
    bool keptIsDrawn_ = false;
};

}  // namespace engine
