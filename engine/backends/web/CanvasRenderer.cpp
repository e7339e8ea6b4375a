#include "engine/backends/web/CanvasRenderer.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Director.h"
#include "engine/core/FrameDifference.h"
#include "engine/core/Log.h"
#include "engine/services/Files.h"

// The page's side: engine/backends/web/js/canvas.js.
EM_JS(int, nw_canvas_picture_ready, (const char* url),
      { return NekoCanvas.pictureReady(UTF8ToString(url)) ? 1 : 0; });
EM_JS(void, nw_canvas_size, (int* size), {
    const s = NekoCanvas.size();
    HEAP32[size >> 2] = s[0];
    HEAP32[(size >> 2) + 1] = s[1];
});
EM_JS(void, nw_canvas_frame, (), { NekoCanvas.frame(); });
EM_JS(void, nw_canvas_begin, (int x, int y, int w, int h), { NekoCanvas.begin(x, y, w, h); });
EM_JS(void, nw_canvas_end, (), { NekoCanvas.end(); });
EM_JS(void, nw_canvas_picture,
      (const char* url, float tlx, float tly, float trx, float try_, float blx, float bly,
       int alpha),
      { NekoCanvas.picture(UTF8ToString(url), tlx, tly, trx, try_, blx, bly, alpha); });
EM_JS(void, nw_canvas_fill,
      (float tlx, float tly, float trx, float try_, float blx, float bly, int r, int g, int b,
       int a),
      { NekoCanvas.fill(tlx, tly, trx, try_, blx, bly, r, g, b, a); });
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

bool CanvasRenderer::picturesReady(const DrawList& list) {
    bool ready = true;
    for (const auto& c : list) {
        if (c.kind != DrawCommand::Kind::Picture || c.color.a == 0) continue;
        std::string url = urlOf(c.content);
        if (!url.empty() && !nw_canvas_picture_ready(url.c_str())) ready = false;
    }
    return ready;
}

void CanvasRenderer::render(const DrawList& list, const DrawList& over) {
    complete_ = picturesReady(list) && picturesReady(over);
    if (!complete_) return;
    next_.clear();
    for (const auto& c : list) next_.push_back(c);
    for (const auto& c : over) next_.push_back(c);
    int size[2];
    nw_canvas_size(size);
    const int w = size[0], h = size[1];
    // A canvas given a new size has lost its pixels.
    if (w != keptWidth_ || h != keptHeight_) keptIsDrawn_ = false;
    keptWidth_ = w;
    keptHeight_ = h;
    const float sx = float(w) / design_.width, sy = float(h) / design_.height;
    const std::vector<Area> bands =
        keptIsDrawn_ ? changedBands(w, h, sx, sy) : std::vector<Area>{{0, 0, w, h}};
    if (!bands.empty()) nw_canvas_frame();
    for (const Area& band : bands) {
        nw_canvas_begin(band.x0, band.y0, band.x1 - band.x0, band.y1 - band.y0);
        for (const auto& c : next_) {
            if (c.color.a != 0 && pixelBounds(c, sx, sy).meets(band)) draw(c, sx, sy);
        }
        nw_canvas_end();
    }
    keptIsDrawn_ = true;
    std::swap(drawn_, next_);
    panels_.place(list, design_);
}

CanvasRenderer::Area CanvasRenderer::pixelBounds(const DrawCommand& c, float sx, float sy) const {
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
    if (c.kind == DrawCommand::Kind::Text) margin += c.fontSize * std::max(sx, sy) / 2;
    return {int(std::floor(x0 - margin)), int(std::floor(y0 - margin)), int(std::ceil(x1 + margin)),
            int(std::ceil(y1 + margin))};
}

std::vector<CanvasRenderer::Area> CanvasRenderer::changedBands(int w, int h, float sx,
                                                               float sy) const {
    const FrameDifference d = frameDifference(drawn_, next_);
    std::vector<Area> changed;
    auto add = [&](const DrawList& l) {
        for (size_t i = d.head; i + d.tail < l.size(); ++i) {
            const DrawCommand& c = l[i];
            if (c.color.a == 0 || c.kind == DrawCommand::Kind::WebPanel) continue;
            const Area b = pixelBounds(c, sx, sy);
            // From the canvas's left edge: Chromium's software rasteriser steps a scaled
            // picture's samples from where the clipped row begins, so a row begun elsewhere
            // can differ from a whole redraw in a column by a level or two. Only the part on
            // the canvas: a sprite parked far off it widens nothing.
            const Area shown{0, std::max(b.y0, 0), std::min(b.x1, w), std::min(b.y1, h)};
            if (!shown.empty() && b.x0 < w) changed.push_back(shown);
        }
    };
    add(drawn_);
    add(next_);
    std::sort(changed.begin(), changed.end(),
              [](const Area& a, const Area& b) { return a.y0 < b.y0; });
    std::vector<Area> bands;
    auto join = [](Area& into, const Area& b) {
        into.y1 = std::max(into.y1, b.y1);
        into.x1 = std::max(into.x1, b.x1);
    };
    for (const Area& b : changed) {
        if (!bands.empty() && b.y0 <= bands.back().y1) {
            join(bands.back(), b);
        } else {
            bands.push_back(b);
        }
    }
    // Too many: the two bands closest together become one, until few enough are left.
    while (bands.size() > kMaxBands) {
        size_t closest = 0;
        for (size_t i = 1; i + 1 < bands.size(); ++i) {
            if (bands[i + 1].y0 - bands[i].y1 < bands[closest + 1].y0 - bands[closest].y1) {
                closest = i;
            }
        }
        join(bands[closest], bands[closest + 1]);
        bands.erase(bands.begin() + std::ptrdiff_t(closest) + 1);
    }
    return bands;
}

void CanvasRenderer::draw(const DrawCommand& c, float sx, float sy) {
    if (c.color.a == 0) return;
    // Canvas pixels of the top-left, top-right and bottom-left corners.
    auto px = [&](Vec2 p) { return Vec2{p.x * sx, (design_.height - p.y) * sy}; };
    const Vec2 tl = px(c.corners[3]), tr = px(c.corners[2]), bl = px(c.corners[0]);
    const Color& k = c.color;
    switch (c.kind) {
        case DrawCommand::Kind::Picture: {
            std::string url = urlOf(c.content);
            if (!url.empty())
                nw_canvas_picture(url.c_str(), tl.x, tl.y, tr.x, tr.y, bl.x, bl.y, k.a);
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
