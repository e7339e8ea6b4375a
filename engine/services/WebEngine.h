#pragma once
// The platform side of embedded web views: told of every load and every navigation decision.
// No browser engine runs on our hosts, so backends record or draw; loads finish one frame later.
#include <string>

namespace engine {

class WebEngine {
public:
    virtual ~WebEngine() = default;
    virtual void loadStarted(const std::string& url) = 0;
    virtual void navigationDecided(const std::string& url, bool allowed) = 0;
};

}  // namespace engine
