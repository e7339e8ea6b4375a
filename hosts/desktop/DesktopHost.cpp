#include "hosts/desktop/DesktopHost.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

#include "engine/backends/sdl/SdlFonts.h"
#include "engine/backends/sdl/SdlRenderer.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/services/Files.h"
#include "hosts/desktop/DesktopBackends.h"
#include "hosts/desktop/LastFrame.h"

using engine::Director;

namespace {
constexpr int kMaxCatchUpFrames = 10;
constexpr const char* kTitle = "nekoniwa";

// Portrait, as tall as the usable screen less room for the title bar.
SDL_Point defaultWindowSize(engine::Size design) {
    SDL_Rect usable{0, 0, 0, 0};
    int height = SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0
                     ? int(float(usable.h) * 0.92f)
                     : int(design.height * 0.75f);
    return {int(float(height) * design.width / design.height), height};
}

struct Window {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    ~Window() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
    }
};

// The application's side of the window's focus: background and foreground hooks, each once.
class Lifecycle {
public:
    explicit Lifecycle(engine::Application& app) : app_(app) {}
    void leave() {
        if (background_) return;
        background_ = true;
        app_.didEnterBackground();
    }
    void come() {
        if (!background_) return;
        background_ = false;
        app_.willEnterForeground();
    }

private:
    engine::Application& app_;
    bool background_ = false;
};
}  // namespace

DesktopHost::DesktopHost(HostOptions options, engine::ApplicationFactory makeApp)
    : options_(std::move(options)), makeApp_(std::move(makeApp)) {}

int DesktopHost::run() {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_EVENTS) != 0) {
        engine::log("error: no window: %s", SDL_GetError());
        return 1;
    }
    IMG_Init(IMG_INIT_PNG);
    auto& d = Director::instance();
    int exitCode = 0;
    {
        Window w;
        SDL_Point size = defaultWindowSize(d.designSize());
        w.window = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                    size.y, SDL_WINDOW_RESIZABLE);
        if (w.window) w.renderer = SDL_CreateRenderer(w.window, -1, 0);
        if (!w.renderer) {
            engine::log("error: no window: %s", SDL_GetError());
            SDL_Quit();
            return 1;
        }
        d.setView({kTitle, {float(size.x), float(size.y)}});

        engine::Files files;
        files.setRoot(options_.resDir);
        engine::SdlFonts fonts;
        engine::SdlRenderer screen(w.renderer, files, fonts, d.designSize());
        LastFrame lastFrame;
        DesktopBackends backends(options_.saveDir);
        auto& s = d.services();
        backends.install(s);
        s.files = &files;
        s.fonts = &fonts;
        s.renderer = &lastFrame;

        auto app = makeApp_();
        if (!app || !app->didFinishLaunching()) {
            engine::log("error: the game's launch hook reported a failure");
            exitCode = 1;
        } else {
            Lifecycle life(*app);
            const Uint64 ticksPerSecond = SDL_GetPerformanceFrequency();
            Uint64 last = SDL_GetPerformanceCounter();
            int64_t owed = 0;  // real time not yet run as frames, in microseconds
            bool open = true;
            while (open) {
                const bool videoPlaying = backends.video.isPlaying();
                for (SDL_Event e; SDL_PollEvent(&e);) {
                    using Phase = engine::InputDispatcher::Phase;
                    auto at = [&](int x, int y) {
                        return d.frameToDesign({float(x), float(y)});
                    };
                    switch (e.type) {
                        case SDL_QUIT:
                            open = false;
                            break;
                        case SDL_WINDOWEVENT:
                            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                                d.setView({kTitle, {float(e.window.data1), float(e.window.data2)}});
                            } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                                       e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                                life.leave();
                            } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                                       e.window.event == SDL_WINDOWEVENT_RESTORED) {
                                life.come();
                            }
                            break;
                        case SDL_MOUSEBUTTONDOWN:
                            if (e.button.button == SDL_BUTTON_LEFT && !videoPlaying) {
                                d.input().queueTouch(Phase::Began, at(e.button.x, e.button.y));
                            }
                            break;
                        case SDL_MOUSEMOTION:
                            if ((e.motion.state & SDL_BUTTON_LMASK) && !videoPlaying) {
                                d.input().queueTouch(Phase::Moved, at(e.motion.x, e.motion.y));
                            }
                            break;
                        case SDL_MOUSEBUTTONUP:
                            if (e.button.button == SDL_BUTTON_LEFT && !videoPlaying) {
                                d.input().queueTouch(Phase::Ended, at(e.button.x, e.button.y));
                            }
                            break;
                        case SDL_KEYDOWN:
                        case SDL_KEYUP: {
                            SDL_Keycode k = e.key.keysym.sym;
                            bool up = e.type == SDL_KEYUP;
                            if (k == SDLK_F5 && !up && !e.key.repeat) {
                                backends.video.toggleAvailable();
                            } else if ((k == SDLK_ESCAPE || k == SDLK_BACKSPACE) &&
                                       !e.key.repeat && !videoPlaying) {
                                d.input().queueKey(engine::Key::Back, up);
                            }
                            break;
                        }
                        default:
                            break;
                    }
                }

                Uint64 now = SDL_GetPerformanceCounter();
                owed += int64_t((now - last) * 1000000 / ticksPerSecond);
                last = now;
                const int64_t interval = d.frameIntervalMicros();
                int ran = 0;
                while (owed >= interval && ran < kMaxCatchUpFrames) {
                    d.step();
                    owed -= interval;
                    ++ran;
                }
                if (ran == kMaxCatchUpFrames) owed = 0;  // a stall: drop the time, do not rush

                const int64_t wall = d.clock().nowMicros();
                backends.video.update(wall);
                engine::DrawList list = lastFrame.list();
                backends.banner.appendOverlay(list, d.designSize(), &fonts);
                backends.video.appendOverlay(list, d.designSize(), &fonts, wall);
                screen.render(list);
                SDL_RenderPresent(w.renderer);
                backends.writeLog();
                // Sleep until the next frame is due; longer while the game has stopped its loop.
                int64_t wait = d.isLooping() ? (interval - owed) / 1000 : 50;
                SDL_Delay(Uint32(std::clamp<int64_t>(wait, 1, 50)));
            }
            life.leave();
            backends.writeLog();
        }
        d.reset();
        app.reset();
        d.services() = {};
    }
    IMG_Quit();
    SDL_Quit();
    return exitCode;
}
