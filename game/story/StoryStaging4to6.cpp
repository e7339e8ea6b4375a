// Chapters 4 to 6: their casts and page hooks.
#include "engine/scene/Sprite.h"
#include "game/sprites/AnmSprite.h"
#include "game/story/StoryLayer.h"

namespace {
// The cardboard box, drawn around the cat.
constexpr float kBoxScale = 0.6f;
}  // namespace

// --- chapter 4: the rain ---

// The background is the animated subBg, so that the rain can fall on it.
void StoryLayer::initChr04() {
    bgSprite->setVisible(false);
    subBg = placeChr("background4.png", 320, 568, 1);
    chr1 = placeChr("cat1_1.png", 110, 450, 2);
    chr1->startAnmMabataki("cat1_");
    isRain = false;
}

void StoryLayer::initItem04() {
    item1 = placeItem("item20.png", 450, 820, 4, kHiddenPlace);
    item2 = placeItem("item6.png", 140, 440, 4, kHiddenPlace);
    item3 = placeItem("item3.png", 240, 430, 4);
    item4 = placeItem("item30.png", 115, 426, 4, {.scale = kBoxScale, .hidden = true});
}

void StoryLayer::tapSt04() {
    switch (pageCount) {
        case 5:
            subBg->startAnm(2, 0.5f, "bg_rain");
            rainOn();
            break;
        case 9:
            holdTaps();
            after(chrTime(3), [this] { dispAnm4_1(); });
            break;
        case 11:
            holdTaps();
            after(chrTime(10), [this] { dispAnm4_2(); });
            break;
        case 14:
            item1->setVisible(false);
            item2->setVisible(false);
            break;
        case 15:
            // The rain stops under page 14's text, which stays with its marker; the next tap
            // shows page 16.
            subBg->chgImgNoAnm("background6.png");
            rainOff();
            return;
        case 17:
            holdTaps();
            after(chrTime(20), [this] { dispAnm4_3(); });
            break;
    }
    dispPageText();
}

// The cat runs off into the rain with the cap and comes back a second later without it.
void StoryLayer::dispAnm4_1() {
    holdTaps();
    walkTo(chr1, "cat_wkr", {800, 450}, 2.0, [this] { Anm4_1Callback(); });
}
void StoryLayer::Anm4_1Callback() {
    item3->setVisible(false);
    after(1.0, [this] {
        walkTo(chr1, "cat_wkl", {110, 450}, 2.0, [this] { Anm4_1_2Callback(); });
    });
}
void StoryLayer::Anm4_1_2Callback() {
    AnmFinCallback();
    chr1->startAnmMabataki("cat1_");
}

// Thunder, and a tear on the cat.
void StoryLayer::dispAnm4_2() {
    fadeIn(item1);
    after(0.8, [this] { fadeIn(item2, 0.8, [this] { AnmFinCallback(); }); });
}

// The cat wakes up in a box.
void StoryLayer::dispAnm4_3() {
    fadeIn(item4, 0.8, [this] { AnmFinCallback(); });
}

// --- chapter 5: the girl ---

void StoryLayer::initChr05() {
    bgSprite->setTexture("background6.png");
    chr1 = placeChr("cat1_1.png", 110, 450, 2);
    chr1->startAnmMabataki("cat1_");
    chr2 = placeChr("girl1_1.png", 880, 440, 2, kHiddenPlace);
}

// The cat starts in the box and climbs out of it 1.8 s in.
void StoryLayer::initItem05() {
    item1 = placeItem("item30.png", 115, 426, 4, {.scale = kBoxScale});
    item3 = placeItem("item7.png", 240, 630, 4, kHiddenPlace);
    item4 = placeItem("item33.png", 240, 640, 4, kHiddenPlace);
    holdTaps();
    after(1.8, [this] {
        AnmFinCallback();
        chr1->chgImgNoAnm("cat13.png");
        item1->setVisible(false);
    });
}

void StoryLayer::tapSt05() {
    switch (pageCount) {
        case 5:
            holdTaps();
            after(chrTime(8), [this] { dispAnm5_1(); });
            break;
        case 6:
            item1->setVisible(true);
            chr1->startAnmMabataki("cat1_");
            break;
        case 10:
            holdTaps();
            after(chrTime(8), [this] { dispAnm5_2(); });
            break;
        case 12:
            after(chrTime(8), [this] { dispAnm5_3(); });
            break;
        case 14:
            park(item3);  // page 12's fade may not have started yet
            fadeIn(item4);
            break;
    }
    dispPageText();
}

// The girl runs in from the right.
void StoryLayer::dispAnm5_1() {
    holdTaps();
    chr2->setVisible(true);
    walkTo(chr2, "girl1_", {340, 440}, 2.0, [this] { Anm5_1Callback(); });
}
void StoryLayer::Anm5_1Callback() {
    AnmFinCallback();
    chr2->startAnmMabataki("girl2_");
}

// She goes to fetch milk, off to the right.
void StoryLayer::dispAnm5_2() {
    holdTaps();
    walkTo(chr2, "girl4_", {740, 440}, 2.0, [this] { AnmFinCallback(); });
}

// The cat thinks how nice a home is.
void StoryLayer::dispAnm5_3() {
    fadeIn(item3);
}

// --- chapter 6: the girl's house ---

void StoryLayer::initChr06() {
    bgSprite->setTexture("background6.png");
    chr1 = placeChr("cat1_1.png", 120, 450, 2);
    chr1->startAnmMabataki("cat1_");
    chr2 = placeChr("girl1_1.png", 880, 440, 2, kHiddenPlace);
}

void StoryLayer::initItem06() {
    item1 = placeItem("item10.png", 130, 630, 4, kHiddenPlace);
    item3 = placeItem("item26.png", 340, 400, 4, {.scale = 0.7f, .hidden = true});
    item4 = placeItem("item9_2.png", 160, 630, 4, kHiddenPlace);
}

void StoryLayer::tapSt06() {
    switch (pageCount) {
        case 3:
            after(chrTime(10), [this] {
                chr1->setPosition(130, 450);
                chr1->startAnmMabataki("cat6_");
            });
            break;
        case 4:
            holdTaps();
            after(chrTime(6), [this] { item1->setVisible(true); });
            after(chrTime(12), [this] { dispAnm6_1(); });
            break;
        case 5:
            after(chrTime(5), [this] {
                item1->setVisible(false);
                chr1->startAnmMabataki("cat1_");
            });
            break;
        case 6:
            holdTaps();
            after(chrTime(18), [this] {
                dispAnm6_2();
                chr1->startAnmMabataki("cat1_");
            });
            break;
        case 7:
            item3->setVisible(false);
            chr1->startAnmMabataki("cat2_");
            break;
        case 12:
            fadeOut(chr2, 0.8);
            after(chrTime(10), [this] { dispAnm6_3(); });
            break;
    }
    dispPageText();
}

// Footsteps: the girl comes in, as in chapter 5.
void StoryLayer::dispAnm6_1() {
    chr2->setVisible(true);
    walkTo(chr2, "girl1_", {340, 440}, 2.0, [this] { Anm5_1Callback(); });
}

// Breakfast: a fish on a plate.
void StoryLayer::dispAnm6_2() {
    fadeIn(item3, 0.8, [this] { AnmFinCallback(); });
}

// The cat wonders whom it is waiting for.
void StoryLayer::dispAnm6_3() {
    fadeIn(item4);
}
