#include "hosts/web/WebHost.h"

#include <utility>

#include "engine/backends/web/IdbSyncedStore.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"

using engine::Director;

namespace {
constexpr const char* kTitle = "nekoniwa";
}  // namespace

WebHost::WebHost(std::string resRoot, engine::ApplicationFactory makeApp)
    : screen_(resRoot, NEKONIWA_WEB_HOST), backends_(files_), makeApp_(std::move(makeApp)) {
    files_.setRoot(resRoot);
}

WebHost::~WebHost() {
    auto& d = Director::instance();
    d.reset();
    app_.reset();
    d.services() = {};
}

bool WebHost::launch(engine::Size pixels) {
    auto& d = Director::instance();
    d.setView({kTitle, pixels});
    auto& s = d.services();
    backends_.install(s);
    s.files = &files_;
    s.fonts = &fonts_;
    s.renderer = &frameChange_;
    app_ = makeApp_();
    if (!app_ || !app_->didFinishLaunching()) {
        engine::log("error: the game's launch hook reported a failure");
        return false;
    }
    return true;
}

void WebHost::animationFrame(double nowMillis) {
    if (!app_ || hidden_) return;
    auto& d = Director::instance();
    const uint64_t now = uint64_t(nowMillis * 1000.0);
    if (!pacer_) pacer_ = std::make_unique<FramePacer>(1000000, now);
    // The film ends before the frames of this pass run, so that the screen drawn after it is
    // what its end made (the boost note), never for a moment the one it covered.
    const bool filmWasPlaying = backends_.video.isPlaying();
    backends_.video.update(d.clock().nowMicros());
    const bool filmEnded = filmWasPlaying && !backends_.video.isPlaying();
    const int64_t interval = d.frameIntervalMicros();
    const int frames = pacer_->framesDue(now, interval);
    for (int n = frames; n > 0; --n) d.step();
    if (!(filmEnded && frames == 0)) draw();
    backends_.writeLog();
}

void WebHost::draw() {
    auto& d = Director::instance();
    overlay_.clear();
    backends_.video.appendOverlay(overlay_, d.designSize(), &fonts_, d.clock().nowMicros());
    if (!frameChange_.take(overlay_, redraw_ || !screen_.lastFrameComplete())) return;
    redraw_ = false;
    screen_.render(d.drawList(), frameChange_.drawnOverlay());
}

void WebHost::touch(engine::InputDispatcher::Phase phase, float x, float y) {
    if (!app_ || backends_.video.isPlaying()) return;
    auto& d = Director::instance();
    d.input().queueTouch(phase, d.frameToDesign({x, y}));
}

void WebHost::backKey(bool released) {
    if (!app_ || backends_.video.isPlaying()) return;
    Director::instance().input().queueKey(engine::Key::Back, released);
}

void WebHost::resize(engine::Size pixels) {
    Director::instance().setView({kTitle, pixels});
    redraw_ = true;
}

void WebHost::setHidden(bool hidden) {
    if (!app_ || hidden == hidden_) return;
    hidden_ = hidden;
    if (hidden) {
        engine::log("web: the game goes to the background");
        app_->didEnterBackground();
        // The page may be closed or killed from here on: keep what was flushed.
        engine::IdbSyncedStore::syncFolder();
    } else {
        engine::log("web: the game comes back to the foreground");
        app_->willEnterForeground();
        redraw_ = true;
    }
}
