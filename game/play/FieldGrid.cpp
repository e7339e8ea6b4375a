/*
 * Turns slot numbers into field points and draws random slots for food and for the cat's stops.
 * Both draws share one loop, which passes over slots in the ring, records each new candidate and
 * lets the caller's distance test take or refuse it.
 */
#include "game/play/FieldGrid.h"

#include <cstdlib>

#include "game/sprites/RowBand.h"

using engine::Vec2;

namespace {
constexpr float kKeepAway = 25000;  // squared distance
constexpr float kSideways = 400;    // squared x distance of a stop

Vec2 gridPoint(int slot, RowBand b) {
    // Slot 6 is column 2, row 1: x = 80 + 2 * 132.5 = 345, y = bottom plus one row height.
    return {80 + (slot % 4) * 132.5f, b.bottom + (slot / 4) * b.rowHeight()};
}

// Draws until `accept` takes a slot; every slot drawn enters the ring.
template <class Accept>
int draw(FieldGrid::Ring& ring, int& ringIdx, Accept accept) {
    for (;;) {
        int s = int(lrand48() % FieldGrid::kSlots);
        if (FieldGrid::contains(ring, s)) continue;
        // Advancing before the write keeps ringIdx on the newest entry and overwrites the oldest;
        // 11 wraps to 0.
        ringIdx = (ringIdx + 1) % FieldGrid::kRingSize;
        ring[ringIdx] = s;
        if (accept(s)) return s;
    }
}

float squaredDistance(Vec2 a, Vec2 b) {
    float dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
}
}  // namespace

Vec2 FieldGrid::slotPoint(int slot, int level) {
    return gridPoint(slot, RowBand::forLebel(level));
}
// The stage-9 band, whatever the level.
Vec2 FieldGrid::stopPoint(int slot) {
    return gridPoint(slot, RowBand::forLebel(9));
}

bool FieldGrid::contains(const Ring& ring, int slot) {
    for (int s : ring) {
        if (s == slot) return true;
    }
    return false;
}

int FieldGrid::foodSlot(Ring& ring, int& ringIdx, int level, Vec2 cat) {
    return draw(ring, ringIdx,
                [&](int s) { return squaredDistance(cat, slotPoint(s, level)) >= kKeepAway; });
}

Vec2 FieldGrid::nextStop(Ring& ring, int& ringIdx, Vec2 from) {
    int s = draw(ring, ringIdx, [&](int s) {
        Vec2 p = stopPoint(s);
        float dx = from.x - p.x;
        return squaredDistance(from, p) >= kKeepAway && dx * dx > kSideways;
    });
    return stopPoint(s);
}
