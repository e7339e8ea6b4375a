#pragma once
// The platform side of embedded web views: told of every load, every navigation decision and
// every tap on a panel. Loads finish one frame after they start, whatever the platform shows.
#include <string>

namespace engine {

class WebEngine {
public:
    virtual ~WebEngine() = default;
    virtual void loadStarted(const std::string& url) = 0;
    virtual void navigationDecided(const std::string& url, bool allowed) = 0;
    // A tap on a panel showing url. Where the panel is a picture of its page (the desktop), the
    // page opens in the system browser; where the page itself is shown, the page takes its taps.
    virtual void panelTapped(const std::string& url) = 0;
};

}  // namespace engine
