#pragma once
// The application object: exactly one exists, and the host calls its hooks.
namespace engine {

struct ContextAttributes {
    int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8;
};

class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The one application object, or null before it is created.
    static Application* current();

    // The host has started; returns success.
    virtual bool didFinishLaunching() = 0;
    virtual void didEnterBackground() {}
    virtual void willEnterForeground() {}
    // What the host should ask of the graphics context before it opens the window.
    virtual ContextAttributes contextAttributes() const { return {}; }
};

}  // namespace engine
