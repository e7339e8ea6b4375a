#pragma once
// A system browser that opens nothing and logs `browser open URL` for every http or https
// address it is given (Browser refuses the others before they get here).
#include "engine/backends/record/CallLog.h"
#include "engine/services/Browser.h"

namespace engine {

class RecordingBrowser : public Browser {
public:
    explicit RecordingBrowser(CallLog& log) : log_(log) {}

protected:
    void openChecked(const std::string& url) override { log_.add("browser open " + url); }

private:
    CallLog& log_;
};

}  // namespace engine
