#include "game/app/WebPanelRule.h"

#include "engine/core/Director.h"
#include "engine/scene/WebView.h"
#include "engine/services/Browser.h"

WebPanelRule::WebPanelRule(std::string site, std::vector<std::string> paths)
    : site_(std::move(site)), paths_(std::move(paths)) {}

bool WebPanelRule::allows(const std::string& url) const {
    for (const auto& p : paths_) {
        if (url == site_ + p) return true;
    }
    return false;
}

void WebPanelRule::guard(engine::WebView* panel) const {
    WebPanelRule rule = *this;
    panel->setShouldStartLoading([rule](const std::string& url) {
        if (rule.allows(url)) return true;
        if (auto* browser = engine::Director::instance().services().browser) browser->open(url);
        return false;
    });
}
