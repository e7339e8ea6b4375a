// Chapters 9 and 10: their casts and page hooks. For now every page hook only shows the
// new page's text.
#include "game/story/StoryLayer.h"

void StoryLayer::initChr09() {}
void StoryLayer::initItem09() {}
void StoryLayer::tapSt09() {
    dispPageText();
}

// Chapter 10 opens before any text: page 1 shows 1.5 s in, and taps are held for the 2.0 s
// of the dog's opening walk (the walk itself comes with the chapter's cast).
void StoryLayer::initChr10() {
    isAnm = true;
    after(1.5, [this] { dispPageText(); });
    after(2.0, [this] { AnmFinCallback(); });
}
void StoryLayer::initItem10() {}
void StoryLayer::tapSt10() {
    dispPageText();
}
