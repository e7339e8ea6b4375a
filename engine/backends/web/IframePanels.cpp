#include "engine/backends/web/IframePanels.h"

#include <emscripten.h>

#include "engine/core/Director.h"
#include "engine/scene/WebView.h"

EM_JS(void, nw_panels_attach, (const char* site), {
    NekoPanels.attach(NekoCanvas.canvas, UTF8ToString(site), (panel, url) => {
        const copy = (text) => {
            const size = text.length * 4 + 1, at = Module._malloc(size);
            Module.stringToUTF8(text, at, size);
            return at;
        };
        const p = copy(panel), u = copy(url);
        Module._nw_panel_link(p, u);
        Module._free(p);
        Module._free(u);
    });
});
EM_JS(void, nw_panels_begin, (float width, float height), { NekoPanels.begin(width, height); });
EM_JS(void, nw_panels_panel,
      (const char* url, float tlx, float tly, float trx, float try_, float blx, float bly,
       int alpha),
      { NekoPanels.panel(UTF8ToString(url), tlx, tly, trx, try_, blx, bly, alpha); });
EM_JS(void, nw_panels_end, (), { NekoPanels.end(); });

namespace engine {

namespace {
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

void IframePanels::place(const DrawList& list, Size design) {
    nw_panels_begin(design.width, design.height);
    for (const auto& c : list) {
        if (c.kind != DrawCommand::Kind::WebPanel) continue;
        const Vec2 tl = c.corners[3], tr = c.corners[2], bl = c.corners[0];
        nw_panels_panel(c.content.c_str(), tl.x, tl.y, tr.x, tr.y, bl.x, bl.y, c.color.a);
    }
    nw_panels_end();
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
