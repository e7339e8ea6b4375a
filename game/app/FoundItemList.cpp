/*
 * Converts between the stored string and nine flags, with load and save wrapping parse and format
 * around the store. Saving rewrites the whole set, so changing one item means loading first.
 */
#include "game/app/FoundItemList.h"

#include <cstdio>

#include "engine/core/Director.h"
#include "engine/services/Store.h"

namespace {
const char* const kKey = "get_item_lst";
}

FoundItemList::Flags FoundItemList::parse(const std::string& stored) {
    Flags found{};
    // "0100" gives only item 2 as found; characters past the ninth are ignored.
    for (size_t i = 0; i < found.size() && i < stored.size(); ++i) found[i] = stored[i] != '0';
    return found;
}

std::string FoundItemList::format(const Flags& found) {
    char text[kItems + 1];
    // Nine digits and the terminator fill the ten bytes exactly.
    std::snprintf(text, sizeof text, "%d%d%d%d%d%d%d%d%d", found[0], found[1], found[2], found[3],
                  found[4], found[5], found[6], found[7], found[8]);
    return text;
}

FoundItemList::Flags FoundItemList::load() {
    return parse(engine::Director::instance().services().store->getString(kKey, ""));
}

void FoundItemList::save(const Flags& found) {
    auto* store = engine::Director::instance().services().store;
    store->setString(kKey, format(found));
    store->flush();
}
