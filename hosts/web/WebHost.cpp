#include "hosts/web/WebHost.h"

#include <utility>

#include "engine/backends/web/IdbSyncedStore.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "game/app/SaveTransferCode.h"

using engine::Director;

namespace {
constexpr const char* kTitle = "nekoniwa";

SaveNoticeOverlay::Notice noticeOf(engine::SqliteStore::Notice n) {
    switch (n) {
        case engine::SqliteStore::Notice::SetAside:
            return SaveNoticeOverlay::Notice::SetAside;
        case engine::SqliteStore::Notice::OtherShape:
            return SaveNoticeOverlay::Notice::OtherShape;
        case engine::SqliteStore::Notice::NotSaving:
            break;
    }
    return SaveNoticeOverlay::Notice::Failing;
}

const char* errorName(SaveTransferCode::Error e) {
    switch (e) {
        case SaveTransferCode::Error::Empty:
            return "empty";
        case SaveTransferCode::Error::Foreign:
            return "foreign";
        case SaveTransferCode::Error::Newer:
            return "newer";
        case SaveTransferCode::Error::Damaged:
        case SaveTransferCode::Error::None:
            break;
    }
    return "damaged";
}
}  // namespace

WebHost::WebHost(std::string resRoot, engine::ApplicationFactory makeApp)
    : screen_(resRoot, NEKONIWA_WEB_HOST),
      backends_(files_, [this](engine::SqliteStore::Notice n) { tell(noticeOf(n)); }),
      makeApp_(std::move(makeApp)) {
    files_.setRoot(resRoot);
}

void WebHost::setLanguage(engine::Language language) {
    files_.setLanguage(language);
    notices_.setLanguage(language);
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
    if (!app_ || hidden_ || stopped_) return;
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
    // Until the first scene runs there is nothing of the game to show: a frame of the banner
    // alone on black would be the player's first sight of it.
    if (!d.runningScene()) return;
    overlay_.clear();
    backends_.video.appendOverlay(overlay_, d.designSize(), &fonts_, d.clock().nowMicros());
    notices_.appendOverlay(overlay_, d.designSize(), &fonts_);
    if (!frameChange_.take(overlay_, redraw_ || !screen_.lastFrameComplete())) return;
    redraw_ = false;
    screen_.render(d.drawList(), frameChange_.drawnOverlay());
}

void WebHost::touch(engine::InputDispatcher::Phase phase, float x, float y) {
    if (!app_ || stopped_) return;
    if (notices_.isShowing()) {
        if (phase == engine::InputDispatcher::Phase::Ended) notices_.dismiss();
        return;
    }
    if (backends_.video.isPlaying()) return;
    auto& d = Director::instance();
    d.input().queueTouch(phase, d.frameToDesign({x, y}));
}

void WebHost::backKey(bool released) {
    if (!app_ || stopped_ || notices_.isShowing() || backends_.video.isPlaying()) return;
    Director::instance().input().queueKey(engine::Key::Back, released);
}

void WebHost::resize(engine::Size pixels) {
    Director::instance().setView({kTitle, pixels});
    redraw_ = true;
}

void WebHost::setHidden(bool hidden) {
    if (!app_ || stopped_ || hidden == hidden_) return;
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

void WebHost::tell(SaveNoticeOverlay::Notice notice) {
    notices_.tell(notice);
}

void WebHost::stopPlaying() {
    if (!app_ || stopped_) return;
    engine::log("web: this tab stops playing");
    if (!hidden_) app_->didEnterBackground();
    stopped_ = true;
}

std::string WebHost::exportCode() {
    return SaveTransferCode::encode(*backends_.store);
}

std::string WebHost::checkCode(const std::string& text) {
    auto d = SaveTransferCode::decode(text);
    if (d.error != SaveTransferCode::Error::None) {
        return std::string("{\"error\":\"") + errorName(d.error) + "\"}";
    }
    auto s = SaveTransferCode::summarize(d.entries);
    return "{\"level\":" + std::to_string(s.level) +
           ",\"experience\":" + std::to_string(s.experience) +
           ",\"items\":" + std::to_string(s.foundItems) +
           ",\"ending\":" + (s.endingSeen ? "true" : "false") + "}";
}

bool WebHost::importCode(const std::string& text) {
    auto d = SaveTransferCode::decode(text);
    if (d.error != SaveTransferCode::Error::None || !app_) return false;
    engine::log("web: a save is imported; the page reloads with it");
    SaveTransferCode::apply(d.entries, *backends_.store);
    backends_.store->seal();
    stopPlaying();
    return true;
}
