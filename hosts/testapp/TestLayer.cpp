/*
 * Builds one scene layer and answers what happens on it. The constructor makes the labels,
 * sprites, menu, web panel and key listener in turn, and the callbacks later work through raw
 * pointers kept on the way. Handlers report on the status line, so the labels come before the
 * parts that may call showStatus. Engine services are fetched at the moment of use, and a null one
 * only drops its own step.
 */
#include "hosts/testapp/TestLayer.h"

#include "engine/action/MoveBy.h"
#include "engine/action/RepeatForever.h"
#include "engine/action/RotateBy.h"
#include "engine/action/Sequence.h"
#include "engine/core/Director.h"
#include "engine/core/KeyListener.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/WebView.h"
#include "engine/services/Audio.h"
#include "engine/services/Browser.h"
#include "engine/services/HostBridge.h"
#include "engine/services/RewardVideo.h"
#include "engine/services/Store.h"

using namespace engine;

namespace {
const Color kInk{90, 60, 40, 255};

Label* addLabel(Node* parent, const std::string& text, const std::string& font, float size, Vec2 at,
                const std::string& name) {
    Label* l = Node::make<Label>(text, font, size);
    l->setTextColor(kInk);
    l->setPosition(at);
    l->setName(name);
    parent->addChild(l);
    return l;
}

// The caption doubles as the node's name. The label sits at (50, 25), the middle of a 100 by 50
// button, and the result is still unattached: addMenu hands it to the menu.
MenuItemImage* button(const std::string& caption, Vec2 at, MenuItemImage::Callback cb) {
    auto* b = Node::make<MenuItemImage>("btn100x50.png", "btn100x50_on.png", std::move(cb));
    b->setPosition(at);
    b->setName(caption);
    Label* l = Node::make<Label>(caption, "HiraKakuProN-W6", 22);
    l->setPosition(50, 25);
    b->addChild(l);
    return b;
}
}  // namespace

TestLayer::TestLayer() : ColorLayer({250, 236, 210, 255}) {
    setName("test");
    addLabels();
    addSprites();
    addMenu();
    addWebPanel();
    auto keys = std::make_shared<KeyListener>();
    // Acts on release, so a press alone does nothing here.
    keys->onReleased = [this](Key k) {
        if (k != Key::Back) return;
        showStatus("back");
        // A host method this host does not have: the call is skipped.
        if (auto* host = Director::instance().services().host) {
            if (host->hasStaticMethod(kHostClass, "finishActivity", "()V")) {
                host->callStatic(kHostClass, "finishActivity", "()V", {});
            }
        }
    };
    addKeyListener(keys);
}

void TestLayer::addLabels() {
    // Read before the taps label is built, since its text shows the count; without a store it
    // stays 0.
    if (auto* store = Director::instance().services().store) tapCount_ = store->getInt("taps", 0);
    addLabel(this, "ねこにわ テスト", "HiraKakuProN-W6", 44, {320, 1070}, "title");
    taps_ = addLabel(this, "タップ " + std::to_string(tapCount_), "NIS-WKL7.ttc", 36, {320, 990},
                     "taps");
    seconds_ = addLabel(this, "0 秒", "", 28, {320, 940}, "seconds");
    status_ = addLabel(this, "ready", "", 24, {320, 890}, "status");
    // Counts calls and ignores the time passed in. The increment comes before the text, so the
    // first tick shows 1.
    schedule("tick", 1.0f,
             [this](float) { seconds_->setString(std::to_string(++secondsShown_) + " 秒"); });
}

void TestLayer::addSprites() {
    Sprite* runner = Node::make<Sprite>("box40x60.png");
    runner->setPosition(220, 780);
    runner->setName("runner");
    // The two moves cancel out: x goes from 220 to 420 and back, so repeating them causes no
    // drift.
    runner->runAction(RepeatForever::create(
        Sequence::create(MoveBy::create(1, {200, 0}), MoveBy::create(1, {-200, 0}))));
    addChild(runner);
    Sprite* spinner = Node::make<Sprite>("box40x60.png");
    spinner->setPosition(520, 780);
    spinner->setScale(1.5f);
    spinner->setName("spinner");
    spinner->setColor({120, 200, 255, 255});
    spinner->runAction(RepeatForever::create(RotateBy::create(2, 360)));
    addChild(spinner, 1);
}

void TestLayer::addMenu() {
    // Kept in a field because setVideoReady shows and hides it later.
    videoButton_ = button("video", {500, 640}, [this](Node*) { showVideo(); });
    Menu* menu = Node::make<Menu>(std::vector{
        button("tap", {140, 640}, [this](Node*) { countTap(); }),
        button("remind", {320, 640}, [this](Node*) { askForReminder(); }), videoButton_});
    addChild(menu, 2);
}

void TestLayer::addWebPanel() {
    WebView* web = Node::make<WebView>();
    // With this anchor the position is a corner, so the panel covers x 70 to 570 and y 180 to 440.
    web->setAnchorPoint({0, 0});
    web->setPosition(70, 180);
    web->setContentSize({500, 260});
    web->setVisible(false);
    web->setScalesPageToFit(true);
    const std::string site = kSite;
    // Only exact matches load in the panel; another address, even a test page with a query added,
    // goes to the browser and is refused here. The site is captured by copy because the handler
    // outlives this function.
    web->setShouldStartLoading([site](const std::string& url) {
        if (url == site + "/pages/test.html" || url == site + "/pages/test2.html") return true;
        if (auto* browser = Director::instance().services().browser) browser->open(url);
        return false;
    });
    web->setDidFinishLoading([this, web](const std::string&) {
        web->setVisible(true);
        showStatus("page loaded");
    });
    addChild(web, 3);
    // Loading starts last, when both handlers are in place to hear of it.
    web->loadURL(site + "/pages/test.html");
}

void TestLayer::setVideoReady(bool ready) {
    videoButton_->setVisible(ready);
    showStatus(ready ? "video ready" : "no video");
}

void TestLayer::showStatus(const std::string& text) {
    status_->setString(text);
}

// The label counts from tapCount_, the store from its own current value: with 7 in both, a tap
// gives 8 in both. Without a store the label still counts, but nothing is kept.
void TestLayer::countTap() {
    taps_->setString("タップ " + std::to_string(++tapCount_));
    auto& s = Director::instance().services();
    if (s.store) {
        s.store->setInt("taps", s.store->getInt("taps", 0) + 1);
        s.store->flush();
    }
    if (s.audio) s.audio->playEffect("tap.mp3", false, 1, 0, 1);
}

void TestLayer::askForReminder() {
    auto* host = Director::instance().services().host;
    // A JNI signature: a String and two ints in, nothing out. The arguments passed below must keep
    // that order and those types.
    const char* sig = "(Ljava/lang/String;II)V";
    if (host && host->hasStaticMethod(kHostClass, "showLocalNotification", sig)) {
        host->callStatic(kHostClass, "showLocalNotification", sig,
                         {std::string("また あそんでね"), 3600, 1});
    }
    showStatus("reminder set");
}

void TestLayer::showVideo() {
    if (auto* video = Director::instance().services().video) video->show(kVideoZone, true);
    showStatus("video playing");
}
