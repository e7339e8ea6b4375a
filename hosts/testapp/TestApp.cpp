/*
 * Runs a small game that exercises the engine's services. Launch sets the screen and frame
 * interval, counts itself in the store, starts music, banner and video, and puts a scene with one
 * TestLayer on the Director. Video callbacks later find that layer through the running scene. Each
 * service is used only if it is installed.
 */
#include "hosts/testapp/TestApp.h"

#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/services/Audio.h"
#include "engine/services/Banner.h"
#include "engine/services/Files.h"
#include "engine/services/Store.h"
#include "hosts/testapp/TestLayer.h"

using engine::Director;

namespace {
// Null when no scene is running or it has no such layer, so callers must check.
TestLayer* runningTestLayer() {
    engine::Scene* scene = Director::instance().runningScene();
    return scene ? dynamic_cast<TestLayer*>(scene->childByName("test")) : nullptr;
}
}  // namespace

bool TestApp::didFinishLaunching() {
    auto& d = Director::instance();
    auto& s = d.services();
    d.setDesignResolution({640, 1136});
    d.setFrameInterval(0.01);
    // The test scene's pictures live in the source tree, whatever the asset root is.
    if (s.files) s.files->addSearchPath(NEKONIWA_TEST_DATA "/res/pics");
    if (s.store) {
        // Reads 0 when nothing is stored, so the first launch writes 1 and the next 2.
        s.store->setInt("launches", s.store->getInt("launches", 0) + 1);
        s.store->flush();
    }
    if (s.audio) s.audio->playMusic("test_bgm.mp3", true);
    if (s.banner) {
        s.banner->registerInlineAd(TestLayer::kBannerSlot, 0, 2, 3, 0, 0, 0);
        s.banner->show(TestLayer::kBannerSlot);
    }
    if (s.video) s.video->initialise(this);
    auto* scene = engine::Node::make<engine::Scene>();
    TestLayer* layer = engine::Node::make<TestLayer>();
    // Video availability reported before the layer existed was kept in videoReady_ and reaches it
    // here.
    layer->setVideoReady(videoReady_);
    scene->addChild(layer);
    d.replaceScene(scene);
    return true;
}

void TestApp::didEnterBackground() {
    Director::instance().stopLoop();
    if (auto* audio = Director::instance().services().audio) audio->pauseMusic();
}

void TestApp::willEnterForeground() {
    Director::instance().startLoop();
    if (auto* audio = Director::instance().services().audio) audio->resumeMusic();
}

void TestApp::onVideoAvailabilityChange(const engine::VideoInfo&, bool available) {
    videoReady_ = available;
    if (TestLayer* layer = runningTestLayer()) layer->setVideoReady(available);
}

void TestApp::onVideoFinished(const engine::VideoInfo&) {
    // The count is flushed at once, so it outlasts a restart, and it is kept even when no layer
    // can show the status.
    if (auto* store = Director::instance().services().store) {
        store->setInt("videos", store->getInt("videos", 0) + 1);
        store->flush();
    }
    if (TestLayer* layer = runningTestLayer()) layer->showStatus("video finished");
}
