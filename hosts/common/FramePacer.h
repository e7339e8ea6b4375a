#pragma once
// Turns the readings of a high-resolution counter into the frames the window host runs. Every
// tick of real time is counted exactly once, so the game keeps pace with the wall clock
// whatever the counter's rate; a stall of more than kMaxCatchUpFrames frames (a debugger, a
// dragged window, a suspended machine) is dropped instead of being rushed through.
// A frame may also run before it is due (the browser answers a tap inside its event); the
// frames due afterwards are that many fewer, so the game's time never runs ahead for long.
#include <cstdint>

class FramePacer {
public:
    static constexpr int kMaxCatchUpFrames = 10;
    // The picture unchanged for this many frames (0.1 s) is a window at rest; a host at rest
    // wakes for every kRestStride-th frame only and runs the frames due together.
    static constexpr int kRestAfterFrames = 10;
    static constexpr int kRestStride = 3;

    // `ticksPerSecond` is the counter's rate; `start` its reading when the loop begins.
    FramePacer(uint64_t ticksPerSecond, uint64_t start);
    // The frames of `intervalMicros` due by the reading `now`, at most kMaxCatchUpFrames; the
    // caller runs them.
    int framesDue(uint64_t now, int64_t intervalMicros);
    // Microseconds until `frames` more frames are due, as of the last framesDue, rounded up:
    // a wait that long never wakes before them.
    int64_t microsToFrames(int frames, int64_t intervalMicros) const;
    // Counts one frame the caller runs before it is due; false (nothing counted) when
    // kMaxCatchUpFrames frames ran early already and are not yet due.
    bool runEarly();

private:
    uint64_t rate_;
    uint64_t last_;
    // Real time not yet run as frames, in units of 1 / (rate × 10^6) s: a counter tick is 10^6
    // units and a microsecond `rate_` units, so neither is ever rounded.
    uint64_t owed_ = 0;
    uint64_t early_ = 0;  // frames run before they were due, not yet due
};
