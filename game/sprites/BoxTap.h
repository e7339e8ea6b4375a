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

// How much smaller a button looks while a finger holds it (the menus' buttons too).
constexpr float kHeldScale = 0.94f;

// The same for a button, which also looks held while its touch lasts: kHeldScale of the scale
// it had when the touch was claimed, until the touch ends or is cancelled. The tap is reported
// as by addBoxTap, after the look is back.
void addButtonTap(engine::Node* node, std::function<void()> onTap);
