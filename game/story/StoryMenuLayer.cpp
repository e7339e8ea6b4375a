/*
 * Lays out a grid of book covers once, at construction, from the player's level and the completion
 * flag, then waits for a tap. Both ways out, an open book or the close button, write the
 * story-menu flag before they call the delegate, because that flag is how the opener tells them
 * apart. Removing the layer comes last.
 */
#include "game/story/StoryMenuLayer.h"

#include <string>

#include "engine/core/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/services/Store.h"
#include "game/app/AppController.h"
#include "game/app/GameAccess.h"
#include "game/screens/ScreenParts.h"

using engine::Vec2;

namespace {

bool gameCompleted() {
    return store().getBool("end_game", false);
}

// At level 10 without completion, books 1 to 9 show their covers and book 10 still fails the n <
// kBooks test, so it keeps the question mark.
std::string coverPicture(int n, int level, bool completed) {
    bool shown = n == 1 || completed || (n < StoryMenuLayer::kBooks && level >= n);
    return shown ? "book" + std::to_string(n) + ".png" : "story_hatena.png";
}

}  // namespace

StoryMenuLayer::StoryMenuLayer() {
    initLayer();
}

void StoryMenuLayer::initLayer() {
    engine::Size size = engine::Director::instance().visibleSize();
    float w = size.width, h = size.height;

    screenparts::addSprite(this, "stage1_titlebg.png", {w / 2, h / 2}, 1);
    boxSprite = screenparts::addSprite(this, "story_box.png", {w / 2, h / 2 - 20}, 1);
    screenparts::swallowTouches(this);
    screenparts::addButton(this, "batsu_btn.png", "batsu_btn.png", {578, h - 206}, 99,
                           [this] { closeCallback(this); });
    dispItems();
    adWebView = screenparts::addAdPanel(this, 2);
}

void StoryMenuLayer::dispItems() {
    int level = app().getgMyLebel();
    bool completed = gameCompleted();
    int y0 = int(engine::Director::instance().visibleSize().height - 426);
    for (int n = 1; n <= kBooks; ++n) {
        // Three books a row; book 10 alone under the third column.
        int column = n == kBooks ? 2 : (n - 1) % 3;
        // Book 5 gets column 1 and row 1, so it sits at x 325, y0 - 165; book 10 gets row 3.
        int row = (n - 1) / 3;
        auto* book = make<ImgChgBtnSprite>(coverPicture(n, level, completed));
        book->setPosition(145 + 180 * column, y0 - 165 * row);
        book->setTag(n);
        book->setDelegate(this);
        addChild(book, 2);
    }
}

void StoryMenuLayer::telImgChgBtnTap(int n) {
    // The lock is tested here, not in the cover; a locked book leaves the menu open and every flag
    // untouched.
    if (!gameCompleted() && n > app().getgMyLebel()) return;
    app().hideGameAd();
    app().setgIsStoryMenu(true);
    app().setgStoryNum(n);
    // Needs setDelegate to have been called, as there is no null test.
    delegate->tellClsStMenu();
    removeFromParent(true);
}

void StoryMenuLayer::closeCallback(engine::Node*) {
    app().dispGameAd();
    app().setgIsStoryMenu(false);
    delegate->tellClsStMenu();
    removeFromParent(true);
}
