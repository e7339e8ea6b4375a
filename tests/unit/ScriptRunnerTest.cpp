// The script runner end to end, in process: errors and failed expects with their line numbers
// and exit codes, the print formats, the virtual clock, restarts and determinism.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>

#include "engine/backends/desktop/SaveFolderLock.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/core/TouchListener.h"
#include "engine/scene/Scene.h"
#include "engine/services/Store.h"
#include "hosts/CreateApplication.h"
#include "hosts/script/ScriptRunner.h"
#include "hosts/testapp/TestApp.h"
#include "support/ScopedTimeZone.h"
#include "support/SmallDisk.h"

using engine::Director;

namespace {
// code is what run returned: 0 for a script that reached its end, 1 for a failed expect, 2 for a
// mistake in the script or a command that cannot be carried out. out is everything printed, error
// line included.
struct Result {
    int code;
    std::string out;
};

engine::ApplicationFactory testScene() {
    return [] { return std::make_unique<TestApp>(); };
}

// Runs a whole script in a runner of its own, which is gone when this returns. Without a save-dir
// line each call starts with an empty store. Some tests build the runner themselves, so that it is
// still alive while they read the Director.
Result runScript(const std::string& script, engine::ApplicationFactory app = testScene(),
                 engine::Language language = engine::Language::Japanese) {
    std::ostringstream out;
    std::istringstream in(script);
    ScriptRunner runner(NEKONIWA_RES_DIR, std::move(app), out);
    runner.setLanguage(language);
    int code = runner.run(in);
    return {code, out.str()};
}

// Writes one value with a flush and one without, then shows an empty scene.
struct HalfSavingApp : engine::Application {
    bool didFinishLaunching() override {
        auto* store = Director::instance().services().store;
        // Counts launches: the first finds no value and writes 1, a restart reads the flushed 1
        // and writes 2.
        store->setInt("runs", store->getInt("runs", 0) + 1);
        store->flush();
        store->setBool("unflushed", true);
        Director::instance().replaceScene(engine::Scene::create());
        return true;
    }
};

// Four nodes: one below its parent (z -1), one on screen, one parked off the screen and one
// hidden; each counts its taps in the store.
struct ParkingApp : engine::Application {
    bool didFinishLaunching() override {
        auto* scene = engine::Scene::create();
        // Listed in another order than drawn: below is added third but has z -1, so it comes first
        // in the tree and in the numbering of tap-node.
        struct Spot {
            const char* name;
            engine::Vec2 at;
            int z;
            bool visible;
        } spots[] = {{"shown", {100, 100}, 0, true},
                     {"parked", {-999, -999}, 0, true},
                     {"below", {200, 200}, -1, true},
                     {"hidden", {300, 300}, 0, false}};
        for (auto s : spots) {
            engine::Node* n = engine::Node::create();
            n->setName(s.name);
            n->setPosition(s.at);
            n->setContentSize({40, 40});
            n->setVisible(s.visible);
            auto l = std::make_shared<engine::TouchListener>();
            std::string key = s.name;
            // Holds the node as a plain pointer; the listener is attached to that same node below.
            // Accepting only touches inside the node's own 40 by 40 box ties each counted tap to
            // the node it hit.
            l->onBegan = [n](const engine::Touch& t) {
                return n->worldBoundingBox().contains(t.location);
            };
            l->onEnded = [key](const engine::Touch&) {
                auto* store = Director::instance().services().store;
                store->setInt(key, store->getInt(key, 0) + 1);
            };
            n->addTouchListener(l);
            scene->addChild(n, s.z);
        }
        Director::instance().replaceScene(scene);
        return true;
    }
};
}  // namespace

TEST(ScriptRunner, TapNodeCountsVisibleNodesOnTheScreenInDrawingOrder) {
    auto app = [] { return std::make_unique<ParkingApp>(); };
    // Number 0 is below (z -1) and number 1 is shown. The parked and the hidden node get no
    // number, though print tree lists them; nodes with equal z keep the order in which they were
    // added.
    Result r =
        runScript("launch\ntap-node Node 0\ntap-node Node 1\nprint store\nprint tree\n", app);
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out,
              "below = 1 (int)\n"
              "shown = 1 (int)\n"
              "Scene pos=(0,0) z=0 scale=(1,1) opacity=255 visible=1\n"
              "  Node name=\"below\" pos=(200,200) z=-1 scale=(1,1) opacity=255 visible=1\n"
              "  Node name=\"shown\" pos=(100,100) z=0 scale=(1,1) opacity=255 visible=1\n"
              "  Node name=\"parked\" pos=(-999,-999) z=0 scale=(1,1) opacity=255 visible=1\n"
              "  Node name=\"hidden\" pos=(300,300) z=0 scale=(1,1) opacity=255 visible=0\n");
    Result none = runScript("launch\ntap-node Node 2\n", app);
    EXPECT_EQ(none.out, "error: line 2: no Node number 2 on the screen (2 found)\n");
}

TEST(ScriptRunner, MistakesAreErrorsWithTheirLineAndExitCode2) {
    // At 0.01 s a frame a day is 8,640,000 frames. The cases below go from a millionth of a second
    // over the limit to a number too large for 64 bits.
    const char* const kTooLong =
        "error: line 1: wait runs at most 86400 seconds (a day of frames); set the clock for "
        "longer times away\n";
    struct Case {
        const char* script;
        const char* output;
    } cases[] = {
        {"# a comment\n\njump 3\n", "error: line 3: unknown command \"jump\"\n"},
        {"tap 10\n", "error: line 1: expected tap X Y\n"},
        {"tap 10 abc\n", "error: line 1: expected tap X Y\n"},
        {"tap +10 20\n", "error: line 1: expected tap X Y\n"},
        {"tap 0x10 20\n", "error: line 1: expected tap X Y\n"},
        {"tap 10 --20\n", "error: line 1: expected tap X Y\n"},
        {"tap 10 20.5.\n", "error: line 1: expected tap X Y\n"},
        {"tap 10 inf\n", "error: line 1: expected tap X Y\n"},
        {"launch now\n", "error: line 1: launch takes no arguments\n"},
        {"wait -1\n", "error: line 1: expected wait SECONDS (at most 6 decimals)\n"},
        {"clock 2025-02-30 10:00:00\n", "error: line 1: expected clock YYYY-MM-DD HH:MM:SS\n"},
        {"store k maybe\n", "error: line 1: expected store KEY true|false|INTEGER|\"TEXT\"\n"},
        {"store k \"open\n", "error: line 1: expected store KEY true|false|INTEGER|\"TEXT\"\n"},
        {"shot picture.jpg\n", "error: line 1: expected shot FILE.png\n"},
        {"video-ready maybe\n", "error: line 1: expected video-ready on|off\n"},
        {"print everything\n", "error: line 1: expected print store|tree|log\n"},
        {"frame 0 100\n", "error: line 1: expected frame W H (whole pixels)\n"},
        {"assets\n", "error: line 1: expected assets DIR\n"},
        {"assets /no/such/folder\n", "error: line 1: no folder /no/such/folder\n"},
        {"end\n", "error: line 1: end without repeat\n"},
        {"print log\nrepeat 2\n  wait 1\n", "error: line 2: repeat without end\n"},
        // A bad line inside a repeat is found before the repeat runs.
        {"repeat 2\n  store a 1\n  tapp 1 2\nend\nprint store\n",
         "error: line 3: unknown command \"tapp\"\n"},
        {"tap 10 20\n", "error: line 1: the game is not running (launch starts it)\n"},
        {"print tree\n", "error: line 1: the game is not running (launch starts it)\n"},
        {"launch\nlaunch\n", "error: line 2: the game is already running (restart ends it)\n"},
        {"launch\ntap-node Cat\n", "error: line 2: no Cat number 0 on the screen (0 found)\n"},
        // The video button is hidden while no video is ready.
        {"launch\ntap-node MenuItemImage 2\n",
         "error: line 2: no MenuItemImage number 2 on the screen (2 found)\n"},
        {"launch\nlink https://maker.example/pages/test2.html\n",
         "error: line 2: no visible web view to follow a link in\n"},
        {"launch\nbackground\ntap 1 1\n", "error: line 3: the game is in the background\n"},
        {"launch\nforeground\n", "error: line 2: the game is not in the background\n"},
        {"save-dir /proc/nekoniwa\n",
         "error: line 1: cannot use /proc/nekoniwa as the save folder\n"},
        {"store a 1\nsave-dir /tmp\n",
         "error: line 2: save-dir must come before the store is first used\n"},
        // \v and \f are blanks to the word split but not to the comment strip.
        {"print log\n\v\n", "error: line 2: a line of only vertical tabs or form feeds\n"},
        {"\f\n", "error: line 1: a line of only vertical tabs or form feeds\n"},
        {" \v\f\t\n", "error: line 1: a line of only vertical tabs or form feeds\n"},
        // A day of frames at most: a year would run for hours.
        {"wait 86400.000001\n", kTooLong},
        {"wait 999999999\n", kTooLong},
        {"wait 99999999999999999999999\n", kTooLong},
        {"en\n", "error: line 1: expected en COMMAND (not end or another language)\n"},
        {"ja en print store\n",
         "error: line 1: expected ja COMMAND (not end or another language)\n"},
        {"repeat 1\nen end\n",
         "error: line 2: expected en COMMAND (not end or another language)\n"},
        {"en tapp 1 2\n", "error: line 1: unknown command \"tapp\"\n"},
    };
    for (auto c : cases) {
        Result r = runScript(c.script);
        EXPECT_EQ(r.code, 2) << c.script;
        EXPECT_EQ(r.out, c.output) << c.script;
    }
}

TEST(ScriptRunner, LinesForOneEditionRunOnlyInIt) {
    // In Japanese both en commands are skipped, the repeat together with its body and its end, so
    // both stays 1 and only is 2. In English the ja line is skipped, only becomes 3 and the body
    // sets both to 4, twice.
    const char* script =
        "store both 1\n"
        "ja store only 2\n"
        "en store only 3\n"
        "en repeat 2\n"
        "  store both 4\n"
        "end\n"
        "print store\n";
    struct Case {
        engine::Language language;
        const char* output;
    } cases[] = {
        {engine::Language::Japanese, "both = 1 (int)\nonly = 2 (int)\n"},
        {engine::Language::English, "both = 4 (int)\nonly = 3 (int)\n"},
    };
    for (const auto& c : cases) {
        Result r = runScript(script, testScene(), c.language);
        EXPECT_EQ(r.code, 0) << r.out;
        EXPECT_EQ(r.out, c.output);
    }
}

TEST(ScriptRunner, AFailedExpectStopsTheScriptWithExitCode1) {
    // The cases are a missing key, another value, the same digits with another type (1 against
    // "1"), and a log line already used up: music play is in the printed log, yet the expect
    // searches only newer lines. The print store after the first expect must leave no output,
    // since a failed expect ends the run.
    struct Case {
        const char* script;
        const char* output;
    } cases[] = {
        {"expect store taps 1\nprint store\n",
         "expect failed: line 1: store taps is missing, expected 1 (int)\n"},
        {"store taps 2\nexpect store taps 1\n",
         "expect failed: line 2: store taps = 2 (int), expected 1 (int)\n"},
        {"store taps 1\nexpect store taps \"1\"\n",
         "expect failed: line 2: store taps = 1 (int), expected \"1\" (string)\n"},
        {"launch\nprint log\nexpect log music play\n",
         "store flush\n"
         "music play test_bgm.mp3 loop=1\n"
         "banner register test-banner 0 2 3 0 0 0\n"
         "banner show test-banner\n"
         "web load https://maker.example/pages/test.html\n"
         "expect failed: line 3: no log line since the last print log contains \"music play\"\n"},
    };
    for (auto c : cases) {
        Result r = runScript(c.script);
        EXPECT_EQ(r.code, 1) << c.script;
        EXPECT_EQ(r.out, c.output) << c.script;
    }
}

TEST(ScriptRunner, ExpectTreeCountsTheLinesThatMatchAPattern) {
    // A pattern matches anywhere in a tree line, so the indentation does not matter, and * stands
    // for any text between two pieces. The count must be exact: 3 fails where 1 line matches, and
    // 0 says that nothing may match.
    struct Case {
        const char* expectLine;
        int code;
        const char* output;
    } cases[] = {
        {"expect tree 1 TestLayer name=\"test\"", 0, ""},
        {"expect tree 1 Sprite name=\"runner\"*pos=(320,780)*visible=1", 0, ""},
        {"expect tree 2 pic=\"box40x60.png\"*visible=1", 0, ""},
        {"expect tree 0 Sprite name=\"runner\"*visible=0", 0, ""},
        // The pieces must come in order.
        {"expect tree 1 visible=1*Sprite name=\"runner\"", 1,
         "expect failed: line 3: 0 tree lines match \"visible=1*Sprite name=\"runner\"\", "
         "expected 1\n"},
        {"expect tree 3 WebView", 1,
         "expect failed: line 3: 1 tree lines match \"WebView\", expected 3\n"},
    };
    for (auto c : cases) {
        Result r = runScript(std::string("launch\nwait 0.5\n") + c.expectLine + "\n");
        EXPECT_EQ(r.code, c.code) << c.expectLine;
        EXPECT_EQ(r.out, c.output) << c.expectLine;
    }
    EXPECT_EQ(runScript("launch\nexpect tree some Sprite\n").out,
              "error: line 2: expected expect store KEY VALUE | expect log TEXT | expect tree N "
              "PATTERN\n");
}

TEST(ScriptRunner, PrintStoreIsSortedTypedAndQuoted) {
    // The # inside the quotes belongs to the value, and the one after the closing quote starts a
    // comment. The expect line writes the value the same way, escaped quotes included, so it
    // passes only if both commands read it alike.
    Result r = runScript(
        "store zeta \"say \\\"hi\\\" # not a comment\"  # a comment\n"
        "store alpha true\n"
        "store mid -42\n"
        "store gone 1\n"
        "unstore gone\n"
        "expect store zeta \"say \\\"hi\\\" # not a comment\"\n"
        "print store\n");
    EXPECT_EQ(r.code, 0);
    // Sorted by key, not by the time of writing: zeta was stored first and comes last. gone was
    // removed again and has no line, and the inner quotes are printed with their backslashes, as a
    // script would write them.
    EXPECT_EQ(r.out,
              "alpha = true (bool)\n"
              "mid = -42 (int)\n"
              "zeta = \"say \\\"hi\\\" # not a comment\" (string)\n");
}

TEST(ScriptRunner, PrintTreeShowsTheSceneInDrawingOrder) {
    Result r = runScript("launch\nwait 0.5\nprint tree\n");
    ASSERT_EQ(r.code, 0) << r.out;
    std::istringstream lines(r.out);
    std::vector<std::string> tree;
    for (std::string l; std::getline(lines, l);) tree.push_back(l);
    // Stops here if the number of lines is off, since the fixed indexes below could then read past
    // the end. Two spaces stand for one level, so the eight before the Label put it four levels
    // below the Scene.
    ASSERT_EQ(tree.size(), 16u) << r.out;
    EXPECT_EQ(tree[0], "Scene pos=(0,0) z=0 scale=(1,1) opacity=255 visible=1");
    EXPECT_EQ(tree[1], "  TestLayer name=\"test\" pos=(0,0) z=0 scale=(1,1) opacity=255 visible=1");
    // Half a second of a 200-point move over a second.
    EXPECT_EQ(tree[6],
              "    Sprite name=\"runner\" pic=\"box40x60.png\" pos=(320,780) z=0 scale=(1,1) "
              "opacity=255 visible=1");
    EXPECT_EQ(tree[7],
              "    Sprite name=\"spinner\" pic=\"box40x60.png\" pos=(520,780) z=1 "
              "scale=(1.5,1.5) opacity=255 visible=1");
    EXPECT_EQ(tree[12],
              "        Label text=\"remind\" pos=(50,25) z=0 scale=(1,1) opacity=255 visible=1");
    EXPECT_EQ(tree[15],
              "    WebView text=\"https://maker.example/pages/test.html\" pos=(70,180) z=3 "
              "scale=(1,1) opacity=255 visible=1");
}

TEST(ScriptRunner, WaitRunsWholeFramesAndTheWallClockMovesWithThem) {
    std::ostringstream out;
    std::istringstream in("clock 2025-03-01 12:00:00\nlaunch\nwait 2.5\nwait 0.004\nwait 0.006\n");
    ScriptRunner runner(NEKONIWA_RES_DIR, testScene(), out);
    ASSERT_EQ(runner.run(in), 0) << out.str();
    auto& d = Director::instance();
    // launch's frame, 250 frames, none for 0.004 s, one for 0.006 s.
    EXPECT_EQ(d.frameNumber(), 252u);
    std::tm t = d.clock().localTime();
    // 252 frames of 10,000 microseconds are 2.52 s: 520,000 microseconds remain past the full
    // second, and the wall clock shows 12:00:02.
    EXPECT_EQ(d.clock().nowMicros() % 1000000, 520000);
    EXPECT_EQ(t.tm_hour * 3600 + t.tm_min * 60 + t.tm_sec, 12 * 3600 + 2);
}

TEST(ScriptRunner, TheClockTakesDatesBefore1970AndAfter2038) {
    // The clock line is read as local time, so the expected seconds hold only in a fixed zone.
    ScopedTimeZone utc("UTC");
    const struct {
        const char* line;
        // Seconds since 1970, in 64 bits because two cases lie just outside what 32 signed bits
        // hold: -2147483649 is one below the smallest value and 2147483648 one above the largest.
        // The -1 is a real time here, though mktime also returns it for a failure.
        int64_t seconds;
    } cases[] = {
        {"clock 1969-12-31 23:59:59", -1},
        {"clock 1970-01-01 00:00:00", 0},
        {"clock 1901-12-13 20:45:51", -2147483649LL},
        {"clock 2038-01-19 03:14:08", 2147483648LL},
        {"clock 2100-03-01 12:00:00", 4107585600LL},
    };
    for (const auto& c : cases) {
        Result r = runScript(std::string(c.line) + "\n");
        EXPECT_EQ(r.code, 0) << c.line << ": " << r.out;
        EXPECT_EQ(Director::instance().clock().nowMicros(), c.seconds * 1000000) << c.line;
    }
}

TEST(ScriptRunner, InTheBackgroundNothingRunsButTheClockGoesOn) {
    std::ostringstream out;
    std::istringstream in("launch\nbackground\nwait 60\nprint log\nforeground\nwait 1\n");
    ScriptRunner runner(NEKONIWA_RES_DIR, testScene(), out);
    int64_t start = Director::instance().clock().nowMicros();
    ASSERT_EQ(runner.run(in), 0) << out.str();
    auto& d = Director::instance();
    // One frame for launch and 100 for the last second; the 60 s in the background add none.
    EXPECT_EQ(d.frameNumber(), 101u);
    // The clock does count them: 0.01 s + 60 s + 1 s is 61,010,000 microseconds.
    EXPECT_EQ(d.clock().nowMicros() - start, 61010000);
    EXPECT_NE(out.str().find("music pause\n"), std::string::npos) << out.str();
}

TEST(ScriptRunner, ARestartKeepsOnlyFlushedValues) {
    // The second launch finds the flushed 1 and makes it 2. unflushed is written anew by each
    // launch, so it is listed both times.
    Result r = runScript("launch\nprint store\nrestart\nprint store\nprint tree\n",
                         [] { return std::make_unique<HalfSavingApp>(); });
    EXPECT_EQ(r.code, 0);
    EXPECT_EQ(r.out,
              "runs = 1 (int)\n"
              "unflushed = true (bool)\n"
              "runs = 2 (int)\n"
              "unflushed = true (bool)\n"
              "Scene pos=(0,0) z=0 scale=(1,1) opacity=255 visible=1\n");
    // One launch and two restarts make 3. The 2 left by the run above does not count, since each
    // run without save-dir starts empty.
    Result again = runScript("launch\nrestart\nrestart\nexpect store runs 3\n",
                             [] { return std::make_unique<HalfSavingApp>(); });
    EXPECT_EQ(again.code, 0) << again.out;
}

TEST(ScriptRunner, TheSameScriptPrintsTheSameEveryRun) {
    // video-ready on brings the video button onto the screen as MenuItemImage 2; without it only
    // numbers 0 and 1 are found.
    const char* script =
        "video-ready on\nlaunch\nrepeat 3\n  tap-node MenuItemImage\n  wait 0.37\nend\n"
        "tap-node MenuItemImage 2\nvideo-finished\nback\nwait 1.5\n"
        "link https://other.example/x\nprint tree\nprint log\nprint store\n";
    // Both runs share one process and one Director, so anything the first left behind, such as a
    // higher effect number, would show in the second.
    Result first = runScript(script);
    Result second = runScript(script);
    EXPECT_EQ(first.code, 0) << first.out;
    EXPECT_EQ(first.out, second.out);
    // Two empty outputs would be equal too; this line shows that effects were really played and
    // printed.
    EXPECT_NE(first.out.find("effect play tap.mp3 loop=0 id=3"), std::string::npos) << first.out;
}

TEST(ScriptRunner, TheFrameCommandSetsTheViewsFrameSize) {
    std::ostringstream out;
    std::istringstream in("frame 720 1280\nlaunch\n");
    ScriptRunner runner(NEKONIWA_RES_DIR, testScene(), out);
    ASSERT_EQ(runner.run(in), 0) << out.str();
    EXPECT_EQ(Director::instance().frameSize(), (engine::Size{720, 1280}));
}

TEST(ScriptRunner, TheSaveFolderIsMadeWhenAskedForAndTheDefaultOneIsRemovedAfterwards) {
    namespace fs = std::filesystem;
    // A temporary folder of this test's own, so that runs in parallel do not count.
    fs::path tmp = fs::temp_directory_path() / ("nekoniwa-tmp-test-" + std::to_string(getpid()));
    fs::create_directories(tmp);
    std::string oldTmp = getenv("TMPDIR") ? getenv("TMPDIR") : "";
    // The default save folder is expected below TMPDIR, so pointing it at an empty folder lets the
    // test see whether one is left over.
    setenv("TMPDIR", tmp.c_str(), 1);
    EXPECT_EQ(runScript("store a 1\nexpect store a 1\n").code, 0);
    EXPECT_TRUE(fs::is_empty(tmp));
    // Two levels that do not exist yet; unlike the default folder, a named one stays after the
    // run.
    fs::path dir = tmp / "save" / "deeper";
    EXPECT_EQ(runScript("save-dir " + dir.string() + "\nlaunch\n").code, 0);
    EXPECT_TRUE(fs::is_directory(dir));
    if (oldTmp.empty()) {
        unsetenv("TMPDIR");
    } else {
        setenv("TMPDIR", oldTmp.c_str(), 1);
    }
    fs::remove_all(tmp);
}

TEST(ScriptRunner, ASaveFolderInUseIsAnErrorThatLeavesTheSaveAlone) {
    namespace fs = std::filesystem;
    std::string tmpl = (fs::temp_directory_path() / "nekoniwa-inuse-XXXXXX").string();
    std::string folder = ::mkdtemp(tmpl.data());
    std::string why;
    // The lock is held by this very process, so the message must name its own process number.
    auto lock = engine::SaveFolderLock::take(folder, why);
    ASSERT_NE(lock, nullptr) << why;
    Result r = runScript("save-dir " + folder + "\nstore my_lebel 3\n");
    EXPECT_EQ(r.code, 2);
    EXPECT_NE(r.out.find("error: line 2: another nekoniwa (process " + std::to_string(getpid()) +
                         ") is using the save folder " + folder),
              std::string::npos)
        << r.out;
    // The refusal comes before the database is made, so not even an empty one is left.
    EXPECT_FALSE(fs::exists(folder + "/save.db"));
    lock.reset();
    EXPECT_EQ(runScript("save-dir " + folder + "\nstore my_lebel 3\n").code, 0);
    fs::remove_all(folder);
}

TEST(ScriptRunner, ASaveThatCannotBeWrittenIsPlayedAndThePlayerToldOncePerRun) {
    struct Case {
        const char* what;
        // Makes the folder's save refuse writes; false where this machine cannot.
        std::function<bool(SmallDisk&)> spoil;
        const char* told;
    };
    const Case cases[] = {
        {"a table whose trigger refuses every write",
         [](SmallDisk& disk) {
             // The table exists already, made by the first script run. The trigger aborts each
             // insert, so writes fail while the saved values can still be read. The close runs
             // whether or not the steps worked, as sqlite3_open can hand out a handle even when it
             // fails.
             sqlite3* db = nullptr;
             bool ok = sqlite3_open(disk.file("save.db").c_str(), &db) == SQLITE_OK &&
                       sqlite3_exec(db,
                                    "CREATE TRIGGER no_insert BEFORE INSERT ON store "
                                    "BEGIN SELECT RAISE(ABORT, 'no'); END;",
                                    nullptr, nullptr, nullptr) == SQLITE_OK;
             sqlite3_close(db);
             return ok;
         },
         "alert Progress cannot be saved"},
        {"a save folder on a read-only mount",
         [](SmallDisk& disk) { return disk.remountReadOnly(); }, "is read-only"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SmallDisk disk(1024);
        // This leaves the whole test, not just this case.
        if (!disk.mounted) GTEST_SKIP() << disk.why;
        const std::string saveDir = "save-dir " + disk.path + "\n";
        // A good save has to be there before spoil runs: the trigger needs the table, and the
        // launch below needs progress to read back.
        ASSERT_EQ(
            runScript(saveDir + "store fst_play false\nstore disp_ttl false\nstore my_lebel 3\n"
                                "store exp_point 5\n",
                      createApplication)
                .code,
            0);
        // A case that cannot be set up is reported and passed over without ending the test.
        if (!c.spoil(disk)) {
            std::printf("[  SKIPPED ] %s: cannot be set up here\n", c.what);
            continue;
        }
        std::vector<std::string> storeLines;
        engine::setLogSink([&](const std::string& line) {
            if (line.rfind("store:", 0) == 0) storeLines.push_back(line);
        });
        // Plays on the save that takes no writes. The stage3.png picture must show in both runs
        // and the old values 3 and 5 after the restart, so the save is still read. The 13 s give
        // the game time in which a repeated alert would be counted.
        Result r = runScript(saveDir +
                                 "launch\n"
                                 "expect tree 1 pic=\"stage3.png\"\n"
                                 "print log\n"
                                 "wait 13\n"
                                 "restart\n"
                                 "expect store my_lebel 3\n"
                                 "expect store exp_point 5\n"
                                 "expect tree 1 pic=\"stage3.png\"\n"
                                 "print log\n",
                             createApplication);
        // The sink refers to storeLines, which ends with this round of the loop.
        engine::setLogSink({});
        EXPECT_EQ(r.code, 0) << r.out;
        size_t alerts = 0;
        // The newline in front lets an alert on the very first line be found by its line start
        // like the others.
        const std::string lines = "\n" + r.out;
        for (size_t at = lines.find("\nalert "); at != std::string::npos;
             at = lines.find("\nalert ", at + 1)) {
            ++alerts;
        }
        EXPECT_EQ(alerts, 2u) << r.out;  // one per run of the game
        EXPECT_NE(r.out.find(c.told), std::string::npos) << r.out;
        EXPECT_EQ(storeLines.size(), 2u) << (storeLines.empty() ? "" : storeLines[0]);
    }
}
