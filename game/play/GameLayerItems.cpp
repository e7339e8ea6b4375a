// Found items: one per level, recorded for good in "get_item_lst". The play clock gives the
// level's item a chance on every food tick; a tap sends the cat to fetch it, and its arrival
// records the item and opens the collection on it.
#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/scene/WebView.h"
#include "engine/services/Store.h"
#include "game/app/AppController.h"
#include "game/app/FoundItemList.h"
#include "game/play/GameLayer.h"
#include "game/screens/CollectionLayer.h"

namespace {

// Chance per food tick in thousandths, levels 1 to 9. Level 9 ticks every 6 s for the whole
// episode (840 taps of 2.4 s at least), so 10 shows its item in almost every play-through.
constexpr int kItemChance[GameLayer::kItems] = {150, 200, 50, 30, 20, 10, 5, 1, 10};

}  // namespace

void GameLayer::chkItem() {
    int level = app().getgMyLebel();
    // Level 10, after the stage-9 episode, has no item.
    if (level < 1 || level > kItems) return;
    if (!app().getgIsGameActive() || isItemFound(level) || isDispItem || isGetItem || expVal <= 2) {
        return;
    }
    // After a first finish the quotient is a whole number, so only an overshoot goes on to
    // the draw.
    if (store().getBool("end_game", false) && double(tgtExp / expVal) > 0.5) {
        dispItem();
        return;
    }
    if (lrand48() % 1000 < kItemChance[level - 1]) dispItem();
}

void GameLayer::dispItem() {
    isDispItem = true;
    char file[32];
    std::snprintf(file, sizeof file, "item%02d.png", app().getgMyLebel());
    itemBtn->chgImage(file);
    // The item's own grid; it ignores the ring of recent slots and the cat.
    long slot = lrand48() % 16;
    long dx = lrand48() % 10;
    long dy = lrand48() % 10;
    itemBtn->setPosition(80 + (slot % 4) * 132.5f + 8 * dx, 300 + (slot / 4) * 87.5f + 8 * dy);
    itemBtn->setVisible(true);
}

// The item is the only picture button on the field.
void GameLayer::telImgChgBtnTap(int) {
    if (isAnm || tgtEnemyNum != -1) return;
    // Taps on targets and on the item stay refused until the collection closes.
    isAnm = true;
    engine::Vec2 at = itemBtn->position();
    bool left = at.x < 320;
    if (app().getgMyLebel() == 9) {
        s9Chr->startMoveGet(at, left);
    } else {
        myChr->startMoveGet(at, left);
    }
}

void GameLayer::tellFinGet() {
    recordFoundItem();
    openCollectionOnFind();
}

void GameLayer::recordFoundItem() {
    int level = app().getgMyLebel();
    if (level >= 1 && level <= kItems) getItem[level - 1] = true;
    saveGetItem();
    itemBtn->setPosition(-999, -999);
    itemBtn->setVisible(false);
    app().setgGetNum(level);
}

void GameLayer::openCollectionOnFind() {
    // The walk's hold on taps ends when this collection closes.
    isAnmAtClct = false;
    auto* collection = make<CollectionLayer>();
    collection->setDelegate(this);
    addChild(collection, 99);
    collection->dispClctGet();
    app().playSe("itemget.mp3");
    webView->setVisible(false);
}

void GameLayer::tellClsCrct() {
    resumeField(isAnmAtClct);
}

void GameLayer::loadGetItem() {
    FoundItemList::Flags flags = FoundItemList::load();
    std::copy(flags.begin(), flags.end(), getItem);
}

void GameLayer::saveGetItem() {
    FoundItemList::Flags flags;
    std::copy(getItem, getItem + kItems, flags.begin());
    FoundItemList::save(flags);
}
