// Sprites, menus and web views over a small picture folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/TouchListener.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/WebView.h"
#include "engine/services/Files.h"
#include "engine/services/WebEngine.h"
#include "support/EngineTestSupport.h"

using namespace engine;
using enginetest::frames;
using Phase = InputDispatcher::Phase;

namespace {

// Keeps the calls to the web engine as lines of a verb and an address, so that tests can compare
// their order too.
struct WebLog : WebEngine {
    std::vector<std::string> lines;
    void loadStarted(const std::string& url) override { lines.push_back("load " + url); }
    void navigationDecided(const std::string& url, bool ok) override {
        lines.push_back((ok ? "allow " : "refuse ") + url);
    }
    void panelTapped(const std::string& url) override { lines.push_back("tap " + url); }
};

// Lends its own Files and WebLog to the global Director. The services hold plain pointers to these
// members, so they must be cleared before the fixture goes.
class SceneNodes : public ::testing::Test {
protected:
    void SetUp() override {
        files.setRoot(NEKONIWA_TEST_DATA "/res");
        files.addSearchPath("pics");
        auto& s = Director::instance().services();
        s.files = &files;
        s.web = &web;
        setLogSink([this](const std::string& line) { logged.push_back(line); });
        scene = enginetest::runScene();
    }
    void TearDown() override {
        // The nodes go first, while the services still point to living objects. The pointers are
        // cleared after that, and the sink, which uses this fixture, is removed last.
        Director::instance().reset();
        Director::instance().services() = {};
        setLogSink({});
    }
    // Both ends of the touch are queued before the frame runs, so one frame handles the whole tap.
    void tap(Vec2 p, Vec2 end) {
        auto& in = Director::instance().input();
        in.queueTouch(Phase::Began, p);
        in.queueTouch(Phase::Ended, end);
        frames(1);
    }
    Files files;
    WebLog web;
    std::vector<std::string> logged;
    Scene* scene = nullptr;
};

}  // namespace

TEST_F(SceneNodes, SpriteSizeFollowsItsPicture) {
    Sprite* s = Node::make<Sprite>("box40x60.png");
    EXPECT_EQ(s->contentSize(), (Size{40, 60}));
    s->setTexture("btn100x50.png");
    EXPECT_EQ(s->contentSize(), (Size{100, 50}));
    // A picture that cannot be loaded keeps the size, so that children stay where they were.
    Sprite* child = Node::make<Sprite>("box40x60.png");
    child->setPosition(10, 20);
    s->addChild(child);
    Vec2 childAt = child->convertToWorldSpace({0, 0});
    s->setTexture("missing.png");
    // The second attempt is there for the count below: the same missing picture must not be
    // reported again.
    s->setTexture("missing.png");
    EXPECT_EQ(s->contentSize(), (Size{100, 50}));
    EXPECT_EQ(child->convertToWorldSpace({0, 0}), childAt);
    EXPECT_EQ(logged.size(), 1u) << "one warning per missing picture";
    // The child has a picture of its own and would be drawn. Hidden, it leaves the list to the
    // sprite that lost its picture.
    child->setVisible(false);
    scene->addChild(s);
    DrawList list;
    Director::instance().buildDrawList(list);
    EXPECT_TRUE(list.empty()) << "a sprite without its picture draws nothing";
    // A new sprite whose picture cannot be loaded has no size until its owner gives it one.
    EXPECT_EQ(Node::make<Sprite>("missing.png")->contentSize(), (Size{0, 0}));
}

TEST_F(SceneNodes, FilesNeverLeaveTheirFolders) {
    EXPECT_FALSE(files.fullPath("box40x60.png").empty());
    // This path would lead back to the very picture found in the line above. It is refused all the
    // same, because of the step out of the folder.
    EXPECT_TRUE(files.fullPath("../pics/box40x60.png").empty());
    EXPECT_TRUE(files.fullPath("").empty());
    EXPECT_FALSE(files.pictureSize("nothing.png"));
}

// The item is centred on its position, so the 100x50 picture covers 150 to 250 across and 175 to
// 225 up. The touch that ends at (210, 205) is still inside, and both (500, 500) points are
// outside.
TEST_F(SceneNodes, MenuCallsBackWhenATouchBeginsAndEndsOnAnItem) {
    int calls = 0;
    auto* item =
        Node::make<MenuItemImage>("btn100x50.png", "box40x60.png", [&](Node*) { ++calls; });
    item->setPosition(200, 200);
    auto* menu = Node::make<Menu>(std::vector{item});
    scene->addChild(menu);
    frames(1);
    tap({200, 200}, {210, 205});
    EXPECT_EQ(calls, 1);
    tap({200, 200}, {500, 500});  // slid off the item
    EXPECT_EQ(calls, 1);
    tap({500, 500}, {200, 200});  // began elsewhere
    EXPECT_EQ(calls, 1);
    scene->setVisible(false);  // a hidden ancestor: the menu takes no touches
    tap({200, 200}, {200, 200});
    EXPECT_EQ(calls, 1);
}

TEST_F(SceneNodes, AHeldItemIsDrawnSmallerAboutItsAnchorUntilTheTouchEnds) {
    using Phase = InputDispatcher::Phase;
    auto& in = Director::instance().input();
    auto* item = Node::make<MenuItemImage>("btn100x50.png", "btn100x50.png", [](Node*) {});
    item->setPosition(200, 200);
    item->setHeldScale(0.9f);
    scene->addChild(Node::make<Menu>(std::vector{item}));
    frames(1);
    // Corners 0 and 2 lie opposite each other, so their middle is the centre of the picture and
    // their distance in x is its width. The centre is checked on every call, which shows that the
    // item shrinks about its anchor and does not drift.
    auto drawnWidth = [] {
        DrawList list;
        Director::instance().buildDrawList(list);
        EXPECT_EQ(list.size(), 1u);
        EXPECT_FLOAT_EQ((list[0].corners[0].x + list[0].corners[2].x) / 2, 200);
        EXPECT_FLOAT_EQ((list[0].corners[0].y + list[0].corners[2].y) / 2, 200);
        return list[0].corners[2].x - list[0].corners[0].x;
    };
    EXPECT_FLOAT_EQ(drawnWidth(), 100);
    in.queueTouch(Phase::Began, {200, 200});
    frames(1);
    // 100 wide at a held scale of 0.9.
    EXPECT_FLOAT_EQ(drawnWidth(), 90);
    EXPECT_FLOAT_EQ(item->scaleX(), 1);       // its size for touches is unchanged
    in.queueTouch(Phase::Moved, {500, 500});  // slid off: no longer held
    frames(1);
    EXPECT_FLOAT_EQ(drawnWidth(), 100);
    // Coming back onto the item would hold it again, but the cancel in the same frame lets it go,
    // so it is drawn at full size.
    in.queueTouch(Phase::Moved, {200, 200});
    in.queueTouch(Phase::Cancelled, {200, 200});
    frames(1);
    EXPECT_FLOAT_EQ(drawnWidth(), 100);
}

// The menu must let go of the held item when that is removed, or the end of the touch would reach
// a deleted node. The two items are 200 apart, so no touch here can hit both.
TEST_F(SceneNodes, AnItemRemovedDuringATouchIsDroppedFromIt) {
    using Phase = InputDispatcher::Phase;
    auto& in = Director::instance().input();
    std::vector<std::string> calls;
    auto* gone = Node::make<MenuItemImage>("btn100x50.png", "box40x60.png",
                                           [&](Node*) { calls.push_back("gone"); });
    gone->setPosition(200, 200);
    auto* kept = Node::make<MenuItemImage>("btn100x50.png", "box40x60.png",
                                           [&](Node*) { calls.push_back("kept"); });
    kept->setPosition(200, 400);
    auto* menu = Node::make<Menu>(std::vector{gone, kept});
    scene->addChild(menu);
    frames(1);

    in.queueTouch(Phase::Began, {200, 200});
    frames(1);
    EXPECT_TRUE(gone->isSelected());
    gone->removeFromParent();
    frames(2);  // nobody else owns the item: it is deleted at the end of a frame
    in.queueTouch(Phase::Ended, {200, 200});
    frames(1);
    EXPECT_TRUE(calls.empty());

    // The menu goes on working.
    in.queueTouch(Phase::Began, {200, 400});
    in.queueTouch(Phase::Ended, {200, 400});
    frames(1);
    EXPECT_EQ(calls, std::vector<std::string>{"kept"});
}

TEST_F(SceneNodes, WebViewLoadsFinishOneFrameLaterAndNavigationAsksTheHook) {
    std::vector<std::string> finished;
    auto* w = Node::make<WebView>();
    w->setShouldStartLoading(
        [](const std::string& url) { return url.find("ok") != std::string::npos; });
    w->setDidFinishLoading([&](const std::string& url) { finished.push_back(url); });
    scene->addChild(w);
    w->loadURL("https://a.example/first");
    // Loading never reports back from inside loadURL, so the caller can finish its own work before
    // the callback runs.
    EXPECT_TRUE(finished.empty());
    frames(1);
    EXPECT_EQ(finished, (std::vector<std::string>{"https://a.example/first"}));
    w->navigate("https://a.example/no");
    w->navigate("https://a.example/ok");
    frames(3);
    // A refused address leaves one line and is not loaded. An allowed one is followed by its load.
    // The first address has no "ok" in it and was loaded without a decision, so the hook is asked
    // for navigate() but not for loadURL().
    EXPECT_EQ(web.lines, (std::vector<std::string>{
                             "load https://a.example/first", "refuse https://a.example/no",
                             "allow https://a.example/ok", "load https://a.example/ok"}));
    EXPECT_EQ(finished.size(), 2u);
}

TEST_F(SceneNodes, AWebViewOnScreenTakesTheTapsInsideItAndTellsTheWebEngine) {
    // Under the panel, a listener that would take every touch.
    int below = 0;
    auto under = std::make_shared<TouchListener>();
    // Accepts each touch that gets this far, so the count of ended touches shows which ones the
    // panel let through.
    under->onBegan = [](const Touch&) { return true; };
    under->onEnded = [&](const Touch&) { ++below; };
    scene->addTouchListener(under);
    Node* holder = Node::make<Node>();
    scene->addChild(holder);
    auto* w = Node::make<WebView>();
    w->setContentSize({200, 100});
    w->setPosition(200, 300);  // 100..300 x 250..350
    holder->addChild(w);
    w->loadURL("https://a.example/page");
    frames(1);
    // Removes the line left by loadURL, so that the first row sees only its own.
    web.lines.clear();
    struct Case {
        const char* what;
        Vec2 start, end;
        bool panelVisible, holderVisible;
        std::vector<std::string> lines;
        int below;
    } cases[] = {
        {"a tap inside", {150, 300}, {160, 310}, true, true, {"tap https://a.example/page"}, 0},
        {"a touch that leaves the panel", {150, 300}, {400, 300}, true, true, {}, 0},
        {"a tap beside it", {350, 300}, {350, 300}, true, true, {}, 1},
        {"the panel hidden", {150, 300}, {150, 300}, false, true, {}, 1},
        {"its parent hidden", {150, 300}, {150, 300}, true, false, {}, 1},
    };
    // The second row matters most: a touch that begins on the panel belongs to it to the end. When
    // it leaves the panel there is no tap, but the listener below does not get it either. A hidden
    // panel, or one under a hidden parent, lets the touch through.
    for (const auto& c : cases) {
        w->setVisible(c.panelVisible);
        holder->setVisible(c.holderVisible);
        below = 0;
        tap(c.start, c.end);
        EXPECT_EQ(web.lines, c.lines) << c.what;
        EXPECT_EQ(below, c.below) << c.what;
        web.lines.clear();
    }
}
