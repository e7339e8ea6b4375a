/*
 * Hands host calls to the desktop bridge, except a well-formed share, which goes to the page with
 * the text and address that DesktopHostBridge composes for the level and language.
 */
#include "engine/backends/web/WebHostBridge.h"

#include <emscripten.h>

EM_JS(void, nw_share, (const char* text, const char* pageUrl),
      { NekoLinks.share(UTF8ToString(text), UTF8ToString(pageUrl)); });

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
    // The type check comes before std::get, which would throw on another type. A share with the
    // wrong arguments fails this test and goes to desktop_ like every other call.
    if (known && method == "andSendTwitter" && args.size() == 1 &&
        std::holds_alternative<int>(args[0])) {
        const int level = std::get<int>(args[0]);
        const Language language = DesktopHostBridge::playedLanguage();
        // Strings returned by value live until the whole call ends, so the pointers stay valid
        // while the page converts them.
        nw_share(DesktopHostBridge::shareText(level, language).c_str(),
                 DesktopHostBridge::shareUrl(level, language).c_str());
        return;
    }
    desktop_.callStatic(classPath, method, signature, args);
}

}  // namespace engine
