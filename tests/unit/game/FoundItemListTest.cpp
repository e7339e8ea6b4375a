// The nine found-item flags of "get_item_lst": reading never goes past the stored string,
// writing always gives nine digits.
#include <gtest/gtest.h>

#include "engine/backends/record/MemoryStore.h"
#include "engine/core/Director.h"
#include "game/app/FoundItemList.h"

namespace {

std::string flagsText(const FoundItemList::Flags& f) {
    std::string s;
    for (bool found : f) s += found ? 'F' : '-';
    return s;
}

}  // namespace

TEST(FoundItemList, ReadsEachPositionAndCountsMissingOnesAsNotFound) {
    struct Case {
        std::string stored;
        const char* flags;
    } cases[] = {
        {"", "---------"},
        {"1", "F--------"},
        {"101", "F-F------"},
        {"000000000", "---------"},
        {"111111111", "FFFFFFFFF"},
        {"001000001", "--F-----F"},
        {"1111111111", "FFFFFFFFF"},              // a tenth character is never looked at
        {"x 2.0", "FFFF-----"},                   // anything but "0" counts as found
        {std::string("0\0001", 3), "-FF------"},  // an embedded NUL is a character too
    };
    for (const auto& c : cases) {
        EXPECT_EQ(flagsText(FoundItemList::parse(c.stored)), c.flags) << '"' << c.stored << '"';
    }
}

TEST(FoundItemList, WritesNineDigitsItemOneFirst) {
    FoundItemList::Flags flags{};
    EXPECT_EQ(FoundItemList::format(flags), "000000000");
    flags[2] = true;
    EXPECT_EQ(FoundItemList::format(flags), "001000000");
    flags.fill(true);
    EXPECT_EQ(FoundItemList::format(flags), "111111111");
}

TEST(FoundItemList, ShortStoredStringIsRewrittenInFullAndFlushed) {
    auto disk = std::make_shared<engine::MemoryStore::Disk>();
    engine::MemoryStore store(disk);
    engine::Director::instance().services().store = &store;
    store.setString("get_item_lst", "01");

    FoundItemList::Flags flags = FoundItemList::load();
    flags[4] = true;
    FoundItemList::save(flags);

    engine::MemoryStore afterRestart(disk);
    EXPECT_EQ(afterRestart.getString("get_item_lst", ""), "010010000");
    engine::Director::instance().services().store = nullptr;
}
