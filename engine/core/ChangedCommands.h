#pragma once
// Which commands a target that keeps its pixels must draw again: those of either list outside
// a longest common subsequence of the two (added, removed, replaced, or moved past another
// command). A pixel that none of them covers is covered by the same commands, in the same
// order, in both lists, so it is the same in both frames. Past kMatchedAtMost commands between
// the common start and end, every command there counts as changed (frameDifference alone).
#include <cstddef>
#include <vector>

#include "engine/core/DrawList.h"

namespace engine {

struct ChangedCommands {
    std::vector<size_t> before, after;  // indices into each list, ascending
};

constexpr size_t kMatchedAtMost = 96;

ChangedCommands changedCommands(const DrawList& before, const DrawList& after);

}  // namespace engine
