/*
 * Carries out script commands against a game running in this process. The first command that needs
 * the store opens it and takes the folder's lock; launch then installs recording backends, files
 * and fonts as the Director's services and starts the application, and later commands queue input,
 * run frames or inspect the scene, store and log. The Director is shared by the whole process, so
 * what a launch sets up there has to be undone before the next one. A restart replaces the
 * application, backends and store object, but keeps the save folder, its lock, the log and the
 * clock.
 */
#include "hosts/script/ScriptSession.h"

#include <cstdio>
#include <filesystem>
#include <random>
#include <sstream>

#include "engine/backends/local/SaveFolderLock.h"
#include "engine/backends/record/RecordingBackends.h"
#include "engine/backends/record/TextFormat.h"
#include "engine/backends/sdl/SdlFonts.h"
#include "engine/backends/sdl/SdlSoftwareTarget.h"
#include "engine/backends/sqlite/SqliteStore.h"
#include "engine/core/Director.h"
#include "engine/core/LocalTime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/WebView.h"
#include "hosts/common/SceneQueries.h"

using engine::Director;

// One run of the game, from launch to restart (or the end of the script).
struct ScriptProcess {
    // The backends are built on the session's store and log by reference, so this object has to go
    // before the store does.
    ScriptProcess(engine::Store& store, engine::CallLog& log, bool videoReady)
        : backends(store, log, videoReady) {}
    engine::RecordingBackends backends;
    std::unique_ptr<engine::Application> app;
    bool inBackground = false;
};

namespace {
const char* typeName(const engine::StoredValue& v) {
    return std::holds_alternative<bool>(v)      ? "bool"
           : std::holds_alternative<int64_t>(v) ? "int"
                                                : "string";
}

std::string describe(const engine::StoredValue& v) {
    return engine::storedValueText(v) + " (" + typeName(v) + ")";
}

ScriptOutcome error(std::string message) {
    return {2, std::move(message)};
}

// The pattern's pieces between '*'s appear in the line in order, anywhere.
bool matchesPattern(const std::string& line, const std::string& pattern) {
    // Each piece is taken at its first place at or after the end of the piece before. In "Label
    // score 12" the pattern "score*12" finds "score" at 6 and then "12" at 12, so it matches;
    // "12*score" finds "12" first and has no "score" left after it. An empty piece, as from a
    // leading '*', matches at once.
    size_t at = 0, start = 0;
    for (;;) {
        size_t star = pattern.find('*', start);
        std::string piece = pattern.substr(start, star == std::string::npos ? star : star - start);
        size_t found = line.find(piece, at);
        if (found == std::string::npos) return false;
        at = found + piece.size();
        if (star == std::string::npos) return true;
        start = star + 1;
    }
}

// The C library's generator as a new process has it, before any srand48.
void resetLrand48() {
    // seed48 takes the low word first, so the generator's state becomes 0x1234ABCD330E.
    unsigned short fresh[3] = {0x330E, 0xABCD, 0x1234};
    seed48(fresh);
}

int64_t startOfClock() {
    std::tm tm{};
    // tm_year counts from 1900 and the zeroed month is January. The result is scaled from seconds
    // to the clock's microseconds.
    tm.tm_year = 2025 - 1900;
    tm.tm_mday = 1;
    return *engine::fromLocalTime(tm) * 1000000;
}

// A new folder of our own in the temporary folder, named from the system's random source: the
// names mkdtemp gives under node (the wasm runner) collided between runners started together.
std::string makeTemporaryFolder() {
    std::random_device random;
    std::error_code ec;
    const auto base = std::filesystem::temp_directory_path(ec);
    if (ec) return {};
    for (int attempt = 0; attempt < 100; ++attempt) {
        char name[40];
        std::snprintf(name, sizeof name, "nekoniwa-script-%08x%08x", random(), random());
        const auto folder = base / name;
        // create_directory returns false without an error when the name is already taken; the loop
        // then tries another name. A real error gives up below, and the empty result tells
        // openStore that there is no folder.
        if (std::filesystem::create_directory(folder, ec)) {
            std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::replace, ec);
            return folder.string();
        }
        if (ec) return {};
    }
    return {};
}

}  // namespace

ScriptSession::ScriptSession(std::string resDir, engine::ApplicationFactory makeApp,
                             std::ostream& out)
    : resDir_(std::move(resDir)),
      makeApp_(std::move(makeApp)),
      out_(out),
      fonts_(std::make_unique<engine::SdlFonts>()) {
    // The clock and the random generator belong to the whole process, so both get a fixed start
    // here to make scripts repeatable.
    Director::instance().clock().setVirtual(startOfClock());
    resetLrand48();
}

ScriptSession::~ScriptSession() {
    // The order matters: the game uses the store, so it ends first; the store closes while the
    // folder is still locked; and only then may the folder go. A folder named by save-dir is left
    // in place.
    endProcess();
    store_.reset();
    lock_.reset();
    if (ownsSaveDir_) {
        std::error_code ec;
        std::filesystem::remove_all(saveDir_, ec);
    }
}

ScriptOutcome ScriptSession::execute(const ScriptLine& l) {
    auto& d = Director::instance();
    const std::string& v = l.verb;
    if (v == "save-dir") return setSaveDir(l.text);
    if (v == "assets") return addAssetFolder(l.text);
    if (v == "clock") {
        d.clock().setVirtual(l.micros);
        return {};
    }
    if (v == "frame") {
        // Before the first launch there may be no view yet, so the size is kept for launch to use.
        // An existing view changes size at once and keeps its title.
        frame_ = {l.xy[0], l.xy[1]};
        if (d.hasView()) d.setView({d.view()->title, frame_});
        return {};
    }
    if (v == "store" || v == "unstore") {
        if (auto o = openStore(); o.code) return o;
        if (v == "unstore") {
            store_->remove(l.text);
        } else if (const bool* b = std::get_if<bool>(&*l.value)) {
            store_->setBool(l.text, *b);
        } else if (const int64_t* i = std::get_if<int64_t>(&*l.value)) {
            store_->setInt(l.text, *i);
        } else {
            store_->setString(l.text, std::get<std::string>(*l.value));
        }
        // A restart drops the store object along with anything unflushed, so a value the script
        // sets has to be written out now to be there after it.
        store_->flush();
        return {};
    }
    if (v == "video-ready") {
        // Remembered even with no game running, because launch hands it to the new backends.
        videoReady_ = l.on;
        if (process_) process_->backends.video.setAvailable(l.on);
        return {};
    }
    if (v == "video-finished") {
        if (process_) process_->backends.video.finish();
        return {};
    }
    if (v == "launch") {
        if (process_) return error("the game is already running (restart ends it)");
        return launch();
    }
    if (v == "restart") {
        if (auto o = needGame(false); o.code) return o;
        endProcess();
        return launch();
    }
    if (v == "wait") {
        // Adding half an interval rounds to the nearest frame. With 10000 microsecond frames, a
        // wait of 24000 gives 29000 / 10000 = 2 frames and one of 25000 gives 30000 / 10000 = 3.
        runFrames((l.micros + d.frameIntervalMicros() / 2) / d.frameIntervalMicros());
        return {};
    }
    if (v == "tap" || v == "press" || v == "move" || v == "release") return touch(l);
    if (v == "tap-node") return tapNode(l);
    if (v == "back") {
        if (auto o = needGame(true); o.code) return o;
        d.input().queueKey(engine::Key::Back, true);
        runFrames(1);
        return {};
    }
    if (v == "background" || v == "foreground") {
        if (auto o = needGame(false); o.code) return o;
        bool leaving = v == "background";
        // The flag follows the script's commands and not the game's loop, so going to the
        // background twice is an error whatever the game did with its loop.
        if (process_->inBackground == leaving) {
            return error(leaving ? "the game is already in the background"
                                 : "the game is not in the background");
        }
        process_->inBackground = leaving;
        if (leaving) {
            process_->app->didEnterBackground();
        } else {
            process_->app->willEnterForeground();
        }
        return {};
    }
    if (v == "link") return link(l.text);
    if (v == "print store") {
        if (auto o = openStore(); o.code) return o;
        printStore();
        return {};
    }
    if (v == "print tree") {
        if (auto o = needGame(false); o.code) return o;
        out_ << treeLines(d.runningScene());
        return {};
    }
    if (v == "print log") {
        printLog();
        return {};
    }
    if (v == "shot") return shot(l.text);
    if (v == "expect store") return expectStore(l);
    if (v == "expect tree") return expectTree(l);
    if (v == "expect log") {
        if (log_.contains(l.text)) return {};
        return {1, "no log line since the last print log contains \"" + l.text + "\""};
    }
    return error("unknown command \"" + v + "\"");
}

ScriptOutcome ScriptSession::setSaveDir(const std::string& dir) {
    if (storeUsed_) return error("save-dir must come before the store is first used");
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec || !std::filesystem::is_directory(dir)) {
        return error("cannot use " + dir + " as the save folder");
    }
    saveDir_ = dir;
    return {};
}

ScriptOutcome ScriptSession::addAssetFolder(const std::string& dir) {
    std::filesystem::path path(dir);
    if (path.is_relative() && !scriptFolder_.empty()) {
        path = std::filesystem::path(scriptFolder_) / path;
    }
    std::error_code ec;
    // The folder is stored as an absolute path, so it stays the same if the working folder
    // changes. With the script in /s/run, "../pics" is kept as /s/pics.
    path = std::filesystem::absolute(path, ec);
    if (ec || !std::filesystem::is_directory(path)) return error("no folder " + dir);
    assetFolders_.push_back(path.lexically_normal().string());
    return {};
}

ScriptOutcome ScriptSession::openStore() {
    // Does nothing when the store is open, so each command that needs it can call this first.
    // After a restart only the store is opened again: saveDir_ and lock_ are still set, which
    // leads the game back to the same data.
    if (store_) return {};
    if (saveDir_.empty()) {
        saveDir_ = makeTemporaryFolder();
        if (saveDir_.empty()) return error("cannot make a temporary save folder");
        ownsSaveDir_ = true;
    }
    // Set before the lock is tried, so from here on setSaveDir refuses to move the folder, which
    // would part it from its lock.
    storeUsed_ = true;
    if (!lock_) {
        std::string why;
        lock_ = engine::SaveFolderLock::take(saveDir_, why);
        if (!lock_) return error(why);
    }
    // The real save store, so that a restart keeps exactly what was flushed to disk.
    engine::SqliteStore::Options options;
    options.clock = &Director::instance().clock();
    options.tellPlayer = [this](engine::SqliteStore::Notice, const std::string& sentence) {
        log_.add("alert " + sentence);
    };
    store_ = engine::SqliteStore::open(saveDir_, options);
    return {};
}

// The services must be complete before makeApp_ runs, since the application may use them from its
// first call. Files starts from a fresh object, so search paths added by the previous run do not
// pile up, and the script's asset folders go in before the game can add its own.
ScriptOutcome ScriptSession::launch() {
    if (auto o = openStore(); o.code) return o;
    auto& d = Director::instance();
    d.setView({"nekoniwa", frame_});
    files_ = engine::Files();
    files_.setRoot(resDir_);
    files_.setLanguage(language_);
    for (const auto& folder : assetFolders_) files_.addSearchPath(folder);
    process_ = std::make_unique<ScriptProcess>(*store_, log_, videoReady_);
    auto& s = d.services();
    // Clears what an earlier run left, so a service that install does not set stays empty.
    s = {};
    process_->backends.install(s);
    s.files = &files_;
    s.fonts = fonts_.get();
    process_->app = makeApp_();
    if (!process_->app || !process_->app->didFinishLaunching()) {
        return error("the game's launch hook reported a failure");
    }
    runFrames(1);
    return {};
}

void ScriptSession::endProcess() {
    if (!process_) return;
    auto& d = Director::instance();
    // Taken down from the users to what they use: the Director is reset while the application and
    // services still exist, then the application goes, then the service pointers are cleared, and
    // only then are the backends they point to destroyed.
    d.reset();
    process_->app.reset();
    d.services() = {};
    process_.reset();
    // What the game wrote without a flush is lost with the process.
    store_.reset();
    shotTarget_.reset();
    // The next launch draws the same random numbers as a new process would.
    resetLrand48();
}

ScriptOutcome ScriptSession::needGame(bool inForeground) const {
    if (!process_) return error("the game is not running (launch starts it)");
    if (inForeground && process_->inBackground) return error("the game is in the background");
    return {};
}

void ScriptSession::runFrames(int64_t count) {
    auto& d = Director::instance();
    int64_t interval = d.frameIntervalMicros();
    for (int64_t i = 0; i < count; ++i) {
        // Checked before every frame, because a step can stop the loop. If the second of 5 frames
        // stops it, i is 2 here and the clock moves the remaining 3 intervals at once, so the wait
        // still lasts 5.
        if (!d.isLooping()) {
            // Nothing runs while the loop is stopped; only the wall clock goes on.
            d.clock().advance((count - i) * interval);
            return;
        }
        // The clock moves first, so the step sees the time of its own frame.
        d.clock().advance(interval);
        d.step();
    }
}

ScriptOutcome ScriptSession::touch(const ScriptLine& l) {
    if (auto o = needGame(true); o.code) return o;
    using Phase = engine::InputDispatcher::Phase;
    auto& input = Director::instance().input();
    engine::Vec2 at{l.xy[0], l.xy[1]};
    // A tap queues both its start and its end before the one frame below, while press, move and
    // release queue a single phase, so a drag is spread over several commands and frames.
    if (l.verb == "tap" || l.verb == "press") input.queueTouch(Phase::Began, at);
    if (l.verb == "move") input.queueTouch(Phase::Moved, at);
    if (l.verb == "tap" || l.verb == "release") input.queueTouch(Phase::Ended, at);
    runFrames(1);
    return {};
}

ScriptOutcome ScriptSession::tapNode(const ScriptLine& l) {
    if (auto o = needGame(true); o.code) return o;
    auto& d = Director::instance();
    engine::Size screen = d.designSize();
    auto nodes = tappableNodes(d.runningScene(), l.text, screen.width, screen.height);
    // Nodes are numbered from 0: with 2 found, 0 and 1 are valid and 2 is an error. The cast turns
    // a negative number into a huge one, which fails here too.
    if (size_t(l.count) >= nodes.size()) {
        return error("no " + l.text + " number " + std::to_string(l.count) + " on the screen (" +
                     std::to_string(nodes.size()) + " found)");
    }
    engine::Vec2 c = nodes[size_t(l.count)]->worldBoundingBox().center();
    // The copy keeps the line's other fields and goes through touch, so the game gets an ordinary
    // tap at that point and one frame runs.
    ScriptLine tap = l;
    tap.verb = "tap";
    tap.xy = {c.x, c.y};
    return touch(tap);
}

ScriptOutcome ScriptSession::link(const std::string& url) {
    if (auto o = needGame(true); o.code) return o;
    engine::WebView* web = topVisibleWebView(Director::instance().runningScene());
    if (!web) return error("no visible web view to follow a link in");
    web->navigate(url);
    return {};
}

ScriptOutcome ScriptSession::shot(const std::string& file) {
    // Made at the first shot and kept for later ones. It is built on files_, so endProcess drops
    // it before launch sets files_ up anew.
    if (!shotTarget_) shotTarget_ = std::make_unique<engine::SdlSoftwareTarget>(files_, *fonts_);
    engine::DrawList list;
    // Draws the scene as it stands, without a step, so a shot does not move the clock.
    Director::instance().buildDrawList(list);
    shotTarget_->render(list);
    if (!shotTarget_->savePng(file)) return error("cannot write " + file);
    return {};
}

ScriptOutcome ScriptSession::expectStore(const ScriptLine& l) {
    // Needs no running game, but it does count as the store's first use, so a later save-dir is
    // refused.
    if (auto o = openStore(); o.code) return o;
    for (const auto& e : store_->entries()) {
        if (e.key != l.text) continue;
        // The types must agree as well as the values: a stored integer 1 does not equal true. The
        // message names both types for this reason.
        if (e.value == *l.value) return {};
        return {1,
                "store " + l.text + " = " + describe(e.value) + ", expected " + describe(*l.value)};
    }
    return {1, "store " + l.text + " is missing, expected " + describe(*l.value)};
}

ScriptOutcome ScriptSession::expectTree(const ScriptLine& l) {
    if (auto o = needGame(false); o.code) return o;
    std::istringstream lines(treeLines(Director::instance().runningScene()));
    int matched = 0;
    // Each matching line adds 1, however often the pattern occurs in it. An expected count of 0
    // checks that nothing matches.
    for (std::string line; std::getline(lines, line);) matched += matchesPattern(line, l.text);
    if (matched == l.count) return {};
    return {1, std::to_string(matched) + " tree lines match \"" + l.text + "\", expected " +
                   std::to_string(l.count)};
}

void ScriptSession::printStore() {
    for (const auto& e : store_->entries()) out_ << e.key << " = " << describe(e.value) << "\n";
}

void ScriptSession::printLog() {
    // Taking the lines out of the log is what makes a later `expect log` look only at newer ones.
    for (const auto& line : log_.take()) out_ << line << "\n";
}
