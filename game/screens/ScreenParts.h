#pragma once
// Building blocks the side screens share: pictures placed on a parent, one-button menus, the
// touch guard of an overlay, the maker's ad page panel and the way back to play.
#include <functional>
#include <string>

#include "engine/core/Geometry.h"

namespace engine {
class Menu;
class Node;
class Sprite;
class WebView;
struct Touch;
}  // namespace engine

namespace screenparts {

// Where a panel that is not needed waits, off the screen.
constexpr engine::Vec2 kParked{-9999, -9999};

// The centre of the visible area (visible origin plus half the visible size).
engine::Vec2 visibleCentre();

engine::Sprite* addSprite(engine::Node* parent, const std::string& file, engine::Vec2 at, int z);

// A menu at (0, 0) holding one picture button, so that `at` is in the parent's points. The
// button looks held (a little smaller) while a finger is on it.
engine::Menu* addButton(engine::Node* parent, const std::string& normal, const std::string& pressed,
                        engine::Vec2 at, int z, std::function<void()> onTap, float scale = 1);

// The same for a picture that covers the screen (a dialog's backdrop, a note to tap away): it
// takes taps anywhere and, being no button, does not change while held.
engine::Menu* addBackdrop(engine::Node* parent, const std::string& picture, engine::Vec2 at, int z,
                          std::function<void()> onTap);

// Claims and swallows every touch that reaches the layer, so nothing beneath it gets a tap;
// `onEnded`, when given, hears the end of each touch.
void swallowTouches(engine::Node* layer,
                    std::function<void(const engine::Touch&)> onEnded = nullptr);

// Claims and swallows the touches that begin inside the node's box on the screen, so a panel
// shown on top of buttons keeps its own area from tapping through to them.
void swallowTouchesInside(engine::Node* panel);

// The maker's ad page number `page` ("/mofutama/amoad<page>a.html") in a 386 × 251 panel
// centred at (193, 1011), z 10. The page and its sibling without the "a" stay inside; every
// other address goes to the system browser. The panel shows itself when a page has loaded.
engine::WebView* addAdPanel(engine::Node* parent, int page);

// Shows the play-field banner again and replaces the running scene with a new play scene.
void backToPlay();

}  // namespace screenparts
