#pragma once
// The play field's grid: sixteen slots in four columns and four rows, and the ring of the last
// twelve slots handed out. A slot in the ring is not handed out again, so new food (and the
// stage-9 cat's next stop) keeps away from where the last ones went. The ring is shared by both
// users and lives in the play scene; these functions work on it.
//
// Every candidate is drawn with lrand48() mod 16 and enters the ring whether it is taken or
// not, so a run of refusals pushes old slots out until a free one fits. The loop ends because
// no point lies within the refusal distance of all sixteen slots.
#include "engine/core/Geometry.h"

class FieldGrid {
public:
    static constexpr int kSlots = 16;
    static constexpr int kRingSize = 12;
    using Ring = int[kRingSize];

    // The grid point of a slot at a level: column slot mod 4, row slot div 4 of the level's
    // band (RowBand), the same points the targets place themselves on.
    static engine::Vec2 slotPoint(int slot, int level);
    // The grid of the stage-9 cat's stops: the band 360..650 at every level.
    static engine::Vec2 stopPoint(int slot);

    static bool contains(const Ring& ring, int slot);
    // A free slot for new food at least 158 points (25000 squared) from the cat.
    static int foodSlot(Ring& ring, int& ringIdx, int level, engine::Vec2 cat);
    // A free stop as far from `from` as food keeps from the cat, and more than 20 points
    // apart sideways, so that the cat visibly walks.
    static engine::Vec2 nextStop(Ring& ring, int& ringIdx, engine::Vec2 from);
};
