// Chapters 1 to 3: their casts and page hooks. For now every page hook only shows the
// new page's text.
#include "game/story/StoryLayer.h"

void StoryLayer::initChr01() {}
void StoryLayer::initItem01() {}
void StoryLayer::tapSt01() {
    dispPageText();
}

void StoryLayer::initChr02() {}
void StoryLayer::initItem02() {}
void StoryLayer::tapSt02() {
    dispPageText();
}

void StoryLayer::initChr03() {}
void StoryLayer::initItem03() {}
void StoryLayer::tapSt03() {
    dispPageText();
}
