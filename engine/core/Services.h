#pragma once
// The platform services the host installs before the launch. Any of them may be missing
// (null) in unit tests; the engine's own nodes check before use.
namespace engine {

class Store;
class Audio;
class Files;
class Fonts;
class HostBridge;
class Banner;
class RewardVideo;
class Browser;
class WebEngine;
class Renderer;

// What a host's platform backends are: every one is needed, so a host without one does not
// build. Files, fonts and the renderer are set by the host itself.
struct PlatformServices {
    Store& store;
    Audio& audio;
    HostBridge& host;
    Banner& banner;
    RewardVideo& video;
    Browser& browser;
    WebEngine& web;
};

struct Services {
    Store* store = nullptr;
    Audio* audio = nullptr;
    Files* files = nullptr;
    Fonts* fonts = nullptr;
    HostBridge* host = nullptr;
    Banner* banner = nullptr;
    RewardVideo* video = nullptr;
    Browser* browser = nullptr;
    WebEngine* web = nullptr;
    Renderer* renderer = nullptr;  // draws every frame; absent when nothing is shown

    // Points the platform members at `p`; the host's own members stay.
    void install(const PlatformServices& p) {
        store = &p.store;
        audio = &p.audio;
        host = &p.host;
        banner = &p.banner;
        video = &p.video;
        browser = &p.browser;
        web = &p.web;
    }
};

}  // namespace engine
