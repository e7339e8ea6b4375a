#pragma once
// How a staging places a cast member: its scale, its anchor and whether it starts hidden.

struct StagePlace {
    float scale = 1;
    bool anchorTop = false;  // anchored at the middle of its top edge
    bool hidden = false;
};

// The placing most cast members start with: full size, centred anchor, hidden.
inline constexpr StagePlace kHiddenPlace{.hidden = true};
