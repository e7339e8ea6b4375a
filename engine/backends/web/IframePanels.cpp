#include "engine/backends/web/IframePanels.h"

#include <emscripten.h>

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/WebView.h"

EM_JS(void, nw_panels_attach, (const char* site),
      { NekoPanels.attach(NekoCanvas.canvas, UTF8ToString(site)); });
EM_JS(void, nw_panels_begin, (float width, float height), { NekoPanels.begin(width, height); });
EM_JS(void, nw_panels_panel,
      (const char* url, float tlx, float tly, float trx, float try_, float blx, float bly,
       int alpha),
      { NekoPanels.panel(UTF8ToString(url), tlx, tly, trx, try_, blx, bly, alpha); });
EM_JS(void, nw_panels_end, (), { NekoPanels.end(); });

namespace engine {

namespace {
struct Box {
    float x0, y0, x1, y1;
};

Box bounds(const std::array<Vec2, 4>& q) {
    Box b{q[0].x, q[0].y, q[0].x, q[0].y};
    for (const Vec2& p : q) {
        b.x0 = std::min(b.x0, p.x);
        b.y0 = std::min(b.y0, p.y);
        b.x1 = std::max(b.x1, p.x);
        b.y1 = std::max(b.y1, p.y);
    }
    return b;
}

// Whether a picture or fill drawn after the panel at `i` covers all of the panel that is on
// the screen (a dialog's backdrop over it). A frame can only lie over the canvas, so such a
// panel shows no frame: the canvas shows what covers it.
bool coveredLater(const DrawList& list, size_t i, Size design) {
    Box p = bounds(list[i].corners);
    p = {std::max(p.x0, 0.0f), std::max(p.y0, 0.0f), std::min(p.x1, design.width),
         std::min(p.y1, design.height)};
    for (size_t j = i + 1; j < list.size(); ++j) {
        const DrawCommand& c = list[j];
        if (c.color.a == 0) continue;
        if (c.kind != DrawCommand::Kind::Picture && c.kind != DrawCommand::Kind::Fill) continue;
        Box b = bounds(c.corners);
        if (b.x0 <= p.x0 && b.y0 <= p.y0 && b.x1 >= p.x1 && b.y1 >= p.y1) return true;
    }
    return false;
}

// The last visible web view in the tree showing url.
WebView* panelShowing(Node* node, const std::string& url) {
    WebView* found = nullptr;
    if (auto* w = dynamic_cast<WebView*>(node); w && w->url() == url && w->isVisibleOnScreen()) {
        found = w;
    }
    for (Node* child : node->children()) {
        if (WebView* w = panelShowing(child, url)) found = w;
    }
    return found;
}
}  // namespace

IframePanels::IframePanels(const std::string& site) {
    nw_panels_attach(site.c_str());
}

void IframePanels::place(const DrawList& list, Size design, bool whole) {
    std::vector<DrawCommand> shown;
    for (size_t i = 0; i < list.size(); ++i) {
        const DrawCommand& c = list[i];
        if (c.kind == DrawCommand::Kind::WebPanel && !coveredLater(list, i, design))
            shown.push_back(c);
    }
    // Placing asks the page for the canvas's box and restyles the frames: a layout each time.
    if (!whole && shown == placed_ && design == placedDesign_) return;
    nw_panels_begin(design.width, design.height);
    for (const DrawCommand& c : shown) {
        const Vec2 tl = c.corners[3], tr = c.corners[2], bl = c.corners[0];
        nw_panels_panel(c.content.c_str(), tl.x, tl.y, tr.x, tr.y, bl.x, bl.y, c.color.a);
    }
    nw_panels_end();
    placed_ = std::move(shown);
    placedDesign_ = design;
}

}  // namespace engine

extern "C" {
// From the page: a link followed in the panel showing `panel`.
EMSCRIPTEN_KEEPALIVE void nw_panel_link(const char* panel, const char* url) {
    engine::Node* scene = engine::Director::instance().runningScene();
    if (!scene) return;
    if (engine::WebView* w = engine::panelShowing(scene, panel)) w->navigate(url);
}
}
