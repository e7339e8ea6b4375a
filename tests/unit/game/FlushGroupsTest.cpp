// Values that belong together reach the disk in one flush: whatever flush a process ends
// after, the saved state is one the game can go on from. Each case keeps what the disk held
// after every flush and checks that no such state splits a pair.
#include <gtest/gtest.h>

#include <functional>
#include <variant>

#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/services/ForwardingStore.h"
#include "game/app/AppController.h"
#include "game/screens/MovPlayLayer.h"
#include "support/ShellFixture.h"

using engine::Director;
using Disk = engine::MemoryStore::Disk;

namespace {

// Passes every call on and keeps a copy of the disk after each flush.
struct FlushSnapshots : engine::ForwardingStore {
    // The same store is kept twice: the base forwards calls to it, and the typed reference gives
    // access to flushed(), which is read after each flush.
    explicit FlushSnapshots(engine::MemoryStore& inner) : ForwardingStore(inner), inner(inner) {}
    // Forwards first and copies afterwards, so that the copy holds what this flush wrote and not
    // the state before it.
    void flush() override {
        ForwardingStore::flush();
        states.push_back(inner.flushed());
    }

    engine::MemoryStore& inner;
    std::vector<Disk> states;
};

// Both at() and std::get throw on a missing key or another type, so a state that lacks a value
// fails the test instead of passing with a default. This is why every key the checks read is
// stored before launch.
int64_t intOf(const Disk& d, const char* key) {
    return std::get<int64_t>(d.at(key));
}

bool boolOf(const Disk& d, const char* key) {
    return std::get<bool>(d.at(key));
}

// Moves the clock by exactly one frame interval before each step, so time passes only as far as
// the test asks.
void runFrames(int n) {
    auto& d = Director::instance();
    for (int i = 0; i < n; ++i) {
        d.clock().advance(d.frameIntervalMicros());
        d.step();
    }
}

// Searches depth first and returns the first match in child order, or null. An invisible node is
// not returned itself, but its children are still searched.
engine::Node* firstOfClass(engine::Node* node, const std::string& name) {
    if (node->className() == name && node->isVisible()) return node;
    for (engine::Node* child : node->children()) {
        if (engine::Node* found = firstOfClass(child, name)) return found;
    }
    return nullptr;
}

// Only queues the touch; the caller has to run frames before it has an effect. A failed assertion
// leaves this helper alone and not the test that calls it.
void tapFirstTarget() {
    engine::Node* scene = Director::instance().runningScene();
    // Without pictures the field sits higher, partly under the web panel, which takes the
    // touches inside it: out of the way.
    if (engine::Node* panel = firstOfClass(scene, "WebView")) panel->setVisible(false);
    engine::Node* target = firstOfClass(scene, "EnemySprite");
    ASSERT_NE(target, nullptr);
    engine::Vec2 at = target->worldBoundingBox().center();
    auto& input = Director::instance().input();
    input.queueTouch(engine::InputDispatcher::Phase::Began, at);
    input.queueTouch(engine::InputDispatcher::Phase::Ended, at);
}

}  // namespace

class FlushGroupsTest : public ShellFixture {
protected:
    void SetUp() override {
        ShellFixture::SetUp();
        // Set after the base SetUp, so that the wrapper is the store the game finds when a case
        // launches it.
        Director::instance().services().store = &snapshots;
    }
    FlushSnapshots snapshots{store};
};

TEST_F(FlushGroupsTest, NoFlushSplitsValuesThatBelongTogether) {
    struct Case {
        const char* what;
        std::map<std::string, engine::StoredValue> stored;
        std::function<void()> play;
        std::function<bool(const Disk&)> whole;  // holds for every flushed state
        std::function<bool(const Disk&)> done;   // holds for the last one
    };
    const int now = setClock(2026, 1, 15, 12, 0);
    // Where play is empty, launching and running one frame already do the work. The reward adds 15
    // experience, 10 + 15 = 25. In the meal case food and experience add up to 3 + 10 = 13 before
    // and 2 + 11 = 13 after, so any other sum is half a meal.
    const Case cases[] = {
        {"the reward bonus is marked granted with its experience",
         {{"my_lebel", 2}, {"exp_point", 10}, {"add_pnt", true}, {"use_mov", true}},
         [] {},
         [](const Disk& d) { return boolOf(d, "add_pnt") || intOf(d, "exp_point") == 25; },
         [](const Disk& d) { return !boolOf(d, "add_pnt") && intOf(d, "exp_point") == 25; }},
        {"a new level never starts with the last level's share state",
         {{"my_lebel", 1}, {"exp_point", 19}, {"add_pnt", true}, {"twt_state", 2}},
         [] {},
         [](const Disk& d) { return intOf(d, "my_lebel") == 1 || intOf(d, "twt_state") == 0; },
         [](const Disk& d) { return intOf(d, "my_lebel") == 2; }},
        {"food from time away is counted to its time stamp",
         {{"my_lebel", 2}, {"foof_num", 3}, {"last_time", now - 60}},
         [] {},
         [now](const Disk& d) {
             // A time stamp 60 behind the clock brings 10 food, 3 + 10 = 13. The old stamp with 13
             // would count the same time twice at the next start, and the new stamp with 3 would
             // lose it.
             return intOf(d, "last_time") == now - 60 ? intOf(d, "foof_num") == 3
                                                      : intOf(d, "foof_num") == 13;
         },
         [now](const Disk& d) { return intOf(d, "last_time") == now; }},
        {"a meal takes its food and gives its point together",
         {{"my_lebel", 2}, {"foof_num", 3}, {"exp_point", 10}},
         [] {
             tapFirstTarget();
             runFrames(150);
         },
         [](const Disk& d) { return intOf(d, "foof_num") + intOf(d, "exp_point") == 13; },
         [](const Disk& d) { return intOf(d, "exp_point") == 11; }},
        {"a reward booked with the time of its video",
         {{"my_lebel", 2}, {"mov_time", now - 1000}},
         [] {
             // The ready flag is set before the layer is asked to play. No frame runs after these
             // calls, so the reward must be flushed within them to be seen.
             AppController::current()->setgIsAdcReady(true);
             auto* layer = engine::Node::make<MovPlayLayer>();
             Director::instance().runningScene()->addChild(layer);
             layer->pushMovDisp(nullptr);
         },
         [now](const Disk& d) { return !boolOf(d, "use_mov") || intOf(d, "mov_time") == now; },
         [](const Disk& d) { return boolOf(d, "add_pnt"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Sets the clock back, because the frames of the case before moved it on while the stored
        // time stamps are relative to now.
        setClock(2026, 1, 15, 12, 0);
        // Assigns into the same object, so the reference held by snapshots stays valid.
        store = engine::MemoryStore();
        Disk stored = {{"fst_play", false}, {"disp_ttl", false},
                       {"my_lebel", 1},     {"exp_point", 0},
                       {"foof_num", 0},     {"twt_state", 0},
                       {"add_pnt", false},  {"use_mov", false},
                       {"last_time", now},  {"mov_time", now},
                       {"is_sound", false}, {"end_game", false},
                       {"text_spd", 2},     {"get_item_lst", std::string("000000000")}};
        for (const auto& [key, value] : c.stored) stored[key] = value;
        // No structured binding: clang 14 lets no lambda capture one.
        for (const auto& entry : stored) {
            const std::string& key = entry.first;
            std::visit(
                [&](const auto& v) {
                    using T = std::decay_t<decltype(v)>;
                    if constexpr (std::is_same_v<T, bool>) store.setBool(key, v);
                    if constexpr (std::is_same_v<T, int64_t>) store.setInt(key, v);
                    if constexpr (std::is_same_v<T, std::string>) store.setString(key, v);
                },
                entry.second);
        }
        store.flush();
        // The flush above goes straight to store and is not recorded; this drops the states of the
        // case before. From here on the flushes of the launch count as well.
        snapshots.states.clear();

        auto app = std::make_unique<AppController>();
        ASSERT_TRUE(app->didFinishLaunching());
        runFrames(1);
        c.play();
        ASSERT_FALSE(snapshots.states.empty());
        for (size_t i = 0; i < snapshots.states.size(); ++i) {
            EXPECT_TRUE(c.whole(snapshots.states[i])) << "flush " << i;
        }
        // The starting values satisfy whole in every case, so without this check a case in which
        // nothing happened would pass.
        EXPECT_TRUE(c.done(snapshots.states.back()));
        Director::instance().reset();
    }
}
