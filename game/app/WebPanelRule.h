#pragma once
// Which addresses a web panel may show inside the game. Every panel shows a few pages of the
// maker's site; a navigation stays inside only when the whole address is exactly one of them
// (scheme, host and path, with no query or fragment; the scheme in any case). Everything else is
// refused in the panel and handed to the system browser, which takes only http and https addresses
// and plain mail links (engine/services/Browser.h).
#include <string>
#include <vector>

namespace engine {
class WebView;
}

class WebPanelRule {
public:
    // `site` is the maker's web host with its scheme, such as "https://example.org";
    // `paths` are the allowed pages on it, such as "/pages/a.html".
    WebPanelRule(std::string site, std::vector<std::string> paths);
    bool allows(const std::string& url) const;
    // The full address of an allowed page.
    std::string pageURL(const std::string& path) const { return site_ + path; }
    // Installs the rule as the panel's should-start hook.
    void guard(engine::WebView* panel) const;

private:
    std::string site_;
    std::vector<std::string> paths_;
};
