#pragma once
// The blink every blinking picture of the game shares, counted in ticks of whatever clock
// drives it: the open-eyes frame (1) for 30 ticks, then the shut one (2) for 5.
struct BlinkCycle {
    static constexpr int kOpenTicks = 30;
    static constexpr int kShutTicks = 5;

    // One tick on a sprite's counter and eye phase: the frame to show when the eyes change,
    // else 0.
    static int tick(int& count, bool& eyeOpen) {
        ++count;
        if (count < (eyeOpen ? kOpenTicks : kShutTicks)) return 0;
        count = 0;
        eyeOpen = !eyeOpen;
        return eyeOpen ? 1 : 2;
    }
};
