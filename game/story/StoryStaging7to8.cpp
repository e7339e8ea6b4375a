// Chapters 7 and 8: their casts and page hooks. For now every page hook only shows the
// new page's text.
#include "game/story/StoryLayer.h"

void StoryLayer::initChr07() {}
void StoryLayer::initItem07() {}
void StoryLayer::tapSt07() {
    dispPageText();
}

void StoryLayer::initChr08() {}
void StoryLayer::initItem08() {}
void StoryLayer::tapSt08() {
    dispPageText();
}
