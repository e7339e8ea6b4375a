#pragma once
// The director runs the game: one running scene, the frame loop and the engine's managers.
//
// One frame, in this order:
//   1. queued input (touches, keys) is delivered;
//   2. timers fire;
//   3. actions advance;
//   4. the scene replacement asked for takes effect (the old scene and everything in it, with
//      its actions and timers, is destroyed): one change a frame, the first one asked for;
//   5. the frame is drawn, when a renderer is installed (see drawList());
//   6. nodes nobody owns are deleted.
// While the loop is stopped, step() does nothing: no timers or actions run.
//
// Design resolution uses the exact-fit policy: the whole design area is stretched to the frame,
// so the visible origin is (0, 0) and the visible size is the design size for any frame.
#include <cstdint>
#include <optional>

#include "engine/action/ActionManager.h"
#include "engine/core/Clock.h"
#include "engine/core/DrawList.h"
#include "engine/core/InputDispatcher.h"
#include "engine/core/Language.h"
#include "engine/core/Random.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Services.h"
#include "engine/core/View.h"

namespace engine {

class Application;
class Scene;
class Node;
class Renderer;

class Director {
public:
    static Director& instance();

    // --- view and design resolution ---
    bool hasView() const { return view_.has_value(); }
    void setView(View view) { view_ = std::move(view); }
    const View* view() const { return view_ ? &*view_ : nullptr; }
    Size frameSize() const { return view_ ? view_->frameSize : designSize_; }
    void setDesignResolution(Size design) { designSize_ = design; }
    Size designSize() const { return designSize_; }
    Vec2 visibleOrigin() const { return {0, 0}; }
    Size visibleSize() const { return designSize_; }
    // A point in frame pixels (origin top left, as windows count) in design points.
    Vec2 frameToDesign(Vec2 pixel) const;

    // --- frame loop ---
    void setFrameInterval(double seconds);
    int64_t frameIntervalMicros() const { return interval_; }
    void stopLoop() { looping_ = false; }
    void startLoop() { looping_ = true; }
    bool isLooping() const { return looping_; }
    // Runs one frame of frameIntervalMicros(); false when the loop is stopped.
    bool step();
    uint64_t frameNumber() const { return frame_; }
    // Game time: the sum of the frames run, in microseconds.
    int64_t timeMicros() const { return time_; }

    // --- scenes ---
    Scene* runningScene() const { return running_; }
    // Takes effect after the current frame's updates (or in the next frame when called outside
    // one). The first request wins: until that change is made the running scene is leaving,
    // and a request for another scene is refused (false; the unowned scene goes with the
    // frame's pool). Asking again for the scene already asked for is true and does nothing.
    bool replaceScene(Scene* scene);
    // A replacement was asked for and is not made yet.
    bool isSceneLeaving() const { return next_ != nullptr; }
    // Appends the running scene's quads in drawing order.
    void buildDrawList(DrawList& out) const;

    // --- drawing: a frame that changes nothing on screen draws nothing ---
    // While a renderer is installed every frame builds its draw list, and the renderer is given
    // it only when it differs from the last list that renderer was given (a renderer installed
    // since gets the next frame whatever it holds). A frame with the same quads, pictures,
    // texts and opacities as the last one drawn therefore costs no rendering and no present;
    // a host that draws outside step() (once for several frames, or again when its window is
    // exposed or resized) draws drawList().
    // The list of the last frame given to the renderer; it changes only in step().
    const DrawList& drawList() const { return drawn_; }

    // --- managers and services ---
    Application* application() const;
    Scheduler& scheduler() { return scheduler_; }
    ActionManager& actions() { return actions_; }
    InputDispatcher& input() { return input_; }
    Clock& clock() { return clock_; }
    Random& random() { return random_; }
    Services& services() { return services_; }
    // The edition the installed files speak; Japanese while none are installed.
    Language language() const;

    // Ends the running scene and forgets everything: the state of a fresh process (tests,
    // the script runner's restart). Services and the clock are the host's and stay.
    void reset();

private:
    Director() = default;
    void applySceneChange();
    void drawFrame(Renderer& renderer);

    std::optional<View> view_;
    Size designSize_{640, 1136};
    int64_t interval_ = 10000;
    bool looping_ = true;
    uint64_t frame_ = 0;
    int64_t time_ = 0;
    Scene* running_ = nullptr;
    Scene* next_ = nullptr;
    DrawList building_;  // this frame's list, compared with drawn_; both keep their storage
    DrawList drawn_;
    const Renderer* drawnBy_ = nullptr;
    Scheduler scheduler_;
    ActionManager actions_;
    InputDispatcher input_;
    Clock clock_;
    Random random_;
    Services services_;
};

}  // namespace engine
