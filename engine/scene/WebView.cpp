#include "engine/scene/WebView.h"

#include "engine/core/Director.h"
#include "engine/services/WebEngine.h"

namespace engine {

WebView* WebView::create() {
    auto* w = new WebView();
    w->autorelease();
    return w;
}

void WebView::loadURL(const std::string& url) {
    url_ = url;
    if (auto* web = Director::instance().services().web) web->loadStarted(url);
    // The page is "loaded" in the next frame; a newer load replaces this one.
    schedule("load", 0, [this, url](float) {
        unschedule("load");
        if (didFinish_) didFinish_(url);
    });
}

void WebView::navigate(const std::string& url) {
    bool allowed = !shouldStart_ || shouldStart_(url);
    if (auto* web = Director::instance().services().web) web->navigationDecided(url, allowed);
    if (allowed) loadURL(url);
}

void WebView::draw(DrawList& out, const Transform& world, uint8_t opacity) const {
    if (opacity == 0) return;
    DrawCommand& c = out.add(DrawCommand::Kind::WebPanel);
    c.content = url_;
    c.corners = quadCorners(world, contentSize());
    c.color.a = opacity;
}

std::string WebView::describe() const {
    return "text=\"" + url_ + "\"";
}

}  // namespace engine
