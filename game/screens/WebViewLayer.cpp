/*
 * Shows a web page in a frame over a dimmed screen and holds it to a fixed list of addresses.
 * Construction prepares everything but the page itself; dispToiawase then picks the frame picture
 * and loads the address.
 */
#include "game/screens/WebViewLayer.h"

#include "engine/core/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/WebView.h"
#include "game/app/DeploymentSettings.h"
#include "game/app/WebPanelRule.h"
#include "game/screens/ScreenParts.h"

using engine::Vec2;

namespace {

// Built at the first call and shared by every later page layer.
const WebPanelRule& pageRule() {
    static const WebPanelRule rule(DeploymentSettings::kWebHost,
                                   {"/mofutama/mail.html", "/mofutama/mail_and.html",
                                    "/mofutama/review_and.html", "/mofutama/review_bak.html"});
    return rule;
}

}  // namespace

WebViewLayer::WebViewLayer() {
    initLayer();
}

void WebViewLayer::initLayer() {
    engine::Size size = engine::Director::instance().visibleSize();
    Vec2 centre = screenparts::visibleCentre();

    screenparts::addSprite(this, "bg_black.png", centre, 1)->setOpacity(160);
    pageFrame = screenparts::addSprite(this, "review_box.png", centre + Vec2{0, 50}, 2);
    screenparts::swallowTouches(this);
    screenparts::addButton(this, "batsu_btn.png", "batsu_btn.png", {560, size.height - 370 + 70},
                           99, [this] { closeCallback(this); });

    webView = make<engine::WebView>();
    webView->setContentSize({480, 450});
    webView->setPosition(size.width / 2, size.height / 2 - 30);
    webView->setScalesPageToFit(true);
    webView->setVisible(true);
    // One above the close button's 99.
    addChild(webView, 100);
    // The guard is in place before dispToiawase loads anything.
    pageRule().guard(webView);
    // A web engine may reset the fit when it lays out a new page.
    webView->setDidFinishLoading([this](const std::string&) { webView->setScalesPageToFit(true); });
}

void WebViewLayer::dispToiawase() {
    pageFrame->setTexture("mail_box.png");
    webView->setScalesPageToFit(true);
    // The path has to be one of the four in pageRule, or the guard would hand the page to the
    // system browser.
    webView->loadURL(pageRule().pageURL("/mofutama/mail_and.html"));
}

// The frame and the web view are children and leave with the layer. The opener is not told.
void WebViewLayer::closeCallback(engine::Node*) {
    removeFromParent(true);
}
