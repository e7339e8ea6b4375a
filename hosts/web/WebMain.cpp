// nekoniwa in a browser page: the module's entry and the calls the page makes into it
// (hosts/web/page/boot.js).
#include <emscripten.h>
#include <emscripten/console.h>
#include <emscripten/eventloop.h>
#include <emscripten/html5.h>

#include <memory>
#include <string>

#include "engine/backends/record/TextFormat.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/services/Store.h"
#include "game/app/SaveTransferCode.h"
#include "hosts/CreateApplication.h"
#include "hosts/common/SceneQueries.h"
#include "hosts/web/WebHost.h"

namespace {
std::unique_ptr<WebHost> host;
bool testHooks = false;  // "?debug" in the page's address (page/debug.js)
// The one wake the page has asked for: an animation frame or a timeout (0: none).
long pendingFrame = 0;
long pendingTimeout = 0;

void schedule(int64_t wait);

EM_BOOL onAnimationFrame(double, void*) {
    pendingFrame = 0;
    schedule(host->pass(emscripten_performance_now()));
    return EM_FALSE;
}

void onTimeout(void*) {
    pendingTimeout = 0;
    schedule(host->pass(emscripten_performance_now()));
}

// Asks for the next pass as the host said; whatever was asked before is dropped.
void schedule(int64_t wait) {
    if (wait == WebHost::kNextAnimationFrame) {
        if (pendingTimeout) emscripten_clear_timeout(pendingTimeout);
        pendingTimeout = 0;
        if (!pendingFrame)
            pendingFrame = emscripten_request_animation_frame(onAnimationFrame, nullptr);
        return;
    }
    if (pendingFrame) emscripten_cancel_animation_frame(pendingFrame);
    if (pendingTimeout) emscripten_clear_timeout(pendingTimeout);
    pendingFrame = 0;
    pendingTimeout = 0;
    // In whole milliseconds, rounded up: browsers cut a timeout's fraction off, and a wake
    // before the frames are due would run fewer of them and wake again sooner.
    if (wait > 0)
        pendingTimeout = emscripten_set_timeout(onTimeout, double((wait + 999) / 1000), nullptr);
}

// A pass at once, from an event of the page: with `answerInput` the input it queued reaches the
// game inside the event.
void passNow(bool answerInput = false) {
    if (host) schedule(host->pass(emscripten_performance_now(), answerInput));
}

// With the page's test hooks (page/debug.js), F5 toggles whether a reward video is available,
// as in the desktop window (the page does not reload), so that the reward screen's can't-play
// note can be reached. A player's F5 reloads the page.
EM_BOOL onKeyDown(int, const EmscriptenKeyboardEvent* e, void*) {
    if (!testHooks || std::string(e->key) != "F5") return EM_FALSE;
    if (!e->repeat) host->toggleVideoAvailable();
    passNow();
    return EM_TRUE;
}
}  // namespace

EM_JS(void, nw_page_pixels, (float* out), {
    const s = NekoPage.pixels();
    HEAPF32[out >> 2] = s[0];
    HEAPF32[(out >> 2) + 1] = s[1];
});

// The page's test hooks are on ("?debug" in its address, page/debug.js); with them, "video=off"
// starts the game with no reward video to play.
EM_JS(int, nw_page_debug, (), { return NekoDebug ? 1 : 0; });
EM_JS(int, nw_page_video_off, (), { return NekoDebug && NekoDebug.videoOff ? 1 : 0; });

EM_JS(void, nw_page_started, (int ok), { NekoPage.started(!!ok); });

// The edition the page chose before it loaded the game's files: 1 for English.
EM_JS(int, nw_page_english, (), { return NekoPage.language == "en" ? 1 : 0; });
// A picture that arrives wakes the host: a frame may be waiting for it.
EM_JS(void, nw_canvas_wake_on_pictures, (), {
    NekoCanvas.onPictureReady = function() {
        Module._nw_picture_ready();
    };
});

// The page's save may have notices waiting, or have been taken over by another tab meanwhile;
// the transfer code's page API answers from now on.
EM_JS(void, nw_save_started, (), {
    NekoSave.started();
    NekoTransfer.started();
});

extern "C" {

// phase: 0 began, 1 moved, 2 ended, 3 cancelled; x, y in backing-store pixels from the top left.
// A touch that begins or ends is answered inside the page's event (a move waits for the frame).
EMSCRIPTEN_KEEPALIVE void nw_touch(int phase, float x, float y) {
    if (!host || phase < 0 || phase > 3) return;
    const auto p = engine::InputDispatcher::Phase(phase);
    const bool queued = host->touch(p, x, y);
    passNow(queued && p != engine::InputDispatcher::Phase::Moved);
}

EMSCRIPTEN_KEEPALIVE void nw_back(int released) {
    if (host) passNow(host->backKey(released != 0));
}

EMSCRIPTEN_KEEPALIVE void nw_resize(float width, float height) {
    if (!host) return;
    host->resize({width, height});
    passNow();
}

EMSCRIPTEN_KEEPALIVE void nw_hidden(int hidden) {
    if (!host) return;
    host->setHidden(hidden != 0);
    passNow();
}

// A picture the canvas waited for has arrived (or failed for good).
EMSCRIPTEN_KEEPALIVE void nw_picture_ready() {
    passNow();
}

// The last frame drawn again over the whole canvas, for the page's tests.
EMSCRIPTEN_KEEPALIVE void nw_draw_whole() {
    if (host) host->drawWhole();
}

// A notice of the page's save (SaveNoticeOverlay::Notice's number).
EMSCRIPTEN_KEEPALIVE void nw_tell(int notice) {
    if (host && notice >= 0 && notice < SaveNoticeOverlay::kNoticeCount) {
        host->tell(SaveNoticeOverlay::Notice(notice));
        passNow();
    }
}

EMSCRIPTEN_KEEPALIVE void nw_stop_playing() {
    if (host) host->stopPlaying();
}

// The save's transfer code (hosts/web/js/transfer.js): the code now, what a code holds (JSON),
// and its import (1 when it replaced the progress).
EMSCRIPTEN_KEEPALIVE const char* nw_export_code() {
    static std::string code;
    code = host ? host->exportCode() : std::string();
    return code.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* nw_export_file_text() {
    static std::string text;
    text = host ? SaveTransferCode::fileText(host->exportCode()) : std::string();
    return text.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* nw_check_code(const char* text) {
    static std::string result;
    result = WebHost::checkCode(text ? text : "");
    return result.c_str();
}

EMSCRIPTEN_KEEPALIVE int nw_import_code(const char* text) {
    return host && text && host->importCode(text) ? 1 : 0;
}

// What the page's tests read, as the script runner prints it: the running scene, one node a
// line; the stored values, one "KEY = VALUE" a line; the centre in design points of the n-th
// tappable node of a class (false when there is none).
EMSCRIPTEN_KEEPALIVE const char* nw_tree() {
    static std::string text;
    const auto* scene = engine::Director::instance().runningScene();
    text = scene ? treeLines(scene) : std::string();
    return text.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* nw_store() {
    static std::string text;
    text.clear();
    engine::Store* store = engine::Director::instance().services().store;
    for (const auto& e : store ? store->entries() : std::vector<engine::StoredEntry>{}) {
        text += e.key + " = " + engine::storedValueText(e.value) + "\n";
    }
    return text.c_str();
}

EMSCRIPTEN_KEEPALIVE int nw_node_center(const char* className, int n, float* out) {
    auto& d = engine::Director::instance();
    if (!d.runningScene() || n < 0) return 0;
    auto nodes =
        tappableNodes(d.runningScene(), className, d.designSize().width, d.designSize().height);
    if (size_t(n) >= nodes.size()) return 0;
    engine::Rect box = nodes[size_t(n)]->worldBoundingBox();
    out[0] = box.center().x;
    out[1] = box.center().y;
    return 1;
}
}

int main() {
    engine::setLogSink([](const std::string& line) { emscripten_console_log(line.c_str()); });
    float pixels[2];
    nw_page_pixels(pixels);
    host = std::make_unique<WebHost>("/res", createApplication);
    testHooks = nw_page_debug();
    if (nw_page_video_off()) host->toggleVideoAvailable();
    host->setLanguage(nw_page_english() ? engine::Language::English : engine::Language::Japanese);
    const bool ok = host->launch({pixels[0], pixels[1]});
    nw_page_started(ok);
    if (ok) {
        emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, false, onKeyDown);
        nw_canvas_wake_on_pictures();
        schedule(WebHost::kNextAnimationFrame);
    }
    nw_save_started();
    return 0;
}
