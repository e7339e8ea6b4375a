#pragma once
// The game in a resizable window (SDL2), on the real clock.
//   - The window shows the 640 × 1136 design screen stretched to its whole size (exact fit);
//     by default it is portrait and as tall as the screen allows.
//   - The view is installed before the launch hook runs.
//   - The left mouse button is the finger; Escape and Backspace are the back key.
//   - Losing focus or minimising is going to the background; coming back is the foreground.
//   - Frames of the director's interval (0.01 s) are run from real time (FramePacer), at most
//     10 in one pass, so that a stall (a debugger, a dragged window) does not fast-forward the
//     game.
//   - At rest (the picture unchanged for 0.1 s) a pass runs every third frame, with the frames
//     due; any event wakes the loop at once.
//   - A pass draws and presents only when the picture changed (the director gives its renderer
//     only changed frames), the reward video over it changed, or the window was exposed,
//     resized or restored. While the game has stopped its loop (in the background) only the
//     reward video, which moves on by itself, is drawn, and the host sleeps on events.
//   - Banner slots are only logged (no ad network runs here); the reward video is the house
//     film, drawn over the game, and web panels are drawn by the renderer. F5 toggles whether
//     a reward video is available. While a video plays it takes every click and key.
//   - Closing the window sends the game to the background first, as a phone would, and then
//     flushes the store; SIGTERM and SIGINT close it the same way (QuitSignal).
//   - One window per save folder (SaveFolderLock): a second one, or a save folder that cannot be
//     used, is an error in a message box, and the process ends before it touches the save.
//   - What the store has to tell the player (a save it cannot write, say) is shown in a message
//     box between frames, never from inside the game's own calls.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/ApplicationFactory.h"
#include "engine/core/DrawList.h"
#include "hosts/HostOptions.h"

union SDL_Event;
struct SDL_Renderer;
struct SDL_Window;
struct DesktopBackends;
namespace engine {
class SdlFonts;
class SdlRenderer;
}  // namespace engine
class FrameChange;

class DesktopHost {
public:
    DesktopHost(HostOptions options, engine::ApplicationFactory makeApp);
    // Opens the window and runs until it is closed; the process exit code.
    int run();

private:
    // Everything the frame loop works with, alive between launch and the window closing.
    struct Running {
        engine::Application& app;
        DesktopBackends& backends;
        engine::SdlFonts& fonts;
        engine::SdlRenderer& screen;
        SDL_Renderer* target;
        FrameChange& frameChange;
    };
    void loop(Running& r);
    // False when the window is to close.
    bool handle(const SDL_Event& e, Running& r);
    void leaveForeground(engine::Application& app);
    void returnToForeground(engine::Application& app);
    // Draws and presents only when the picture changed: a frame of the game, the reward video
    // over it, or the window itself (exposed, resized, restored). Called on every pass, in the
    // background too, where only the video can change. Whether it drew.
    bool draw(Running& r);
    // Shows what waits to be told, one message box each.
    void tellPlayer(SDL_Window* window);

    HostOptions options_;
    engine::ApplicationFactory makeApp_;
    bool background_ = false;
    bool redraw_ = true;
    engine::DrawList overlay_;  // the reward video of this pass
    std::vector<std::string> toTell_;
};
