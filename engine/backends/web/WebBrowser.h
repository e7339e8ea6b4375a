#pragma once
// engine::Browser of the browser: an http or https address opens in a new tab, without a way
// back into the game's page (no opener). A tab the browser's popup blocker keeps closed is one
// log line. Other schemes never get here: engine::Browser::open refuses them.
#include "engine/services/Browser.h"

namespace engine {

class WebBrowser : public Browser {
protected:
    void openChecked(const std::string& url) override;
};

}  // namespace engine
