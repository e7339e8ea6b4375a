#pragma once
// Where a frame differs from the one drawn before it, so that a target which keeps its pixels
// need only draw that part again: both lists agree on their first `head` and their last `tail`
// commands, and what lies between (in either list) was added, removed, replaced or moved in
// the drawing order.
#include <cstddef>

#include "engine/core/DrawList.h"

namespace engine {

struct FrameDifference {
    size_t head = 0;
    size_t tail = 0;
};

FrameDifference frameDifference(const DrawList& before, const DrawList& after);

}  // namespace engine
