// Chapters 9 and 10: their casts and page hooks.
#include "engine/scene/Sprite.h"
#include "game/sprites/AnmSprite.h"
#include "game/story/StoryLayer.h"

// --- chapter 9: the dog ---

// The cat stands in front of the boss; the dog waits off stage to the right.
void StoryLayer::initChr09() {
    bgSprite->setTexture("background5.png");
    chr1 = placeChr("cat1_1.png", 120, 450, 3);
    chr1->startAnmMabataki("cat1_");
    chr2 = placeChr("l_cat2.png", 200, 450, 2);
    chr3 = placeChr("dog1_1.png", 750, 450, 2);
}

void StoryLayer::initItem09() {
    item1 = placeItem("item21.png", 140, 410, 4, {.scale = 0.5f});
    item2 = placeItem("item9_2.png", 170, 620, 4, kHiddenPlace);
    item3 = placeItem("item10.png", 130, 680, 4, kHiddenPlace);
    item4 = placeItem("item6.png", 140, 440, 4, kHiddenPlace);
}

void StoryLayer::tapSt09() {
    switch (pageCount) {
        case 2:
            fadeIn(item2);
            break;
        case 3:
            holdTaps();
            item2->setVisible(false);
            fadeIn(item3);
            after(0.8, [this] { dispAnm9_1(); });
            break;
        case 4:
            item3->setVisible(false);
            break;
        case 8:
            after(chrTime(6), [this] {
                holdTaps();
                dispAnm9_2();
            });
            break;
        case 13:
            after(0.4, [this] {
                AnmFinCallback();
                fadeIn(item2);
            });
            break;
        case 15:
            // The cat holds up its bell.
            park(item2);  // page 13's fade may not have started yet
            after(0.4, [this] {
                chr1->startAnmMabataki("cat4_");
                AnmFinCallback();
                item1->setPosition(80, 460);
            });
            break;
        case 18:
            item1->setVisible(false);
            after(0.4, [this] { dispAnm9_3(); });
            break;
    }
    dispPageText();
}

// The dog comes running in from the right.
void StoryLayer::dispAnm9_1() {
    walkTo(chr3, "dog1_", {450, 450}, 2.0, [this] { Anm9_1Callback(); });
}
// The cat steps back with its bell, and the boss bolts to the left.
void StoryLayer::Anm9_1Callback() {
    item1->setVisible(false);
    item3->setVisible(false);
    chr3->startAnmMabataki("dog2_");
    walkBy(chr1, "cat_wkl", {-100, 0}, 0.8, [this] { Anm9_1_2Callback(); });
    walkBy(chr2, "l_cat4_", {-300, 0}, 0.8);
}
void StoryLayer::Anm9_1_2Callback() {
    AnmFinCallback();
    chr1->startAnmMabataki("cat1_");
    item1->setPosition(40, 410);
    item1->setVisible(true);
    chr2->chgImgNoAnm("l_cat2.png");
    chr2->setVisible(false);
}

// The cat gathers its courage and steps forward again.
void StoryLayer::dispAnm9_2() {
    item1->setVisible(false);
    walkBy(chr1, "cat_wkr2_", {100, 0}, 0.8, [this] { Anm9_2Callback(); });
}
void StoryLayer::Anm9_2Callback() {
    AnmFinCallback();
    item1->setPosition(140, 410);
    item1->setVisible(true);
    chr1->startAnmMabataki("cat1_");
}

// The dog runs off with the bell; a tear on the cat.
void StoryLayer::dispAnm9_3() {
    walkTo(chr3, "dog3_", {800, 450}, 1.0, [this] { Anm9_3Callback(); });
}
void StoryLayer::Anm9_3Callback() {
    AnmFinCallback();
    item4->setVisible(true);
    chr1->startAnmMabataki("cat1_");
}

// --- chapter 10: the dog's return and the young man ---

// The chapter opens with the dog walking in; page 1 shows 1.5 s in, while it still walks.
void StoryLayer::initChr10() {
    bgSprite->setTexture("background5.png");
    chr1 = placeChr("cat6_2.png", 140, 450, 3);
    chr2 = placeChr("dog1_1.png", 750, 450, 3);
    chr3 = placeChr("m_boy1_1.png", 750, 510, 2);
    holdTaps();
    dispAnm10_1();
    after(1.5, [this] { dispPageText(); });
}

void StoryLayer::initItem10() {
    // A white cover over the stage, and above it the picture of everyone together.
    item8 = placeItem("bg_white.png", 320, 568, 5, kHiddenPlace);
    item1 = placeItem("item17.png", 310, 640, 4, kHiddenPlace);
    item2 = placeItem("ending02.png", 320, 568, 6, kHiddenPlace);
    item3 = placeItem("item6.png", 140, 440, 4, kHiddenPlace);
}

void StoryLayer::tapSt10() {
    switch (pageCount) {
        case 2:
            chr1->startAnmMabataki("cat6_");
            break;
        case 4:
            holdTaps();
            after(chrTime(6), [this] { dispAnm10_2(); });
            break;
        case 7:
            fadeIn(item1);
            break;
        case 8:
            item1->setVisible(false);
            break;
        case 10:
            // The stage turns white, and the picture of everyone comes up over it.
            holdTaps();
            fadeIn(item8, 1.0);
            after(1.0, [this] {
                fadeIn(item2, 0.5);
                AnmFinCallback();
            });
            break;
        case 17:
            chr1->startAnmMabataki("cat1_");
            chr1->setPosition(110, 450);
            item2->setVisible(false);
            item8->setVisible(true);
            fadeOut(item8, 1.0);
            break;
        case 21:
            fadeIn(item3);
            break;
        case 23:
            item3->setVisible(false);
            break;
    }
    dispPageText();
}

void StoryLayer::dispAnm10_1() {
    walkTo(chr2, "dog1_", {400, 450}, 2.0, [this] { Anm10_1Callback(); });
}
void StoryLayer::Anm10_1Callback() {
    AnmFinCallback();
    chr2->startAnmMabataki("dog2_");
}

// The young man follows the dog in.
void StoryLayer::dispAnm10_2() {
    walkTo(chr3, "m_boy1_", {450, 510}, 2.0, [this] { Anm10_2Callback(); });
}
void StoryLayer::Anm10_2Callback() {
    AnmFinCallback();
    chr3->startAnmMabataki("m_boy2_");
}
