// The list behind timers and actions: places kept during a pass, sweeps, holding, upkeep.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/SweptList.h"

using engine::SweptList;

namespace {

struct Item {
    int id;
    std::shared_ptr<int> alive;  // its weak copies expire when the list destroys the item
    bool dead;
    // Added as 0 each time; the list itself keeps it equal to the item's place, so at(p)->slot is
    // p after adding and again after a sweep.
    size_t slot;
};

// Writes down what the list tells its owner, one word per call.
struct Upkeep {
    std::vector<std::string> said;
    void sweeping(size_t ended, size_t live) {
        said.push_back("sweeping " + std::to_string(ended) + "/" + std::to_string(live));
    }
    void destroying(Item& i) { said.push_back("destroying " + std::to_string(i.id)); }
    // The slot is written down as it is at the call, before the list renumbers it: an item moving
    // from place 1 to place 0 is logged as "1@1".
    void keeping(Item& i) {
        said.push_back("keeping " + std::to_string(i.id) + "@" + std::to_string(i.slot));
    }
    void swept() { said.push_back("swept"); }
};

class Swept : public ::testing::Test {
protected:
    // Ids must be added as 0, 1, 2 and so on, because destroyed() uses the id as an index into
    // witnesses. The local shared_ptr dies on return, which leaves the item as the only owner, so
    // its witness expires exactly when the list destroys it.
    Item& add(int id) {
        auto alive = std::make_shared<int>(id);
        witnesses.push_back(alive);
        return list.add(id, alive, false, size_t{0});
    }
    bool destroyed(int id) const { return witnesses[size_t(id)].expired(); }
    // A place whose item is already destroyed gives a null at(p) and shows up as -1, so gaps can
    // be told from closed-up places.
    std::vector<int> ids() {
        std::vector<int> got;
        for (size_t p = 0; p < list.places(); ++p) got.push_back(list.at(p) ? list.at(p)->id : -1);
        return got;
    }
    std::vector<std::string>& said() { return list.upkeep().said; }

    SweptList<Item, Upkeep> list;
    std::vector<std::weak_ptr<int>> witnesses;  // by id
};

TEST_F(Swept, APassVisitsInOrderAndWhatItAddsWaits) {
    for (int id = 0; id < 3; ++id) add(id);
    std::vector<int> visited;
    list.pass([&](Item& i) {
        visited.push_back(i.id);
        // Item 3 takes a place while item 0 is being visited, yet this pass still stops after item
        // 2; only the next one reaches it.
        if (i.id == 0) add(3);
    });
    EXPECT_EQ(visited, (std::vector<int>{0, 1, 2}));
    visited.clear();
    list.pass([&](Item& i) { visited.push_back(i.id); });
    EXPECT_EQ(visited, (std::vector<int>{0, 1, 2, 3}));
    for (size_t p = 0; p < list.places(); ++p) EXPECT_EQ(list.at(p)->slot, p);
}

TEST_F(Swept, AnItemEndedInAPassKeepsItsPlaceUntilThePassIsOver) {
    for (int id = 0; id < 4; ++id) add(id);
    list.pass([&](Item& i) {
        if (i.id == 1) {
            list.end(i);
            // Neither this call nor the next may act here: the list is not held, and a pass is
            // running.
            list.destroyIfHeld(i);
            list.sweepIfHalfEnded();
        }
        // Checked for item 1 as well, right after it was ended, since the pass still holds a
        // reference to it.
        EXPECT_FALSE(destroyed(i.id));
        EXPECT_EQ(list.places(), 4u);
    });
    EXPECT_TRUE(destroyed(1));
    EXPECT_EQ(ids(), (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(list.at(2)->slot, 2u);
    // One sweep at the end of the pass walks the places in order, with 1 ended and 3 live. Item 2
    // is reported at its old place 2 although it then moves to place 1.
    EXPECT_EQ(said(), (std::vector<std::string>{"sweeping 1/3", "keeping 0@0", "destroying 1",
                                                "keeping 2@2", "keeping 3@3", "swept"}));
}

TEST_F(Swept, OutsideAPassTheListClosesUpOnceMoreThanHalfHasEnded) {
    for (int id = 0; id < 4; ++id) add(id);
    struct Case {
        int end;
        size_t placesAfter;
    };
    // With 4 places, 1 ended is too few and 2 is exactly half, which is still not enough; the
    // third tips it over and leaves 1 place. Until then nothing moves, so an id is also a place.
    for (Case c : {Case{0, 4}, Case{1, 4}, Case{2, 1}}) {
        list.end(*list.at(size_t(c.end)));
        list.sweepIfHalfEnded();
        EXPECT_EQ(list.places(), c.placesAfter) << "after ending " << c.end;
    }
    EXPECT_EQ(ids(), (std::vector<int>{3}));
    EXPECT_EQ(list.size(), 1u);
}

TEST_F(Swept, WhileHeldAnEndedItemGoesAtOnceAndTheListClosesUpOnRelease) {
    for (int id = 0; id < 4; ++id) add(id);
    list.holdSweeps();
    for (int id : {0, 2, 3}) {
        // Places stay fixed while the list is held, so id 2 is still found at place 2 after item 0
        // has gone.
        Item& i = *list.at(size_t(id));
        list.end(i);
        // The reference i is dead after this call, which is why the check below goes by id.
        list.destroyIfHeld(i);
        list.sweepIfHalfEnded();
        EXPECT_TRUE(destroyed(id));
    }
    EXPECT_EQ(ids(), (std::vector<int>{-1, 1, -1, -1}));
    // size() counts live items only, while places() would still give 4 here.
    EXPECT_EQ(list.size(), 1u);
    EXPECT_EQ(said(), (std::vector<std::string>{"destroying 0", "destroying 2", "destroying 3"}));
    said().clear();
    list.releaseSweeps();
    EXPECT_EQ(ids(), (std::vector<int>{1}));
    EXPECT_EQ(list.at(0)->slot, 0u);
    // The three emptied places still count as ended, but no "destroying" is said for them again.
    EXPECT_EQ(said(), (std::vector<std::string>{"sweeping 3/1", "keeping 1@1", "swept"}));
}

TEST_F(Swept, APassWhileHeldStillKeepsEveryPlace) {
    for (int id = 0; id < 2; ++id) add(id);
    list.holdSweeps();
    list.pass([&](Item& i) {
        list.end(i);
        // Even under a hold the pass puts off the destruction; the next line reads i.id and relies
        // on that.
        list.destroyIfHeld(i);
        EXPECT_FALSE(destroyed(i.id));
    });
    // The pass sweeps what it ended, held or not: no one can be visiting them any more.
    EXPECT_EQ(list.places(), 0u);
    EXPECT_TRUE(destroyed(0) && destroyed(1));
}

TEST_F(Swept, ClearingForgetsTheLiveAndDestroysAll) {
    for (int id = 0; id < 3; ++id) add(id);
    list.end(*list.at(1));
    std::vector<int> forgotten;
    // The callback gets only the live items 0 and 2; item 1 had already ended, but is destroyed
    // along with them.
    list.clear([&](Item& i) { forgotten.push_back(i.id); });
    EXPECT_EQ(forgotten, (std::vector<int>{0, 2}));
    EXPECT_EQ(list.places(), 0u);
    for (int id = 0; id < 3; ++id) EXPECT_TRUE(destroyed(id));
}

TEST(SweptListEnd, GoingAwayDestroysEveryItemLeftEvenWhileHeld) {
    std::weak_ptr<int> kept, emptied;
    {
        SweptList<Item> list;
        auto a = std::make_shared<int>(0), b = std::make_shared<int>(1);
        kept = a;
        emptied = b;
        // Both pointers are moved in so that the list holds the only owners; a copy left in b
        // would keep emptied from expiring inside the block.
        list.add(0, std::move(a), false, size_t{0});
        Item& gone = list.add(1, std::move(b), false, size_t{0});
        // Never released, so the list goes away with the hold still on, one place emptied and one
        // item live.
        list.holdSweeps();
        list.end(gone);
        list.destroyIfHeld(gone);
        EXPECT_TRUE(emptied.expired());
        EXPECT_FALSE(kept.expired());
    }
    EXPECT_TRUE(kept.expired());
}

}  // namespace
