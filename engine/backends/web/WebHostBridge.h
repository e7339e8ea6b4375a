#pragma once
// engine::HostBridge of the browser: the desktop's host bridge (DesktopHostBridge: the same
// methods, signatures and class path; the pending reminder kept in the save folder), except
// that a share uses the Web Share API where the browser has one, and a share page in a new tab
// where it has not. A page cannot notify once it is closed: a reminder is only kept and logged.
#include <string>

#include "engine/backends/local/DesktopHostBridge.h"

namespace engine {

class WebHostBridge : public HostBridge {
public:
    // The same arguments as DesktopHostBridge's.
    WebHostBridge(std::string classPath, std::string saveFolder, const Clock& clock,
                  Browser& browser);

    bool hasStaticMethod(const std::string& classPath, const std::string& method,
                         const std::string& signature) override;
    void callStatic(const std::string& classPath, const std::string& method,
                    const std::string& signature, const std::vector<HostArg>& args) override;

private:
    DesktopHostBridge desktop_;
};

}  // namespace engine
