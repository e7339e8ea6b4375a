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
// from the one drawn before (changedCommands): the commands that changed cover a few regions
// (redrawRegions); each is cleared and the commands that reach into it are drawn again,
// clipped to it. What lies outside the regions is drawn by the same commands in both lists, so
// the canvas ends up as a whole redraw would leave it.
// A backdrop (a picture drawn upright at its own size in points over a quarter of the canvas
// or more) is drawn from a copy the page scaled to the canvas once: each frame then copies its
// pixels instead of scaling it again, and a region may begin anywhere inside it.
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/backends/web/IframePanels.h"
#include "engine/core/RedrawRegions.h"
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
    // A picture the game names, as the page has it.
    struct Picture {
        std::string url;  // empty when no search folder holds it
        bool ready = false;
        int width = 0, height = 0;  // its pixels (none when it failed to load)
    };

    void draw(const DrawCommand& c, float sx, float sy);
    // The pixels a command can change, with a margin for filtering and for glyphs that reach
    // past the measured box of their text.
    PixelArea pixelBounds(const DrawCommand& c, float sx, float sy) const;
    // Where next_ differs from drawn_: regions apart from one another, at most kMaxRegions.
    std::vector<PixelArea> changedRegions(float sx, float sy);
    static constexpr size_t kMaxRegions = 4;
    // True for a backdrop, drawn from the page's copy scaled to the canvas.
    bool drawnFromCopy(const DrawCommand& c, float sx, float sy);
    // The address the page fetches a picture from; empty when no search folder holds it.
    std::string urlOf(const std::string& picture);
    // The picture, asked for the first time it is named; its size once it has come.
    const Picture& picture(const std::string& name);
    // False when a picture of the list is still loading (and asks for it).
    bool picturesReady(const DrawList& list);

    std::string root_;
    Size design_;
    IframePanels panels_;
    bool complete_ = true;
    std::set<std::string> warned_;
    std::unordered_map<std::string, Picture> pictures_;
    DrawList drawn_;                 // what the canvas shows
    DrawList next_;                  // the frame being drawn
    std::vector<PixelArea> bounds_;  // pixelBounds of next_'s commands
    int keptWidth_ = 0, keptHeight_ = 0;
    bool keptIsDrawn_ = false;
};

}  // namespace engine
