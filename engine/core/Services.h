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
};

}  // namespace engine
