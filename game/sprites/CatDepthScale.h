#pragma once
// How large the two cats stand at a height of the play field (y in design points), smaller
// towards the top as if further away. The player's cat and the stage-9 cat share it.
struct CatDepthScale {
    // The scale of a cat placed at once (setPos).
    static float placedScale(float y) { return 1 - (y - 300) / 700; }
    // The scale a move to height y runs to.
    static float movedScale(float y) { return 1 - (y - 300 - 80) / 650; }
};
