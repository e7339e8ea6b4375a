#include "engine/scene/WebView.h"

#include <memory>

#include "engine/core/Director.h"
#include "engine/core/TouchListener.h"
#include "engine/services/WebEngine.h"

namespace engine {

WebView::WebView() {
    // A panel on screen takes the touches inside it, as a platform's web view over the game
    // does; a tap that ends inside goes to the platform. The listener dies with the panel.
    auto touch = std::make_shared<TouchListener>();
    touch->swallow = true;
    touch->onBegan = [this](const Touch& t) {
        return isVisibleOnScreen() && worldBoundingBox().contains(t.location);
    };
    touch->onEnded = [this](const Touch& t) {
        if (url_.empty() || !worldBoundingBox().contains(t.location)) return;
        if (auto* web = Director::instance().services().web) web->panelTapped(url_);
    };
    addTouchListener(touch);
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
    // The engine hears of refusals too, and of an approval before the load starts.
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
