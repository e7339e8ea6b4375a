#pragma once
// engine::Browser on SDL_OpenURL: opens an http or https address in the system browser
// (xdg-open on Linux). Other schemes never get here: engine::Browser::open refuses them.
// A failure to hand the address over is one log line; nothing is retried.
#include "engine/services/Browser.h"

namespace engine {

class SdlBrowser : public Browser {
protected:
    void openChecked(const std::string& url) override;
};

}  // namespace engine
