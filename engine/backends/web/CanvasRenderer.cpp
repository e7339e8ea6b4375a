#include "engine/backends/web/CanvasRenderer.h"

#include <emscripten.h>

#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/services/Files.h"

// The page's side: engine/backends/web/js/canvas.js.
EM_JS(int, nw_canvas_picture_ready, (const char* url),
      { return NekoCanvas.pictureReady(UTF8ToString(url)) ? 1 : 0; });
EM_JS(void, nw_canvas_begin, (float* size), {
    const s = NekoCanvas.begin();
    HEAPF32[size >> 2] = s[0];
    HEAPF32[(size >> 2) + 1] = s[1];
});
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
    float size[2];
    nw_canvas_begin(size);
    const float sx = size[0] / design_.width, sy = size[1] / design_.height;
    for (const auto& c : list) draw(c, sx, sy);
    for (const auto& c : over) draw(c, sx, sy);
    panels_.place(list, design_);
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
