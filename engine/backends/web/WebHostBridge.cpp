#include "engine/backends/web/WebHostBridge.h"

#include <emscripten.h>

#include <ctime>

#include "engine/core/Log.h"

// Shares through the Web Share API; without one (most desktop browsers) opens the share page.
// A share the player cancels is not retried as a page.
EM_JS(void, nw_share, (const char* text, const char* pageUrl), {
    const t = UTF8ToString(text), page = UTF8ToString(pageUrl);
    if (navigator.share) {
        navigator.share({text : t})
            .then(() = > console.log('share: shared through the Web Share API'),
                  (e) = > console.log('share: the Web Share API did not share: ' + e.name));
        console.log('share: web share ' + t);
        return;
    }
    const w = window.open(page, '_blank');
    if (w) w.opener = null;
    console.log('share: ' + (w ? 'opened ' : 'blocked ') + page);
});

namespace engine {

WebHostBridge::WebHostBridge(std::string classPath, std::string saveFolder, const Clock& clock,
                             Browser& browser)
    : desktop_(std::move(classPath), std::move(saveFolder), clock, browser) {}

bool WebHostBridge::hasStaticMethod(const std::string& classPath, const std::string& method,
                                    const std::string& signature) {
    return desktop_.hasStaticMethod(classPath, method, signature);
}

void WebHostBridge::callStatic(const std::string& classPath, const std::string& method,
                               const std::string& signature, const std::vector<HostArg>& args) {
    const bool known = desktop_.hasStaticMethod(classPath, method, signature);
    if (known && method == "andSendTwitter" && args.size() == 1 &&
        std::holds_alternative<int>(args[0])) {
        const int level = std::get<int>(args[0]);
        nw_share(DesktopHostBridge::shareText(level).c_str(),
                 DesktopHostBridge::shareUrl(level).c_str());
        return;
    }
    desktop_.callStatic(classPath, method, signature, args);
    if (known && method == "showLocalNotification") {
        if (auto n = desktop_.pendingNotification()) {
            std::time_t due = std::time_t(n->dueSeconds);
            char when[32];
            std::strftime(when, sizeof when, "%Y-%m-%d %H:%M", std::localtime(&due));
            log("reminder: kept for %s (a closed page cannot notify): %s", when,
                n->message.c_str());
        }
    }
}

}  // namespace engine
