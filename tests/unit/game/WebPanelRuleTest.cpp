// The one rule every web panel uses to keep navigation inside the maker's pages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backends/record/CallLog.h"
#include "engine/backends/record/RecordingBrowser.h"
#include "engine/core/Log.h"
#include "engine/scene/WebView.h"
#include "game/app/WebPanelRule.h"
#include "support/EngineTestSupport.h"

using namespace engine;

namespace {
// Each allowed page is the first argument followed by one of the listed paths, so the rule accepts
// two complete addresses. The cases below build on these values and change with them.
const WebPanelRule kRule("https://maker.example", {"/pages/ad1.html", "/pages/ad1a.html"});
}  // namespace

// Most refused cases differ from an allowed address in one part, so a rule that searched for a
// piece of it or compared only its beginning would fail here.
TEST(WebPanelRule, OnlyTheWholeAddressOfAnAllowedPageStaysInside) {
    struct Case {
        const char* url;
        bool inside;
    } cases[] = {
        {"https://maker.example/pages/ad1.html", true},
        {"https://maker.example/pages/ad1a.html", true},
        {"https://maker.example/pages/ad2.html", false},
        {"HTTPS://maker.example/pages/ad1.html", true},  // a scheme in any case
        {"Https://maker.example/pages/ad1a.html", true},
        {"http://maker.example/pages/ad1.html", false},  // other scheme
        {"HTTP://maker.example/pages/ad1.html", false},
        {"https://maker.example/PAGES/ad1.html", false},  // the path exactly
        {"https:maker.example/pages/ad1.html", false},
        {"https://evil.example/pages/ad1.html", false},  // other host
        {"https://maker.example.evil.example/pages/ad1.html", false},
        {"https://evil.example/?u=https://maker.example/pages/ad1.html", false},
        {"https://maker.example/pages/ad1.html?x=1", false},  // query
        {"https://maker.example/pages/ad1.html#top", false},  // fragment
        {"https://maker.example/x/pages/ad1.html", false},    // merely contains the path
        {"https://maker.example/pages/ad1.html/../ad9.html", false},
        {"javascript:alert(1)//https://maker.example/pages/ad1.html", false},
        {"", false},
    };
    for (auto c : cases) EXPECT_EQ(kRule.allows(c.url), c.inside) << c.url;
}

// Twelve navigations have three outcomes: one allowed page is shown, four refused http or https
// addresses open in the browser, and seven others go nowhere but the log.
TEST(WebPanelRule, RefusedPagesGoToTheBrowserOnlyOverHttpOrHttps) {
    CallLog opened;
    RecordingBrowser browser(opened);
    Director::instance().services().browser = &browser;
    std::vector<std::string> logged;
    // The sink holds a reference to the local vector, so it has to be replaced before this test
    // returns.
    setLogSink([&](const std::string& l) { logged.push_back(l); });
    auto* panel = Node::make<WebView>();
    kRule.guard(panel);
    panel->navigate("https://maker.example/pages/ad1.html");
    panel->navigate("https://shop.example/item");
    panel->navigate("http://shop.example/item");
    panel->navigate("HTTPS://shop.example/item");
    panel->navigate("HTTP://shop.example/item");
    for (const char* bad : {"javascript:alert(1)", "file:///etc/passwd", "intent://x#Intent;end",
                            "market://details?id=x", "JAVASCRIPT:alert(1)", "https:shop.example",
                            "xhttps://shop.example/item"}) {
        panel->navigate(bad);
    }
    // The panel still has its first page after eleven refusals.
    EXPECT_EQ(panel->url(), "https://maker.example/pages/ad1.html");
    // Order counts here, and the scheme reaches the browser in the case it was written in.
    EXPECT_EQ(opened.take(), (std::vector<std::string>{"browser open https://shop.example/item",
                                                       "browser open http://shop.example/item",
                                                       "browser open HTTPS://shop.example/item",
                                                       "browser open HTTP://shop.example/item"}));
    // One line for each address in the bad list; handing a page to the browser adds none.
    EXPECT_EQ(logged.size(), 7u);
    setLogSink({});
    // The services point at the local browser, so they are cleared while it still exists.
    Director::instance().services() = {};
    Director::instance().reset();
}
