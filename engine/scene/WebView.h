#pragma once
// An embedded web page panel. The platform's web engine is told of every load and decision;
// a load finishes one frame after it starts. A navigation (a link followed inside the page)
// first asks the should-start hook, which allows or refuses it. While it is visible on screen
// the panel swallows the touches that begin inside it, and a tap that ends inside it is told
// to the web engine (WebEngine::panelTapped).
#include <functional>

#include "engine/scene/Node.h"

namespace engine {

class WebView : public Node {
public:
    void loadURL(const std::string& url);
    // A link inside the page leads to url.
    void navigate(const std::string& url);
    const std::string& url() const { return url_; }
    void setScalesPageToFit(bool on) { scalesToFit_ = on; }
    bool scalesPageToFit() const { return scalesToFit_; }
    void setShouldStartLoading(std::function<bool(const std::string&)> hook) {
        shouldStart_ = std::move(hook);
    }
    void setDidFinishLoading(std::function<void(const std::string&)> hook) {
        didFinish_ = std::move(hook);
    }
    void draw(DrawList& out, const Transform& world, uint8_t opacity) const override;
    std::string className() const override { return "WebView"; }
    std::string describe() const override;

protected:
    WebView();

private:
    std::string url_;
    bool scalesToFit_ = false;
    std::function<bool(const std::string&)> shouldStart_;
    std::function<void(const std::string&)> didFinish_;
};

}  // namespace engine
