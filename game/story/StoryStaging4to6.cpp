// Chapters 4 to 6: their casts and page hooks. For now every page hook only shows the
// new page's text.
#include "game/story/StoryLayer.h"

void StoryLayer::initChr04() {}
void StoryLayer::initItem04() {}
void StoryLayer::tapSt04() {
    dispPageText();
}

void StoryLayer::initChr05() {}
void StoryLayer::initItem05() {}
void StoryLayer::tapSt05() {
    dispPageText();
}

void StoryLayer::initChr06() {}
void StoryLayer::initItem06() {}
void StoryLayer::tapSt06() {
    dispPageText();
}
