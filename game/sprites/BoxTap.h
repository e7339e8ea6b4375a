#pragma once
// The tap handling that every tappable sprite of the game shares: one swallowing single-touch
// listener that claims a touch beginning inside the node's bounding box on the screen and
// reports the tap when that touch ends, wherever it ends. Visibility is not consulted; the
// owners decide whether a tap counts.
#include <functional>

namespace engine {
class Node;
}

void addBoxTap(engine::Node* node, std::function<void()> onTap);
