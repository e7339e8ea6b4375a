#include "hosts/web/WebHost.h"

#include <algorithm>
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
    // The director's service pointers refer to members of this host, so they are cleared here,
    // before those members are destroyed.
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
    // The game draws into frameChange_, not onto the canvas; draw() then decides whether screen_
    // renders.
    s.renderer = &frameChange_;
    app_ = makeApp_();
    if (!app_ || !app_->didFinishLaunching()) {
        engine::log("error: the game's launch hook reported a failure");
        return false;
    }
    return true;
}

int64_t WebHost::pass(double nowMillis, bool answerInput) {
    if (!app_ || hidden_ || stopped_) return kOnEventOnly;
    auto& d = Director::instance();
    const uint64_t now = std::max(lastNow_, uint64_t(nowMillis * 1000.0));
    lastNow_ = now;
    if (!pacer_) pacer_ = std::make_unique<FramePacer>(1000000, now);
    // The film ends before the frames of this pass run, so that the screen drawn after it is
    // what its end made (the boost note), never for a moment the one it covered.
    const bool filmWasPlaying = backends_.video.isPlaying();
    backends_.video.update(d.clock().nowMicros());
    const bool filmEnded = filmWasPlaying && !backends_.video.isPlaying();
    const int64_t interval = d.frameIntervalMicros();
    int frames = pacer_->framesDue(now, interval);
    if (frames == 0 && answerInput && pacer_->runEarly()) frames = 1;
    for (int n = frames; n > 0; --n) d.step();
    const bool drew = !(filmEnded && frames == 0) && draw();
    // Input is answered at the next frame, not the third.
    framesUnchanged_ = drew || answerInput ? 0 : framesUnchanged_ + frames;
    backends_.writeLog();
    if (backends_.video.isPlaying()) return kNextAnimationFrame;  // it follows the real clock
    if (!d.isLooping()) return kOnEventOnly;
    if (framesUnchanged_ < FramePacer::kRestAfterFrames) return kNextAnimationFrame;
    // At rest the frames due together every third frame: the game's time is the same, and a
    // change after a still spell is shown at most two frames later. A frame waiting for a
    // picture is drawn when the picture's arrival wakes the page.
    return pacer_->microsToFrames(FramePacer::kRestStride, interval);
}

bool WebHost::draw() {
    auto& d = Director::instance();
    // Until the first scene runs there is nothing of the game to show: a frame of the banner
    // alone on black would be the player's first sight of it.
    if (!d.runningScene()) return false;
    overlay_.clear();
    backends_.video.appendOverlay(overlay_, d.designSize(), &fonts_, d.clock().nowMicros());
    notices_.appendOverlay(overlay_, d.designSize(), &fonts_);
    if (!frameChange_.take(overlay_, redraw_ || !screen_.lastFrameComplete())) return false;
    if (redraw_) screen_.drawWholeNext();
    redraw_ = false;
    screen_.render(d.drawList(), frameChange_.drawnOverlay());
    return true;
}

void WebHost::drawWhole() {
    if (!Director::instance().runningScene()) return;
    screen_.drawWholeNext();
    screen_.render(Director::instance().drawList(), frameChange_.drawnOverlay());
}

bool WebHost::touch(engine::InputDispatcher::Phase phase, float x, float y) {
    if (!app_ || stopped_) return false;
    if (notices_.isShowing()) {
        if (phase == engine::InputDispatcher::Phase::Ended) notices_.dismiss();
        return false;
    }
    if (backends_.video.isPlaying()) return false;
    auto& d = Director::instance();
    d.input().queueTouch(phase, d.frameToDesign({x, y}));
    return true;
}

bool WebHost::backKey(bool released) {
    if (!app_ || stopped_ || notices_.isShowing() || backends_.video.isPlaying()) return false;
    Director::instance().input().queueKey(engine::Key::Back, released);
    return true;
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
