// Sprites, menus and web views over a small picture folder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/core/Log.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/WebView.h"
#include "engine/services/Files.h"
#include "engine/services/WebEngine.h"

using namespace engine;
using enginetest::frames;
using Phase = InputDispatcher::Phase;

namespace {

// Puts loads and decisions in one list, so a test can check their order against each other.
struct WebLog : WebEngine {
    std::vector<std::string> lines;
    void loadStarted(const std::string& url) override { lines.push_back("load " + url); }
    void navigationDecided(const std::string& url, bool ok) override {
        lines.push_back((ok ? "allow " : "refuse ") + url);
    }
};

class SceneNodes : public ::testing::Test {
protected:
    // The services and the log sink point into this fixture and are set before the scene runs its
    // first frame.
    void SetUp() override {
        files.setRoot(NEKONIWA_TEST_DATA "/res");
        files.addSearchPath("pics");
        auto& s = Director::instance().services();
        s.files = &files;
        s.web = &web;
        setLogSink([this](const std::string& line) { logged.push_back(line); });
        scene = enginetest::runScene();
    }
    // Resets the Director first, while files and web still exist, then clears the pointers and the
    // sink, which would otherwise outlive the fixture they refer to.
    void TearDown() override {
        Director::instance().reset();
        Director::instance().services() = {};
        setLogSink({});
    }
    void tap(Vec2 p, Vec2 end) {
        auto& in = Director::instance().input();
        // Both touches are queued before the one frame, so the whole tap is handled within it.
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
    Sprite* s = Sprite::create("box40x60.png");
    EXPECT_EQ(s->contentSize(), (Size{40, 60}));
    s->setTexture("btn100x50.png");
    EXPECT_EQ(s->contentSize(), (Size{100, 50}));
    // The second call asks for the same missing picture again, and the log still holds one
    // warning.
    s->setTexture("missing.png");
    s->setTexture("missing.png");
    EXPECT_EQ(s->contentSize(), (Size{0, 0}));
    EXPECT_EQ(logged.size(), 1u) << "one warning per missing picture";
    scene->addChild(s);
    DrawList list;
    Director::instance().buildDrawList(list);
    EXPECT_TRUE(list.empty()) << "an empty sprite draws nothing";
}

TEST_F(SceneNodes, FilesNeverLeaveTheirFolders) {
    EXPECT_FALSE(files.fullPath("box40x60.png").empty());
    // Seen from pics this path leads to a picture that exists, yet the lookup must give an empty
    // path.
    EXPECT_TRUE(files.fullPath("../pics/box40x60.png").empty());
    EXPECT_TRUE(files.fullPath("").empty());
    EXPECT_FALSE(files.pictureSize("nothing.png"));
}

TEST_F(SceneNodes, MenuCallsBackWhenATouchBeginsAndEndsOnAnItem) {
    int calls = 0;
    auto* item = MenuItemImage::create("btn100x50.png", "box40x60.png", [&](Node*) { ++calls; });
    item->setPosition(200, 200);
    auto* menu = Menu::create({item});
    scene->addChild(menu);
    frames(1);
    // The end lies 10 and 5 points from the start, still on the 100 by 50 item, so sliding within
    // the item counts as a tap.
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

TEST_F(SceneNodes, AnItemRemovedDuringATouchIsDroppedFromIt) {
    using Phase = InputDispatcher::Phase;
    auto& in = Director::instance().input();
    std::vector<std::string> calls;
    auto* gone = MenuItemImage::create("btn100x50.png", "box40x60.png",
                                       [&](Node*) { calls.push_back("gone"); });
    gone->setPosition(200, 200);
    auto* kept = MenuItemImage::create("btn100x50.png", "box40x60.png",
                                       [&](Node*) { calls.push_back("kept"); });
    kept->setPosition(200, 400);
    auto* menu = Menu::create({gone, kept});
    scene->addChild(menu);
    frames(1);

    // The touch is left open across the frame, so the item is removed while the menu holds it as
    // selected.
    in.queueTouch(Phase::Began, {200, 200});
    frames(1);
    EXPECT_TRUE(gone->isSelected());
    gone->removeFromParent();
    frames(2);  // nobody else owns the item: it is deleted at the end of a frame
    // The pointer gone dangles by now, so the test looks only at calls. The menu must not reach
    // for the item either when the touch ends.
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
    auto* w = WebView::create();
    w->setShouldStartLoading(
        [](const std::string& url) { return url.find("ok") != std::string::npos; });
    w->setDidFinishLoading([&](const std::string& url) { finished.push_back(url); });
    scene->addChild(w);
    // loadURL does not ask the hook: this address has no "ok" in it, and the list below shows its
    // load without a decision.
    w->loadURL("https://a.example/first");
    EXPECT_TRUE(finished.empty());
    frames(1);
    EXPECT_EQ(finished, (std::vector<std::string>{"https://a.example/first"}));
    w->navigate("https://a.example/no");
    w->navigate("https://a.example/ok");
    frames(3);
    // An allowed navigation is decided first and loaded after; the refused one leaves no load,
    // which is why only two loads finish in all.
    EXPECT_EQ(web.lines, (std::vector<std::string>{
                             "load https://a.example/first", "refuse https://a.example/no",
                             "allow https://a.example/ok", "load https://a.example/ok"}));
    EXPECT_EQ(finished.size(), 2u);
}
