// Found items: one per level, recorded for good in "get_item_lst". Putting the item on the
// field, fetching it and the collection's report come with the collection screen; until then
// the item button stays parked and a tap on it does nothing.
#include "engine/services/Store.h"
#include "game/play/GameLayer.h"

void GameLayer::telImgChgBtnTap(int) {}
void GameLayer::tellFinGet() {}

void GameLayer::loadGetItem() {
    std::string flags = store().getString("get_item_lst", "");
    // A string shorter than nine counts its missing positions as not found.
    for (int i = 0; i < kItems; ++i) getItem[i] = i < int(flags.size()) && flags[i] != '0';
}
