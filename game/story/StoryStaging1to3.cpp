// Chapters 1 to 3: their casts and page hooks.
#include "engine/action/CallFunc.h"
#include "engine/action/DelayTime.h"
#include "engine/action/FadeTo.h"
#include "engine/action/MoveBy.h"
#include "engine/action/Sequence.h"
#include "engine/scene/Sprite.h"
#include "game/sprites/AnmSprite.h"
#include "game/story/StoryLayer.h"

namespace {
// The props of chapter 1, a tear and three thoughts, hang from their top edge.
constexpr StagePlace kThought{.anchorTop = true, .hidden = true};
}  // namespace

// --- chapter 1: the cat alone in its garden; no step holds the reader ---

void StoryLayer::initChr01() {
    chr1 = placeChr("cat1_1.png", 160, 420, 2);
    chr1->startAnmMabataki("cat1_");
    chr2 = placeChr("cat5_1.png", 160, 420, 2, kHiddenPlace);
}

void StoryLayer::initItem01() {
    item1 = placeItem("item6.png", 110, 520, 4, kThought);
    item2 = placeItem("item5.png", 200, 700, 4, kThought);
    item3 = placeItem("item4.png", 350, 650, 4, kThought);
    item4 = placeItem("item7.png", 300, 700, 4, kThought);
}

void StoryLayer::tapSt01() {
    switch (pageCount) {
        case 5:
            dispAnm1();
            break;
        case 7:
            dispAnm2();
            break;
        case 8:
            item1->setVisible(false);
            break;
        case 9:
            dispAnm3();
            break;
        case 10:
            item2->setVisible(false);
            // Parked: the yarn's fade starts when the fish's ends, which may be on this page.
            park(item3);
            dispAnm4();
            break;
        case 11:
            item4->setVisible(false);
            break;
    }
    dispPageText();
}

// The cat settles down to wait: its waiting pose takes over.
void StoryLayer::dispAnm1() {
    chr1->setVisible(false);
    fadeIn(chr2);
    chr2->startAnmMabataki("cat5_");
}

// A tear.
void StoryLayer::dispAnm2() {
    fadeIn(item1);
}

// A fish, and once it is there, a ball of yarn.
void StoryLayer::dispAnm3() {
    fadeIn(item2, 0.8, [this] { Anm3Callback(); });
}
void StoryLayer::Anm3Callback() {
    fadeIn(item3);
}

// A warm home.
void StoryLayer::dispAnm4() {
    fadeIn(item4);
}

// --- chapter 2: the kitten ---

void StoryLayer::initChr02() {
    bgSprite->setTexture("background2.png");
    chr1 = placeChr("cat7_1.png", 160, 420, 2);
    chr1->startAnmMabataki("cat7_");
    chr2 = placeChr("c_cat1_1.png", 760, 420, 2);
    chr3 = placeChr("item13.png", 400, 560, 2, kHiddenPlace);
    chr4 = placeChr("item12.png", 480, 580, 2, kHiddenPlace);
}

void StoryLayer::initItem02() {
    item1 = placeItem("item29.png", 270, 460, 4);
    item2 = placeItem("item8.png", 250, 600, 4, kHiddenPlace);
    item3 = placeItem("item2.png", 450, 380, 4, {.scale = 0.9f, .hidden = true});
    item4 = placeItem("item7.png", 250, 600, 4, kHiddenPlace);
    item5 = placeItem("item9.png", 450, 600, 4, kHiddenPlace);
    item6 = placeItem("item10.png", 450, 600, 4, kHiddenPlace);
    item7 = placeItem("item11.png", 250, 600, 4, kHiddenPlace);
    dispAnm2_1();
}

void StoryLayer::tapSt02() {
    switch (pageCount) {
        case 2:
            holdTaps();
            item2->setVisible(false);
            after(3.2, [this] { dispAnm2_2(); });
            break;
        case 3:
            holdTaps();
            after(chrTime(12), [this] { dispAnm2_4(); });
            break;
        case 4:
            after(chrTime(23), [this] { dispAnm2_6(); });
            break;
        case 5:
            after(chrTime(5), [this] { dispAnm2_5(); });
            break;
        case 6:
            park(item4);
            park(item5);
            after(chrTime(16), [this] { dispAnm2_7(); });
            break;
        case 9:
            park(item6);
            break;
        case 10:
            dispAnm2_8();
            break;
        case 12:
            park(item7);
            dispAnm2_9();
            break;
        case 13:
            after(chrTime(8), [this] {
                chr3->setVisible(true);
                chr3->startFlash(true);
                chr4->setVisible(true);
                chr4->startFlash(false);
            });
            break;
        case 14:
            park(chr3);
            park(chr4);
            dispAnm2_10();
            break;
    }
    dispPageText();
}

// The cat grows drowsy: "Zzz" fades in as page 1's 15th character shows.
void StoryLayer::dispAnm2_1() {
    item2->setOpacity(0);
    item2->setVisible(true);
    item2->runAction(engine::Sequence::create(engine::DelayTime::create(chrTime(15)),
                                              engine::FadeIn::create(0.8)));
}

// The kitten walks in from the right.
void StoryLayer::dispAnm2_2() {
    holdTaps();
    chr2->setVisible(true);
    walkTo(chr2, "c_cat1_", {500, 420}, 1.2, [this] { Anm2_5Callback(); });
}
void StoryLayer::Anm2_5Callback() {
    chr2->chgImgNoAnm("c_cat1_1.png");
    AnmFinCallback();
}

// The kitten sits down and drops its ball, which rolls in front of it.
void StoryLayer::dispAnm2_4() {
    chr2->startAnmMabataki("c_cat2_");
    item3->setVisible(true);
    moveTo(item3, {420, 340}, 0.4, [this] { Anm2_4Callback(); });
}
void StoryLayer::Anm2_4Callback() {
    AnmFinCallback();
}

// The cat thinks of home.
void StoryLayer::dispAnm2_5() {
    fadeIn(item4);
}
// The kitten wonders where it is.
void StoryLayer::dispAnm2_6() {
    fadeIn(item5);
}
// The kitten's tummy rumbles.
void StoryLayer::dispAnm2_7() {
    fadeIn(item6);
}
// The cat hums with an idea.
void StoryLayer::dispAnm2_8() {
    fadeIn(item7);
}

// The cat nudges its bowl toward the kitten.
void StoryLayer::dispAnm2_9() {
    item1->runAction(engine::Sequence::create(
        engine::DelayTime::create(1.2), engine::MoveBy::create(0.4, {20, 20}),
        engine::CallFunc::create(onStepPage([this] { AnmFinCallback(); }))));
}

// The bowl is gone and the kitten trots off to the right; the cat grows drowsy again.
void StoryLayer::dispAnm2_10() {
    item1->setVisible(false);
    holdTaps();
    walkTo(chr2, "c_cat3_", {800, 420}, 2.0, [this] { Anm2_10Callback(); });
}
void StoryLayer::Anm2_10Callback() {
    AnmFinCallback();
    fadeIn(item2);
}

// --- chapter 3: the three boys and the ball ---

void StoryLayer::initChr03() {
    bgSprite->setTexture("background3.png");
    chr1 = placeChr("cat1_1.png", 110, 450, 2);
    chr1->startAnmMabataki("cat1_");
    chr2 = placeChr("boya1_1.png", 880, 440, 2, kHiddenPlace);
    chr3 = placeChr("boyb1_1.png", 780, 440, 2, kHiddenPlace);
    chr4 = placeChr("boyc1_1.png", 680, 440, 2, kHiddenPlace);
}

void StoryLayer::initItem03() {
    item1 = placeItem("item2.png", 130, 370, 4, {.scale = 0.9f});
    item2 = placeItem("item9.png", 120, 640, 4, kHiddenPlace);
    item3 = placeItem("item3.png", 370, 420, 4, kHiddenPlace);
}

void StoryLayer::tapSt03() {
    switch (pageCount) {
        case 2:
            after(chrTime(10), [this] { dispAnm3_1(); });
            break;
        case 4:
            after(chrTime(10), [this] { dispAnm3_2(); });
            break;
        case 5:
            // The page's text waits for the boys to arrive (Anm3_3_2Callback).
            dispAnm3_3();
            return;
        case 9:
            after(chrTime(14), [this] { dispAnm3_5(); });
            break;
        case 10:
            after(chrTime(14), [this] { dispAnm3_6(); });
            break;
        case 11:
            after(chrTime(14), [this] { dispAnm3_7(); });
            break;
        case 12:
            park(item2);  // page 10's fade may not have started yet
            break;
        case 14:
            after(chrTime(14), [this] { dispAnm3_8(); });
            break;
        case 18:
            after(chrTime(14), [this] {
                item3->setPosition(160, 550);
                dispAnm3_9();
            });
            break;
        case 21:
            holdTaps();
            dispAnm3_10();
            break;
    }
    dispPageText();
}

// The kick: the ball flies off to the right in an arc.
void StoryLayer::dispAnm3_1() {
    holdTaps();
    curveTo(item1, {690, 370}, {130, 370}, {380, 520}, 0.8, [this] { AnmFinCallback(); });
}

// The cat runs after it, off stage.
void StoryLayer::dispAnm3_2() {
    holdTaps();
    walkTo(chr1, "cat_wkr", {800, 450}, 1.0, [this] { AnmFinCallback(); });
}

// The ball rolls back in from the left, then the three boys walk in from the right.
void StoryLayer::dispAnm3_3() {
    holdTaps();
    item1->setPosition(-100, 370);
    moveTo(item1, {340, 370}, 1.0, [this] { Anm3_3Callback(); });
}
void StoryLayer::Anm3_3Callback() {
    chr2->setVisible(true);
    walkTo(chr2, "boya1_", {580, 440}, 1.0, [this] { Anm3_3_2Callback(); });
    chr3->setVisible(true);
    walkTo(chr3, "boyb1_", {480, 440}, 1.0);
    chr4->setVisible(true);
    walkTo(chr4, "boyc1_", {380, 440}, 1.0);
}
// The boys stand (blinking out of step), the cat comes round from the left, and the page's
// text begins.
void StoryLayer::Anm3_3_2Callback() {
    chr2->startAnmMabataki("boya2_");
    chr3->startAnmMabataki2("boyb2_", 1.0f);
    chr4->startAnmMabataki2("boyc2_", 2.0f);
    dispAnm3_4();
    dispPageText();
}
// Still in its running frames from page 4.
void StoryLayer::dispAnm3_4() {
    chr1->setPosition(-100, 450);
    moveTo(chr1, {110, 450}, 1.0, [this] { Anm3_3_3Callback(); });
}
void StoryLayer::Anm3_3_3Callback() {
    AnmFinCallback();
    chr1->startAnmMabataki("cat1_");
}

// A pass: the ball goes back to the cat.
void StoryLayer::dispAnm3_5() {
    moveTo(item1, {110, 370}, 1.0, [this] { AnmFinCallback(); });
}
// The cat wonders what the game is called.
void StoryLayer::dispAnm3_6() {
    fadeIn(item2);
}
// Souta's cap, set down in front of him.
void StoryLayer::dispAnm3_7() {
    fadeIn(item3, 0.8, [this] { AnmFinCallback(); });
}

// The cap is tossed onto the cat's head.
void StoryLayer::dispAnm3_8() {
    holdTaps();
    item3->setVisible(true);
    curveTo(item3, {130, 570}, {370, 420}, {240, 670}, 0.8, [this] { AnmFinCallback(); });
}

// The cat kicks the ball back to the boys.
void StoryLayer::dispAnm3_9() {
    chr1->chgImgNoAnm("cat_wkr1.png");
    moveTo(item1, {340, 370}, 1.0, [this] { AnmFinCallback(); });
}

// The cat goes home to the left.
void StoryLayer::dispAnm3_10() {
    walkTo(chr1, "cat_wkl", {-200, 450}, 1.0, [this] { AnmFinCallback(); });
    item3->setVisible(false);
}
