/*
 * Tests an address as a whole against the site joined with each listed path, and hooks that test
 * into a web view.
 */
#include "game/app/WebPanelRule.h"

#include "engine/core/Director.h"
#include "engine/scene/WebView.h"
#include "engine/services/Browser.h"
#include "engine/services/UrlScheme.h"

WebPanelRule::WebPanelRule(std::string site, std::vector<std::string> paths)
    : site_(std::move(site)), paths_(std::move(paths)) {}

bool WebPanelRule::allows(const std::string& url) const {
    // The scheme in any case, the rest exactly.
    std::string scheme = engine::urlScheme(site_);
    if (engine::urlScheme(url) != scheme) return false;
    for (const auto& p : paths_) {
        // The schemes are equal by now, so one offset skips them in both strings.
        if (url.compare(scheme.size(), std::string::npos, site_ + p, scheme.size()) == 0) {
            return true;
        }
    }
    return false;
}

void WebPanelRule::guard(engine::WebView* panel) const {
    // The hook holds its own copy, so this rule need not outlive the panel.
    WebPanelRule rule = *this;
    panel->setShouldStartLoading([rule](const std::string& url) {
        if (rule.allows(url)) return true;
        // Without a browser service the address is simply dropped.
        if (auto* browser = engine::Director::instance().services().browser) browser->open(url);
        return false;
    });
}
