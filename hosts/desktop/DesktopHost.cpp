#include "hosts/desktop/DesktopHost.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "engine/backends/local/SaveFolder.h"
#include "engine/backends/local/SaveFolderLock.h"
#include "engine/backends/sdl/SdlFonts.h"
#include "engine/backends/sdl/SdlRenderer.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/services/Files.h"
#include "hosts/common/FrameChange.h"
#include "hosts/common/FramePacer.h"
#include "hosts/desktop/DesktopBackends.h"
#include "hosts/desktop/QuitSignal.h"

using engine::Director;

namespace {
constexpr const char* kTitle = "nekoniwa";
constexpr int kBackgroundWaitMillis = 250;

// Portrait, as tall as the usable screen less room for the title bar.
SDL_Point defaultWindowSize(engine::Size design) {
    SDL_Rect usable{0, 0, 0, 0};
    int height = SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0
                     ? int(float(usable.h) * 0.92f)
                     : int(design.height * 0.75f);
    return {int(float(height) * design.width / design.height), height};
}

// The text broken into lines of at most about 60 characters: a message box does not wrap.
std::string wrapped(const std::string& text) {
    constexpr size_t kWidth = 60;
    std::string out;
    size_t lineStart = 0;
    for (size_t at = 0; at < text.size();) {
        size_t end = text.find(' ', at);
        std::string word = text.substr(at, end == std::string::npos ? end : end - at);
        if (out.size() > lineStart && out.size() - lineStart + 1 + word.size() > kWidth) {
            out += '\n';
            lineStart = out.size();
        } else if (out.size() > lineStart) {
            out += ' ';
        }
        out += word;
        at = end == std::string::npos ? text.size() : end + 1;
    }
    return out;
}

void showBox(Uint32 kind, std::string text, SDL_Window* window) {
    if (!text.empty()) text[0] = char(std::toupper(static_cast<unsigned char>(text[0])));
    SDL_ShowSimpleMessageBox(kind, kTitle, wrapped(text).c_str(), window);
}

// The process cannot go on: says why in the log and in a message box (when one can be shown).
int refuse(const std::string& why) {
    engine::log("error: %s", why.c_str());
    showBox(SDL_MESSAGEBOX_ERROR, why, nullptr);
    return 1;
}

// The window's icon: the cat sitting, as the play field shows it, on the sky's blue so that the
// cream cat stands out in a task bar. Without the picture the window keeps the system's icon.
void setWindowIcon(SDL_Window* window, const engine::Files& files) {
    constexpr int kSide = 128;
    const std::string path = files.fullPath("cat1_1.png");
    SDL_Surface* cat = path.empty() ? nullptr : IMG_Load(path.c_str());
    if (!cat) {
        engine::log("desktop: no window icon: %s",
                    path.empty() ? "cat1_1.png not found" : IMG_GetError());
        return;
    }
    SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormat(0, kSide, kSide, 32, SDL_PIXELFORMAT_RGBA32);
    if (icon) {
        SDL_FillRect(icon, nullptr, SDL_MapRGBA(icon->format, 0x9f, 0xd3, 0xf0, 0xff));
        // The picture's cat fills most of its width; its feet are 88 points below the centre.
        const float k = float(kSide) * 1.1f / float(cat->w);
        SDL_Rect to{int(float(kSide) - float(cat->w) * k) / 2, int(float(kSide) * 0.02f),
                    int(float(cat->w) * k), int(float(cat->h) * k)};
        SDL_SetSurfaceBlendMode(cat, SDL_BLENDMODE_BLEND);
        SDL_BlitScaled(cat, nullptr, icon, &to);
        SDL_SetWindowIcon(window, icon);
        SDL_FreeSurface(icon);
    }
    SDL_FreeSurface(cat);
}

struct Window {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    ~Window() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
    }
};
}  // namespace

DesktopHost::DesktopHost(HostOptions options, engine::ApplicationFactory makeApp)
    : options_(std::move(options)), makeApp_(std::move(makeApp)) {}

int DesktopHost::run() {
    std::string why;
    const std::string saveFolder = engine::chosenSaveFolder(options_.saveDir, why);
    if (saveFolder.empty()) return refuse(why);
    auto lock = engine::SaveFolderLock::take(saveFolder, why);
    if (!lock) {
        return refuse(why +
                      ". Close the other one first: two at once would overwrite each "
                      "other's progress.");
    }
    QuitSignal::install();
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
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
            exitCode = 1;
        } else {
            d.setView({kTitle, {float(size.x), float(size.y)}});
            engine::Files files;
            files.setRoot(options_.resDir);
            files.setLanguage(options_.chosenLanguage(
                std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG")));
            engine::SdlFonts fonts;
            engine::SdlRenderer screen(w.renderer, files, fonts, d.designSize());
            FrameChange frameChange;
            DesktopBackends backends(saveFolder, files, [this](const std::string& sentence) {
                toTell_.push_back(sentence);
            });
            auto& s = d.services();
            backends.install(s);
            s.files = &files;
            s.fonts = &fonts;
            s.renderer = &frameChange;
            auto app = makeApp_();
            if (app && app->didFinishLaunching()) {
                setWindowIcon(w.window, files);  // the game's launch has set the search paths
                Running r{*app, backends, fonts, screen, w.renderer, frameChange};
                loop(r);
                leaveForeground(*app);
                backends.writeLog();
                // Whatever the game wrote last is on disk before the process ends.
                if (backends.store->tryFlush()) {
                    engine::log("desktop: closing; progress is saved in %s", saveFolder.c_str());
                } else {
                    engine::log("desktop: closing; the last progress could not be saved in %s",
                                saveFolder.c_str());
                }
            } else {
                engine::log("error: the game's launch hook reported a failure");
                exitCode = 1;
            }
            d.reset();
            app.reset();
            d.services() = {};
        }
    }
    IMG_Quit();
    SDL_Quit();
    return exitCode;
}

void DesktopHost::loop(Running& r) {
    auto& d = Director::instance();
    FramePacer pacer(SDL_GetPerformanceFrequency(), SDL_GetPerformanceCounter());
    int framesUnchanged = 0;
    while (true) {
        for (SDL_Event e; SDL_PollEvent(&e);) {
            if (!handle(e, r)) return;
            framesUnchanged = 0;  // a touch is answered at the next frame, not the third
        }
        if (QuitSignal::raised()) return;
        // The film ends before the frames of this pass run, so that the screen drawn after it is
        // what its end made (the boost note), never for a moment the one it covered.
        const bool filmWasPlaying = r.backends.video.isPlaying();
        r.backends.video.update(d.clock().nowMicros());
        const bool filmEnded = filmWasPlaying && !r.backends.video.isPlaying();
        const int64_t interval = d.frameIntervalMicros();
        const int frames = pacer.framesDue(SDL_GetPerformanceCounter(), interval);
        for (int n = frames; n > 0; --n) d.step();
        r.backends.audio->update();
        if (!(filmEnded && frames == 0)) framesUnchanged = draw(r) ? 0 : framesUnchanged + frames;
        r.backends.writeLog();
        // Over a frame of the game, so that the player sees what the note is about.
        if (d.frameNumber() > 1) tellPlayer(SDL_RenderGetWindow(r.target));
        if (d.isLooping() || r.backends.video.isPlaying()) {
            // Until the next frames are due, or an event comes first. At rest the loop wakes
            // for every FramePacer::kRestStride-th frame and runs the frames due together: the
            // game's time is the same, a change after a still spell is shown at most two frames
            // later, and waking up, most of what a still window costs, happens a third as often.
            const int stride =
                framesUnchanged >= FramePacer::kRestAfterFrames ? FramePacer::kRestStride : 1;
            int64_t wait =
                d.isLooping() ? (pacer.microsToFrames(stride, interval) + 999) / 1000 : 50;
            SDL_WaitEventTimeout(nullptr, int(std::clamp<int64_t>(wait, 1, 50)));
        } else {
            // The game has stopped its loop (it is in the background): nothing runs until an
            // event, or a quarter of a second so that a quit signal is seen, and the time
            // asleep is not owed as frames afterwards.
            SDL_WaitEventTimeout(nullptr, kBackgroundWaitMillis);
            pacer = FramePacer(SDL_GetPerformanceFrequency(), SDL_GetPerformanceCounter());
        }
    }
}

bool DesktopHost::handle(const SDL_Event& e, Running& r) {
    using Phase = engine::InputDispatcher::Phase;
    auto& d = Director::instance();
    auto& input = d.input();
    const bool videoPlaying = r.backends.video.isPlaying();
    auto at = [&](int x, int y) { return d.frameToDesign({float(x), float(y)}); };
    switch (e.type) {
        case SDL_QUIT:
            return false;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    d.setView({kTitle, {float(e.window.data1), float(e.window.data2)}});
                    r.screen.drawWholeNext();  // the software renderer's surface is new
                    redraw_ = true;
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_SHOWN:
                    redraw_ = true;
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED:
                    leaveForeground(r.app);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                    redraw_ = true;
                    returnToForeground(r.app);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    returnToForeground(r.app);
                    break;
                default:
                    break;
            }
            break;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            r.screen.targetsReset();
            redraw_ = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT && !videoPlaying) {
                input.queueTouch(e.type == SDL_MOUSEBUTTONDOWN ? Phase::Began : Phase::Ended,
                                 at(e.button.x, e.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            if ((e.motion.state & SDL_BUTTON_LMASK) && !videoPlaying) {
                input.queueTouch(Phase::Moved, at(e.motion.x, e.motion.y));
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            SDL_Keycode k = e.key.keysym.sym;
            bool up = e.type == SDL_KEYUP;
            if (e.key.repeat) break;
            if (k == SDLK_F5 && !up) {
                r.backends.video.toggleAvailable();
            } else if ((k == SDLK_ESCAPE || k == SDLK_BACKSPACE) && !videoPlaying) {
                input.queueKey(engine::Key::Back, up);
            }
            break;
        }
        default:
            break;
    }
    return true;
}

void DesktopHost::leaveForeground(engine::Application& app) {
    if (background_) return;
    background_ = true;
    engine::log("desktop: the game goes to the background");
    app.didEnterBackground();
}

void DesktopHost::returnToForeground(engine::Application& app) {
    if (!background_) return;
    background_ = false;
    engine::log("desktop: the game comes back to the foreground");
    app.willEnterForeground();
}

void DesktopHost::tellPlayer(SDL_Window* window) {
    for (const auto& sentence : toTell_) {
        engine::log("desktop: told the player: %s", sentence.c_str());
        showBox(SDL_MESSAGEBOX_WARNING, sentence, window);
    }
    toTell_.clear();
}

bool DesktopHost::draw(Running& r) {
    auto& d = Director::instance();
    overlay_.clear();
    r.backends.video.appendOverlay(overlay_, d.designSize(), &r.fonts, d.clock().nowMicros());
    if (!r.frameChange.take(overlay_, redraw_)) return false;
    redraw_ = false;
    r.screen.render(d.drawList(), r.frameChange.drawnOverlay());
    SDL_RenderPresent(r.target);
    return true;
}
