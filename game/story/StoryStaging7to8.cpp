// Chapters 7 and 8: their casts and page hooks.
#include "engine/scene/Sprite.h"
#include "game/sprites/AnmSprite.h"
#include "game/story/StoryLayer.h"

namespace {
constexpr StagePlace kHalfHidden{.scale = 0.5f, .hidden = true};
}  // namespace

// --- chapter 7: the boss cat ---

void StoryLayer::initChr07() {
    bgSprite->setTexture("background6.png");
    chr1 = placeChr("cat2_1.png", 120, 450, 2);
    chr1->startAnmMabataki("cat2_");
    chr2 = placeChr("l_cat1.png", 480, 450, 2);
    chr3 = placeChr("item24.png", 370, 500, 2, kHalfHidden);
    chr4 = placeChr("item25.png", 370, 400, 2, kHalfHidden);
}

// The cat hums in the sun.
void StoryLayer::initItem07() {
    item1 = placeItem("item11.png", 130, 630, 4, kHiddenPlace);
    item2 = placeItem("item23.png", 180, 460, 4, kHalfHidden);
    after(0.8, [this] { fadeIn(item1); });
}

void StoryLayer::tapSt07() {
    switch (pageCount) {
        case 2:
            park(item1);  // the opening's fade may not have started yet
            chr1->setPosition(240, 450);
            break;
        case 7:
            // The cat stares the boss down; the reader waits until the boss softens.
            holdTaps();
            after(chrTime(15), [this] { chr1->startAnmMabataki("cat1_"); });
            after(chrTime(15) + 1.0, [this] {
                AnmFinCallback();
                chr2->chgImgNoAnm("l_cat2.png");
            });
            break;
        case 9:
            // The staring match: two sparks blink in turn.
            holdTaps();
            after(chrTime(5), [this] {
                chr3->setVisible(true);
                chr4->setVisible(true);
                chr4->startFlash(true);
                chr3->startFlash(false);
                AnmFinCallback();
            });
            break;
        case 10:
            // The sparks are hidden but flash on unseen.
            holdTaps();
            chr3->setVisible(false);
            chr4->setVisible(false);
            chr2->chgImgNoAnm("l_cat3.png");
            after(chrTime(10), [this] { dispAnm7_1(); });
            break;
        case 11:
            item1->setVisible(false);
            break;
        case 13:
            holdTaps();
            after(chrTime(4), [this] {
                chr2->chgImgNoAnm("l_cat2.png");
                dispAnm7_2();
            });
            break;
        case 15:
            after(chrTime(4), [this] { dispAnm7_3(); });
            break;
        case 17:
            // Where the boss sat, two twinkles blink in turn.
            chr3->setPosition(370, 540);
            chr4->setPosition(370, 450);
            chr4->chgImgNoAnm("item18.png");
            chr4->setVisible(true);
            chr4->startFlash(true);
            chr3->chgImgNoAnm("item18.png");
            chr3->setVisible(true);
            chr3->startFlash(false);
            break;
    }
    dispPageText();
    // The boss's walk-off holds the page from the moment its text has started.
    if (pageCount == 15) holdTaps();
}

// The boss laughs first; the cat hums again.
void StoryLayer::dispAnm7_1() {
    item1->setPosition(230, 630);
    fadeIn(item1, 0.8, [this] { AnmFinCallback(); });
}

// The boss gives the cat a flower.
void StoryLayer::dispAnm7_2() {
    chr1->startAnm(2, 0.3f, "cat4_");
    fadeIn(item2, 0.8, [this] { AnmFinCallback(); });
}

// The boss walks away to the right.
void StoryLayer::dispAnm7_3() {
    walkTo(chr2, "l_cat5_", {760, 450}, 2.0, [this] { AnmFinCallback(); });
}

// --- chapter 8: the mother ---

void StoryLayer::initChr08() {
    bgSprite->setTexture("background4.png");
    chr1 = placeChr("cat1_1.png", 120, 450, 2);
    chr1->startAnmMabataki("cat1_");
    // Only her hand and skirt peek in at the right edge.
    chr2 = placeChr("g_mom1_1.png", 700, 450, 2);
}

void StoryLayer::initItem08() {
    item1 = placeItem("item23.png", 110, 540, 4, {.scale = 0.5f});
    item2 = placeItem("item10.png", 130, 680, 4, kHiddenPlace);
    item3 = placeItem("item9_2.png", 170, 620, 4, kHiddenPlace);
    item4 = placeItem("item22.png", 400, 430, 4, kHalfHidden);
    item5 = placeItem("item21.png", 140, 410, 4, kHalfHidden);
}

void StoryLayer::tapSt08() {
    switch (pageCount) {
        case 2:
            holdTaps();
            dispAnm8_1();
            after(chrTime(8), [this] { dispAnm8_2(); });
            break;
        case 3:
            item2->setVisible(false);
            break;
        case 5:
            // The flower leaves the cat's head and turns up in front of the mother.
            holdTaps();
            after(chrTime(30), [this] { item1->setVisible(false); });
            after(chrTime(34), [this] { dispAnm8_3(); });
            break;
        case 9:
            holdTaps();
            after(chrTime(8), [this] { dispAnm8_4(); });
            break;
        case 10:
            item3->setVisible(false);
            break;
        case 11:
            holdTaps();
            after(chrTime(8), [this] { dispAnm8_5(); });
            break;
        case 12:
            holdTaps();
            after(chrTime(4), [this] { item4->setVisible(false); });
            after(chrTime(10), [this] { dispAnm8_6(); });
            break;
        case 13:
            holdTaps();
            after(chrTime(4), [this] { dispAnm8_4(); });
            break;
        case 14:
            holdTaps();
            item3->setVisible(false);
            dispAnm8_7();
            break;
        case 15:
            holdTaps();
            after(chrTime(16), [this] {
                item5->setVisible(false);
                dispAnm8_8();
            });
            break;
    }
    dispPageText();
}

// Someone is coming.
void StoryLayer::dispAnm8_1() {
    fadeIn(item2);
}

// The mother walks in from the right.
void StoryLayer::dispAnm8_2() {
    walkTo(chr2, "g_mom1_", {400, 450}, 2.0, [this] { Anm8_2Callback(); });
}
void StoryLayer::Anm8_2Callback() {
    AnmFinCallback();
    chr2->chgImgNoAnm("g_mom4.png");
}

void StoryLayer::dispAnm8_3() {
    item1->setPosition(400, 440);
    fadeIn(item1, 0.8, [this] { AnmFinCallback(); });
}

// The cat wonders.
void StoryLayer::dispAnm8_4() {
    fadeIn(item3, 0.8, [this] { AnmFinCallback(); });
}

// The flower gives way to her small gift.
void StoryLayer::dispAnm8_5() {
    item1->setVisible(false);
    fadeIn(item4, 0.8, [this] { AnmFinCallback(); });
}

// A bell, beside the cat.
void StoryLayer::dispAnm8_6() {
    fadeIn(item5, 0.8, [this] { AnmFinCallback(); });
}

// The mother walks off to the right.
void StoryLayer::dispAnm8_7() {
    item1->setVisible(false);
    walkTo(chr2, "g_mom3_", {700, 450}, 2.0, [this] { AnmFinCallback(); });
}

// The cat walks off to the right and stays off stage.
void StoryLayer::dispAnm8_8() {
    walkTo(chr1, "cat_wkr2_", {750, 450}, 2.0, [this] { AnmFinCallback(); });
}
