// The launch: view and screen class, asset folders, the saved-progress fill, the first scene,
// and the background and foreground hooks.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>

#include "engine/scene/Scene.h"
#include "game/app/AppController.h"
#include "game/app/DeploymentSettings.h"
#include "hosts/CreateApplication.h"
#include "support/ShellFixture.h"

using engine::Director;
using engine::StoredValue;

// Launches a controller against the fixture's fake services and checks what the launch leaves
// behind. launch() builds the controller, runs didFinishLaunching and steps one frame, so the
// first scene is running when a test looks at it. Whatever a launch reads, such as stored values,
// the view or the clock, has to be set before that call. Table tests give each row its own store
// where stored values matter, and reset the Director at the end of the row. The last tests cover
// the background and foreground hooks, the time stamps and the factory.
class AppControllerLaunchTest : public ShellFixture {
protected:
    // May be called again within one test. The new controller is built before the assignment
    // destroys the earlier one, so two exist for a moment, and references from an earlier call are
    // no longer valid afterwards.
    AppController& launch() {
        app = std::make_unique<AppController>();
        EXPECT_TRUE(app->didFinishLaunching());
        Director::instance().step();
        return *app;
    }
    std::unique_ptr<AppController> app;
};

TEST_F(AppControllerLaunchTest, FreshInstallHasEveryKeyFlushedExceptTheLevel) {
    // The launch stamps both last_time and mov_time with this same second.
    int now = setClock(2026, 3, 1, 9, 41, 7);
    launch();
    std::map<std::string, StoredValue> expected = {
        {"foof_num", 15},
        {"exp_point", 0},
        {"twt_state", 0},
        {"get_item", 0},
        {"get_item_lst", std::string("000000000")},
        {"is_sound", true},
        {"text_spd", 2},
        {"is_disp_story", false},
        {"is_dsp_help", false},
        {"end_game", false},
        {"fst_play", true},
        {"use_mov", false},
        {"add_pnt", false},
        {"disp_ttl", true},
        {"review_done", false},
        {"next_adc", true},
        {"last_time", now},
        {"mov_time", now},
    };
    // Compares the whole map, so a key that is added, missing or left unflushed fails the test.
    // The level is not written on a fresh install, and the read below gets its default of 1.
    EXPECT_EQ(store.flushed(), expected);
    EXPECT_EQ(store.getInt("my_lebel", 1), 1);
}

TEST_F(AppControllerLaunchTest, StoredValuesAreKeptOrRepaired) {
    struct Case {
        const char* key;
        StoredValue stored;
        StoredValue after;
    };
    // A value in range has to survive the launch, and one out of range or of the wrong type is
    // replaced: level 0 rises to 1, level 12 falls to 10, and a string under get_item becomes 0.
    const Case cases[] = {
        {"text_spd", 0, 0},  // only a negative speed is replaced
        {"text_spd", -3, 2},
        {"my_lebel", 0, 1},
        {"my_lebel", 12, 10},  // the nearest level, that of a finished game
        {"foof_num", 4, 4},
        {"exp_point", 7, 7},
        {"twt_state", 2, 2},
        {"get_item", 5, 5},  // 1 and up is kept; below 1 becomes 0
        {"get_item", 1, 1},
        {"get_item", -2, 0},
        {"get_item", std::string("x"), 0},
        {"get_item_lst", std::string("101000000"), std::string("101000000")},
        {"get_item_lst", std::string(""), std::string("000000000")},
        {"fst_play", false, false},
        {"disp_ttl", false, false},
        {"last_time", 1234, 1234},
        {"mov_time", 99, 99},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // Each row has its own store, so a value written by one launch can't be taken for a stored
        // one in the next row.
        engine::MemoryStore fresh;
        Director::instance().services().store = &fresh;
        // Writes the value with the setter that belongs to the type it holds. The choice is made
        // at compile time for each type, and a type outside these three would store nothing.
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, bool>) fresh.setBool(c.key, v);
                if constexpr (std::is_same_v<T, int64_t>) fresh.setInt(c.key, v);
                if constexpr (std::is_same_v<T, std::string>) fresh.setString(c.key, v);
            },
            c.stored);
        launch();
        // Reads the flushed values rather than the live ones; at() throws if the key never got
        // there, which also fails the row.
        EXPECT_EQ(fresh.flushed().at(c.key), c.after);
        Director::instance().reset();
    }
}

TEST_F(AppControllerLaunchTest, SoundAndHelpFlagsComeFromTheStore) {
    // Both values are the opposite of a fresh install's, so defaults could not pass this test.
    store.setBool("is_sound", false);
    store.setBool("is_dsp_help", true);
    AppController& a = launch();
    EXPECT_FALSE(a.getgIsSound());
    EXPECT_TRUE(a.getgIsDsphelp());
}

TEST_F(AppControllerLaunchTest, SmallScreenFlagFollowsTheFrameHeightOfTheHostsView) {
    // The limit is inclusive: 960 still counts as small and 961 does not.
    const std::pair<float, bool> cases[] = {{960, true}, {961, false}, {1136, false}, {480, true}};
    for (auto [height, small] : cases) {
        SCOPED_TRACE(height);
        Director::instance().setView({"nekoniwa", {640, height}});
        AppController& a = launch();
        EXPECT_EQ(a.getgIs35(), small);
        EXPECT_EQ(Director::instance().view()->title, "nekoniwa");  // the host's view is kept
        Director::instance().reset();
    }
}

TEST_F(AppControllerLaunchTest, WithoutAViewTheLaunchInstallsOne) {
    AppController& a = launch();
    const engine::View* view = Director::instance().view();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->title, "My Game");
    EXPECT_EQ(view->frameSize, (engine::Size{640, 1136}));
    // The installed view is 1136 high, above the limit of 960, so the small-screen flag stays off.
    EXPECT_FALSE(a.getgIs35());
}

TEST_F(AppControllerLaunchTest, SetsUpDesignSizeAssetFoldersFrameIntervalAndMusic) {
    auto& d = Director::instance();
    files.setRoot("/res");
    // The design size and frame interval start out different from what is expected below, so the
    // launch itself has to set them. The interval goes from 0.05 s to 0.01 s, which is 10000
    // microseconds.
    d.setDesignResolution({320, 480});
    d.setFrameInterval(0.05);
    launch();
    EXPECT_EQ(d.designSize(), (engine::Size{640, 1136}));
    EXPECT_EQ(d.frameIntervalMicros(), 10000);
    std::vector<std::string> folders;
    for (const char* f :
         {"collect_item", "collect_story", "frame", "collection", "story1", "cat", "cat_chr",
          "cat_frame", "cat_ikusei", "cat_item", "cat_st1", "stage1", "cat_text", "sound"}) {
        folders.push_back(std::string("/res/") + f);
    }
    // Compares the order too, since a search path is tried from front to back.
    EXPECT_EQ(files.searchPaths(), folders);
    // The story music is only preloaded; what plays is the first scene's, the prologue's.
    EXPECT_EQ(audio.calls, (std::vector<std::string>{"music preload story.mp3", "music volume 0.5",
                                                     "music play opening.mp3 loop=0"}));
}

TEST_F(AppControllerLaunchTest, FirstPlayDecidesWhetherThePlayFieldIsLiveAndItsBannerShown) {
    const std::string showGame = std::string("show ") + DeploymentSettings::kGameBannerSlot;
    struct Case {
        const char* name;
        std::optional<bool> fstPlay;
        std::optional<int> level;
        bool active;
        const char* firstLayer;
        int storyNum = 0;
    };
    // Level 10 is stored from the last level rise until the new game; chapter 10 opens then.
    const Case cases[] = {{"fresh install", {}, {}, false, "PrologueLayer"},
                          {"first play", true, {}, false, "PrologueLayer"},
                          {"later play", false, {}, true, "GameLayer"},
                          {"level 9", false, 9, true, "GameLayer"},
                          {"before the ending", false, 10, false, "StoryLayer", 10},
                          {"level above 10", false, 11, false, "StoryLayer", 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        engine::MemoryStore fresh;
        FakeBanner slots;
        Director::instance().services().store = &fresh;
        Director::instance().services().banner = &slots;
        // An empty optional leaves the key out of the store, which is not the same as storing
        // false: without the key the launch counts as a first play.
        if (c.fstPlay) fresh.setBool("fst_play", *c.fstPlay);
        if (c.level) fresh.setInt("my_lebel", *c.level);
        AppController& a = launch();
        EXPECT_EQ(a.getgIsGameActive(), c.active);
        // The slots are new in each row, so the count is of this launch alone: one show if the
        // field is live, otherwise none.
        EXPECT_EQ(std::count(slots.calls.begin(), slots.calls.end(), showGame), c.active ? 1 : 0);
        // Stays false even when a story opens first, so a chapter begun by the launch differs from
        // one opened from the story menu.
        EXPECT_FALSE(a.getgIsStoryMenu());
        EXPECT_EQ(a.getgStoryNum(), c.storyNum);
        engine::Scene* scene = Director::instance().runningScene();
        ASSERT_NE(scene, nullptr);
        ASSERT_EQ(scene->children().size(), 1u);
        EXPECT_EQ(scene->children()[0]->className(), c.firstLayer);
        Director::instance().reset();
    }
}

TEST_F(AppControllerLaunchTest, BackgroundStopsTheLoopAndForegroundMarksTheReturn) {
    AppController& a = launch();
    auto& d = Director::instance();
    audio.calls.clear();

    a.didEnterBackground();
    EXPECT_EQ(a.getgBgState(), 1);
    uint64_t frame = d.frameNumber();
    // A refused step must also leave the frame number alone, which shows that nothing ran while in
    // the background.
    EXPECT_FALSE(d.step());
    EXPECT_EQ(d.frameNumber(), frame);

    a.willEnterForeground();
    // The state goes on to 2 and not back to 0, so a return from the background can be told from a
    // launch.
    EXPECT_EQ(a.getgBgState(), 2);
    EXPECT_TRUE(d.step());
    EXPECT_EQ(audio.calls, (std::vector<std::string>{"music pause", "music resume"}));
}

TEST_F(AppControllerLaunchTest, TimeStampIsWholeSecondsOfTheEngineClock) {
    // One microsecond short of the next second, so rounding instead of cutting off would give
    // 1767225601. The LL suffix makes the product 64 bits wide, as it would overflow an int.
    Director::instance().clock().setVirtual(1767225600LL * 1000000 + 999999);
    AppController a;
    EXPECT_EQ(a.getSecNowInt(), 1767225600);
    EXPECT_EQ(a.getSecNow(), 1767225600.0);
}

TEST_F(AppControllerLaunchTest, TheFactoryMakesTheOneController) {
    // The returned owner has to stay in scope, since current() is compared with the object it
    // holds.
    auto created = createApplication();
    EXPECT_EQ(AppController::current(), created.get());
    EXPECT_FALSE(AppController::current()->getgIsGameActive());
}
