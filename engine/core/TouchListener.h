#pragma once
// A single-touch listener attached to a node. Listeners are asked top-most node first; one that
// claims a touch at its start (onBegan returns true) receives its moves and its end, and a
// swallowing listener hides a claimed touch from every listener below. Plain listeners do not
// look at their node's visibility; they are asked only while the node is in the running scene.
#include <functional>

#include "engine/core/Touch.h"

namespace engine {

struct TouchListener {
    bool swallow = true;
    std::function<bool(const Touch&)> onBegan;
    std::function<void(const Touch&)> onMoved;
    std::function<void(const Touch&)> onEnded;
    std::function<void(const Touch&)> onCancelled;
};

}  // namespace engine
