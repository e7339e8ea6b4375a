#pragma once
// The web views' platform side for headless runs: logs `web load URL` for each load and
// `web allow URL` or `web refuse URL` for each navigation decision.
#include "engine/backends/record/CallLog.h"
#include "engine/services/WebEngine.h"

namespace engine {

class RecordingWebEngine : public WebEngine {
public:
    explicit RecordingWebEngine(CallLog& log) : log_(log) {}
    void loadStarted(const std::string& url) override { log_.add("web load " + url); }
    void navigationDecided(const std::string& url, bool allowed) override {
        log_.add((allowed ? "web allow " : "web refuse ") + url);
    }

private:
    CallLog& log_;
};

}  // namespace engine
