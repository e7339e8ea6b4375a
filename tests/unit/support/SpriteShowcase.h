#pragma once
// A still scene for reviewing the characters and widgets together, laid out as on the play
// field at level 1: the field background, a row of four food targets, the cat, the two digit
// counters and both tap buttons (the share button with its boost mark on). Nothing reacts to
// taps. It takes the level and the field's liveliness from the controller, so it sets them
// first, and it seeds the C library generator so that the targets' offsets repeat.
namespace engine {
class Scene;
}

engine::Scene* createSpriteShowcase();
