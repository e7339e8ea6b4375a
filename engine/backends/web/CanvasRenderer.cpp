/*
 * Draws a frame's commands onto the page's canvas through small JavaScript bridges, repainting
 * only the parts that differ from the last frame drawn. A frame is drawn only once its visible
 * pictures have finished loading or failed; until then the canvas keeps the earlier one. The new
 * commands are then joined into one list, given pixel bounds and compared with the kept list to
 * find regions, and the commands touching each region are drawn again in list order. A new canvas
 * size makes the whole canvas one region. Design space has its origin at the bottom left and
 * canvas pixels at the top left, so y is flipped on the way.
 */
#include "engine/backends/web/CanvasRenderer.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>

#include "engine/core/ChangedCommands.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/services/Files.h"

// The page's side: engine/backends/web/js/canvas.js.
// 0 while the picture loads (asking for it); then 1, with its size (0 × 0 if it failed).
EM_JS(int, nw_canvas_picture_size, (const char* url, int* size), {
    const s = NekoCanvas.pictureSize(UTF8ToString(url));
    if (!s) return 0;
    HEAP32[size >> 2] = s[0];
    HEAP32[(size >> 2) + 1] = s[1];
    return 1;
});
// The pointer is a byte address while HEAP32 counts 4-byte ints, hence the shift: address 1024 is
// element 256, and the height goes to element 257.
EM_JS(void, nw_canvas_size, (int* size), {
    const s = NekoCanvas.size();
    HEAP32[size >> 2] = s[0];
    HEAP32[(size >> 2) + 1] = s[1];
});
EM_JS(void, nw_canvas_frame, (), { NekoCanvas.frame(); });
EM_JS(void, nw_canvas_begin, (int x, int y, int w, int h), { NekoCanvas.begin(x, y, w, h); });
EM_JS(void, nw_canvas_end, (), { NekoCanvas.end(); });
// Three corners fix a parallelogram, so rotation, slant and mirroring need no further arguments.
// The underscore in try_ avoids a reserved word.
EM_JS(void, nw_canvas_picture,
      (const char* url, float tlx, float tly, float trx, float try_, float blx, float bly,
       int alpha),
      { NekoCanvas.picture(UTF8ToString(url), tlx, tly, trx, try_, blx, bly, alpha); });
EM_JS(void, nw_canvas_copy, (const char* url, float x, float y, int w, int h, int alpha),
      { NekoCanvas.copy(UTF8ToString(url), x, y, w, h, alpha); });
EM_JS(void, nw_canvas_fill,
      (float tlx, float tly, float trx, float try_, float blx, float bly, int r, int g, int b,
       int a),
      { NekoCanvas.fill(tlx, tly, trx, try_, blx, bly, r, g, b, a); });
// The corners are canvas pixels, but the font size is passed in design points, unscaled.
EM_JS(void, nw_canvas_text,
      (const char* text, const char* font, float size, float tlx, float tly, float trx, float try_,
       float blx, float bly, int r, int g, int b, int a),
      {
          NekoCanvas.text(UTF8ToString(text), UTF8ToString(font), size, tlx, tly, trx, try_, blx,
                          bly, r, g, b, a);
      });

namespace engine {

CanvasRenderer::CanvasRenderer(std::string resRoot, const std::string& pagesSite, Size design)
    : root_(std::move(resRoot)), design_(design), panels_(pagesSite) {}

// Returns an empty string when the picture has no path under the root. The slash in the prefix
// test keeps a sibling such as "/res2" from matching "/res"; with root "/res", "/res/bg/a.png"
// becomes "res/bg/a.png".
std::string CanvasRenderer::urlOf(const std::string& picture) {
    const Files* files = Director::instance().services().files;
    std::string path = files ? files->fullPath(picture) : std::string();
    // The page serves the asset folder as "res/", the same tree the wasm file system mirrors.
    if (path.rfind(root_ + "/", 0) == 0) return "res/" + path.substr(root_.size() + 1);
    if (warned_.insert(picture).second) {
        log("warning: picture \"%s\" cannot be drawn: not found", picture.c_str());
    }
    return {};
}

// The URL is worked out on the first request for a name, and the size is asked for again on each
// call until the page answers. A picture without a URL counts as ready at once, and a failed one
// as ready with size 0 × 0, so neither holds a frame back for good.
const CanvasRenderer::Picture& CanvasRenderer::picture(const std::string& name) {
    auto [at, fresh] = pictures_.try_emplace(name);
    Picture& p = at->second;
    if (fresh) {
        p.url = urlOf(name);
        p.ready = p.url.empty();
    }
    if (!p.ready) {
        int size[2] = {0, 0};
        p.ready = nw_canvas_picture_size(p.url.c_str(), size) != 0;
        p.width = size[0];
        p.height = size[1];
    }
    return p;
}

// Goes on past the first picture that is not ready, so that one call starts loading all the
// visible ones in the list.
bool CanvasRenderer::picturesReady(const DrawList& list) {
    bool ready = true;
    for (const auto& c : list) {
        if (c.kind != DrawCommand::Kind::Picture || c.color.a == 0) continue;
        if (!picture(c.content).ready) ready = false;
    }
    return ready;
}

void CanvasRenderer::render(const DrawList& list, const DrawList& over) {
    complete_ = picturesReady(list) && picturesReady(over);
    // Leaves the canvas, the kept list and the panels as they were.
    if (!complete_) return;
    next_.clear();
    for (const auto& c : list) next_.push_back(c);
    for (const auto& c : over) next_.push_back(c);
    int size[2];
    nw_canvas_size(size);
    const int w = size[0], h = size[1];
    // A canvas given a new size has lost its pixels.
    if (w != keptWidth_ || h != keptHeight_) keptIsDrawn_ = false;
    // Set before the regions are worked out and drawn, because drawnFromCopy() measures against
    // this size.
    keptWidth_ = w;
    keptHeight_ = h;
    const float sx = float(w) / design_.width, sy = float(h) / design_.height;
    bounds_.clear();
    for (const auto& c : next_) bounds_.push_back(pixelBounds(c, sx, sy));
    const bool whole = !keptIsDrawn_;
    const std::vector<PixelArea> regions =
        whole ? std::vector<PixelArea>{{0, 0, w, h}} : changedRegions(sx, sy);
    if (!regions.empty()) nw_canvas_frame();
    for (const PixelArea& region : regions) {
        nw_canvas_begin(region.x0, region.y0, region.x1 - region.x0, region.y1 - region.y0);
        // Unchanged commands are drawn too where they meet the region, since they may lie under or
        // over the changed one.
        for (size_t i = 0; i < next_.size(); ++i) {
            if (next_[i].color.a != 0 && bounds_[i].meets(region)) draw(next_[i], sx, sy);
        }
        nw_canvas_end();
    }
    keptIsDrawn_ = true;
    // The list now on the canvas becomes the one the next frame is compared with; changedRegions()
    // must therefore run before this.
    std::swap(drawn_, next_);
    panels_.place(list, design_, whole);
}

PixelArea CanvasRenderer::pixelBounds(const DrawCommand& c, float sx, float sy) const {
    // Far beyond the canvas is as good as its edge, and keeps the sums below in int range.
    constexpr float kFar = 1 << 24;
    float x0 = kFar, y0 = kFar, x1 = -kFar, y1 = -kFar;
    for (Vec2 p : c.corners) {
        const float x = std::clamp(p.x * sx, -kFar, kFar);
        const float y = std::clamp((design_.height - p.y) * sy, -kFar, kFar);
        x0 = std::min(x0, x), x1 = std::max(x1, x), y0 = std::min(y0, y), y1 = std::max(y1, y);
    }
    // Two pixels for smoothing and rounding; a text's glyphs may overhang its measured box
    // (slanted strokes, marks above the ascent) by a part of its size in design points.
    float margin = 2;
    // With font size 40 and a scale of 1.5 the margin is 2 + 40 × 1.5 / 2 = 32 pixels.
    if (c.kind == DrawCommand::Kind::Text) margin += c.fontSize * std::max(sx, sy) / 2;
    // Rounds outwards, so the area never shrinks: a fill from x 10.4 to 20.2 gives 8 to 23 with
    // its margin of 2.
    return {int(std::floor(x0 - margin)), int(std::floor(y0 - margin)), int(std::ceil(x1 + margin)),
            int(std::ceil(y1 + margin))};
}

std::vector<PixelArea> CanvasRenderer::changedRegions(float sx, float sy) {
    const ChangedCommands d = changedCommands(drawn_, next_);
    std::vector<PixelArea> changed, scaled;
    auto add = [&](const DrawList& l, const std::vector<size_t>& which) {
        for (size_t i : which) {
            const DrawCommand& c = l[i];
            if (c.color.a == 0 || c.kind == DrawCommand::Kind::WebPanel) continue;
            // A changed command needs both its old and its new place repainted. bounds_ runs
            // parallel to next_ only, so old commands are measured again; the scale still fits
            // them because a resized canvas doesn't come this way.
            changed.push_back(&l == &next_ ? bounds_[i] : pixelBounds(c, sx, sy));
        }
    };
    add(drawn_, d.before);
    add(next_, d.after);
    for (size_t i = 0; i < next_.size(); ++i) {
        const DrawCommand& c = next_[i];
        if (c.kind == DrawCommand::Kind::Picture && c.color.a != 0 && !drawnFromCopy(c, sx, sy))
            scaled.push_back(bounds_[i]);
    }
    return redrawRegions(changed, scaled, keptWidth_, keptHeight_, kMaxRegions);
}

// True for an upright, unmirrored picture shown at its own size in design points, within one
// pixel, and covering at least a quarter of the canvas. On a 1920 × 1080 canvas at scale 1.5, a
// 640 × 360 picture covers 960 × 540 pixels, exactly a quarter, and passes; one 600 wide does not.
bool CanvasRenderer::drawnFromCopy(const DrawCommand& c, float sx, float sy) {
    if (c.kind != DrawCommand::Kind::Picture) return false;
    const Picture& p = picture(c.content);
    if (p.width <= 0 || p.height <= 0) return false;
    // Upright: the corners of design space's bottom-left origin, as canvas pixels.
    const Vec2 tl = c.corners[3], tr = c.corners[2], bl = c.corners[0];
    // Compared exactly, so even a slight rotation rules the copy out.
    if (tl.y != tr.y || tl.x != bl.x) return false;
    const float w = (tr.x - tl.x) * sx, h = (tl.y - bl.y) * sy;
    return std::abs(w - p.width * sx) < 1 && std::abs(h - p.height * sy) < 1 &&
           4 * w * h >= float(keptWidth_) * float(keptHeight_);
}

void CanvasRenderer::draw(const DrawCommand& c, float sx, float sy) {
    if (c.color.a == 0) return;
    // Canvas pixels of the top-left, top-right and bottom-left corners.
    auto px = [&](Vec2 p) { return Vec2{p.x * sx, (design_.height - p.y) * sy}; };
    const Vec2 tl = px(c.corners[3]), tr = px(c.corners[2]), bl = px(c.corners[0]);
    const Color& k = c.color;
    switch (c.kind) {
        case DrawCommand::Kind::Picture: {
            const std::string& url = picture(c.content).url;
            if (url.empty()) break;
            if (drawnFromCopy(c, sx, sy)) {
                // The copy takes a whole-pixel size, so the width and height are rounded; the
                // position keeps its fraction.
                nw_canvas_copy(url.c_str(), tl.x, tl.y, int(std::lround(tr.x - tl.x)),
                               int(std::lround(bl.y - tl.y)), k.a);
            } else {
                nw_canvas_picture(url.c_str(), tl.x, tl.y, tr.x, tr.y, bl.x, bl.y, k.a);
            }
            break;
        }
        case DrawCommand::Kind::Text:
            nw_canvas_text(c.content.c_str(), c.font.c_str(), c.fontSize, tl.x, tl.y, tr.x, tr.y,
                           bl.x, bl.y, k.r, k.g, k.b, k.a);
            break;
        case DrawCommand::Kind::Fill:
            nw_canvas_fill(tl.x, tl.y, tr.x, tr.y, bl.x, bl.y, k.r, k.g, k.b, k.a);
            break;
        case DrawCommand::Kind::WebPanel:
            break;  // a frame over the canvas (IframePanels)
    }
}

}  // namespace engine
