#pragma once
// One of the maker's pages in a framed web view with a close button, over the screen that
// opened it; in this game the contact page, opened from the settings. Only the maker's four
// known pages open inside; every other address goes to the system browser.
//
// Opening: create, add to the opener at z 99, then dispToiawase(). The layer swallows every
// touch while it is open; closing removes it and shows the opener again.
#include "engine/scene/Layer.h"

namespace engine {
class Sprite;
class WebView;
}  // namespace engine

class WebViewLayer : public engine::Layer {
public:
    // Shows the contact page.
    void dispToiawase();
    void closeCallback(engine::Node* sender);

    std::string className() const override { return "WebViewLayer"; }

protected:
    WebViewLayer();

private:
    void initLayer();

    engine::WebView* webView = nullptr;
    engine::Sprite* pageFrame = nullptr;
};
