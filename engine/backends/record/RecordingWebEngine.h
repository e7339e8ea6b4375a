#pragma once
// The web views' platform side where panels show pictures of their pages (the desktop, the
// script runner) or where the page itself takes its taps (the browser): logs `web load URL` for
// each load and `web allow URL` or `web refuse URL` for each navigation decision, and opens a
// tapped panel's page in `tapOpens` when there is one.
#include "engine/backends/record/CallLog.h"
#include "engine/services/Browser.h"
#include "engine/services/WebEngine.h"

namespace engine {

class RecordingWebEngine : public WebEngine {
public:
    // `tapOpens` is not owned; null where the panels' taps go to the pages themselves.
    RecordingWebEngine(CallLog& log, Browser* tapOpens) : log_(log), tapOpens_(tapOpens) {}
    void loadStarted(const std::string& url) override { log_.add("web load " + url); }
    void navigationDecided(const std::string& url, bool allowed) override {
        log_.add((allowed ? "web allow " : "web refuse ") + url);
    }
    void panelTapped(const std::string& url) override {
        if (tapOpens_) tapOpens_->open(url);
    }

private:
    CallLog& log_;
    Browser* tapOpens_;
};

}  // namespace engine
