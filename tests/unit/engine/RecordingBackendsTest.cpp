// The log lines of the recording backends, which scripts print and expect word for word.
#include <gtest/gtest.h>

#include <functional>

#include "engine/backends/record/MemoryStore.h"
#include "engine/backends/record/RecordingAudio.h"
#include "engine/backends/record/RecordingBackends.h"
#include "engine/backends/record/RecordingBanner.h"
#include "engine/backends/record/RecordingBrowser.h"
#include "engine/backends/record/RecordingHostBridge.h"
#include "engine/backends/record/RecordingRewardVideo.h"
#include "engine/backends/record/RecordingWebEngine.h"
#include "engine/backends/record/TextFormat.h"
#include "engine/core/Log.h"

using namespace engine;

// Rounding to two decimals comes before the trailing zeros go: 0.999 becomes 1.00 and then 1. A
// small negative such as -0.001 rounds to zero and must lose its sign too, or a script would have
// to expect "-0".
TEST(TextFormat, NumbersHaveAtMostTwoDecimalsAndNoTrailingZeros) {
    struct Case {
        double value;
        const char* text;
    } cases[] = {{0.5, "0.5"},  {2, "2"},       {-1.25, "-1.25"}, {0.333, "0.33"},   {0.999, "1"},
                 {-0.001, "0"}, {1136, "1136"}, {12.10, "12.1"},  {-320.5, "-320.5"}};
    for (auto c : cases) EXPECT_EQ(formatNumber(c.value), c.text) << c.value;
}

// A raw newline would split one call into two log lines, and a raw quote would look like the end
// of the text. The backslash is escaped as well, so that an escape can be told from the same
// characters in the original.
TEST(TextFormat, QuotedTextEscapesWhatWouldBreakTheLine) {
    EXPECT_EQ(quoteText("plain"), "\"plain\"");
    EXPECT_EQ(quoteText("a \"b\"\nc\\d"), "\"a \\\"b\\\"\\nc\\\\d\"");
}

// All backends write to one log, and the rows run from top to bottom on the same objects. A row
// may therefore depend on those before it: effect ids go on counting, so a new row that plays an
// effect above the existing one would change the ids expected there.
TEST(RecordingBackends, EachCallIsOneLineInCallOrder) {
    CallLog log;
    RecordingAudio audio(log);
    RecordingHostBridge host(log);
    RecordingBanner banner(log);
    RecordingBrowser browser(log);
    // This one is given the browser and hands it the address of a tapped panel. The next one has
    // none, so the same tap there opens nothing and leaves no line.
    RecordingWebEngine web(log, &browser);
    RecordingWebEngine pageTakesTaps(log, nullptr);
    const std::string app = "org/example/App";
    struct Case {
        std::function<void()> call;
        std::vector<std::string> lines;
    } cases[] = {
        {[&] { audio.preloadMusic("bgm.mp3"); }, {}},
        {[&] { audio.playMusic("bgm.mp3", true); }, {"music play bgm.mp3 loop=1"}},
        {[&] { audio.playMusic("end.mp3", false); }, {"music play end.mp3 loop=0"}},
        {[&] {
             audio.pauseMusic();
             audio.resumeMusic();
         },
         {"music pause", "music resume"}},
        {[&] { audio.stopMusic(true); }, {"music stop"}},
        {[&] {
             audio.setMusicVolume(0.5f);
             audio.setEffectsVolume(0.25f);
         },
         {"music volume 0.5", "effect volume 0.25"}},
        {[&] {
             // The returned id is the one printed in the play line. The first effect gets 1 and
             // the loop gets 2, so stopping a must name id 1. The three numbers after the loop
             // flag do not show up in the log.
             unsigned a = audio.playEffect("st1.mp3", false, 1, 0, 1);
             audio.playEffect("loop.mp3", true, 1, 0, 1);
             audio.stopEffect(a);
         },
         {"effect play st1.mp3 loop=0 id=1", "effect play loop.mp3 loop=1 id=2",
          "effect stop id=1"}},
        {[&] {
             // Text arguments are logged in quotes with the inner quotes escaped, numbers as they
             // are, each after a space. The expected string is escaped once more for C++.
             host.callStatic(app, "showLocalNotification", "(Ljava/lang/String;II)V",
                             {std::string("Come \"back\""), 3600, 1});
         },
         {"host org/example/App.showLocalNotification (Ljava/lang/String;II)V \"Come "
          "\\\"back\\\"\" 3600 1"}},
        {[&] { host.callStatic(app, "cancelLocalNotification", "(I)V", {1}); },
         {"host org/example/App.cancelLocalNotification (I)V 1"}},
        {[&] { host.callStatic(app, "andSendTwitter", "(I)V", {4}); },
         {"host org/example/App.andSendTwitter (I)V 4"}},
        {[&] { EXPECT_TRUE(host.hasStaticMethod(app, "andSendTwitter", "(I)V")); }, {}},
        {[&] {
             // A method is known by its name together with its signature. The name is the same as
             // in the row above, but with a String parameter it counts as missing. Asking for a
             // missing method leaves a line, while asking for a known one leaves none. Calling a
             // missing method logs the same kind of line in place of the call.
             EXPECT_FALSE(host.hasStaticMethod(app, "andSendTwitter", "(Ljava/lang/String;)V"));
         },
         {"host missing org/example/App.andSendTwitter (Ljava/lang/String;)V"}},
        {[&] { host.callStatic(app, "vibrate", "(I)V", {5}); },
         {"host missing org/example/App.vibrate (I)V"}},
        {[&] { banner.registerInlineAd("abc", 2, 2, 3, 0, -10, 20); },
         {"banner register abc 2 2 3 0 -10 20"}},
        {[&] {
             banner.show("abc");
             banner.hide("abc");
         },
         {"banner show abc", "banner hide abc"}},
        {[&] { web.loadStarted("https://x.example/a.html"); },
         {"web load https://x.example/a.html"}},
        {[&] {
             web.navigationDecided("https://x.example/a.html", true);
             web.navigationDecided("https://y.example/", false);
         },
         {"web allow https://x.example/a.html", "web refuse https://y.example/"}},
        {[&] { browser.open("https://y.example/"); }, {"browser open https://y.example/"}},
        {[&] { web.panelTapped("https://x.example/a.html"); },
         {"browser open https://x.example/a.html"}},
        {[&] { pageTakesTaps.panelTapped("https://x.example/a.html"); }, {}},
    };
    for (auto& c : cases) {
        c.call();
        // take() also empties the log, so each row is compared with its own lines only. The label
        // must test for an empty list first, because lines[0] does not exist for calls that log
        // nothing.
        EXPECT_EQ(log.take(), c.lines) << (c.lines.empty() ? "(no line)" : c.lines[0]);
    }
}

TEST(RecordingBackends, TheBrowserNeverSeesAnythingButHttpOrHttpsOrAPlainMailLink) {
    CallLog log;
    RecordingBrowser browser(log);
    // Drops whatever is logged while links are being refused, so that it does not clutter the test
    // output.
    setLogSink([](const std::string&) {});
    // A mail link must hold exactly one address and nothing more: no query, no second address, no
    // space or newline, one @ and something on both sides of it.
    for (const char* url :
         {"file:///etc/passwd", "javascript:alert(1)", "market://x", "", "mailto:",
          "mailto:a@b.example?subject=x", "mailto:a@b.example,c@d.example", "mailto:@b.example",
          "mailto:a@", "mailto:a b@c.example", "mailto:a@b.example\n", "mailto:a@b@c.example"}) {
        browser.open(url);
    }
    EXPECT_TRUE(log.lines().empty());
    // Dots, a plus, an underscore and digits are fine in an address. The scheme is recognised in
    // capitals too, and the link is logged as it was written.
    browser.open("mailto:hello.cat+neko_1@nekoniwa.example");
    browser.open("MAILTO:a@b.example");
    // The sink is global, so it has to be taken away again before other tests run.
    setLogSink({});
    EXPECT_EQ(log.take(),
              (std::vector<std::string>{"browser open mailto:hello.cat+neko_1@nekoniwa.example",
                                        "browser open MAILTO:a@b.example"}));
}

// contains() finds a part of a line. Once take() has handed the lines out, the same search fails,
// so an old line cannot satisfy a later expectation.
TEST(CallLog, ExpectSearchesOnlyTheLinesSinceTheLastPrint) {
    CallLog log;
    log.add("music play a.mp3 loop=1");
    EXPECT_TRUE(log.contains("a.mp3 loop"));
    EXPECT_FALSE(log.contains("b.mp3"));
    EXPECT_EQ(log.take().size(), 1u);
    EXPECT_FALSE(log.contains("a.mp3"));
}

namespace {
// Turns each callback into a short text, so that one comparison checks both the order of the
// events and the zone they name. Availability is noted without a zone, and the last two arguments
// of a reward are not noted.
struct VideoEvents : RewardVideoListener {
    std::vector<std::string> seen;
    void onVideoAvailabilityChange(const VideoInfo&, bool available) override {
        seen.push_back(available ? "available" : "unavailable");
    }
    void onVideoStarted(const VideoInfo& info) override { seen.push_back("started " + info.zone); }
    void onVideoFinished(const VideoInfo& info) override {
        seen.push_back("finished " + info.zone);
    }
    void onVideoReward(const VideoInfo& info, bool success, const std::string&, int) override {
        seen.push_back(std::string(success ? "reward " : "no reward ") + info.zone);
    }
};
}  // namespace

// With true, a video is ready from the start, and initialise() reports that at once. show()
// reports the start, but the video stays open until the script calls finish(), which reports the
// end first and the reward second. Only show() leaves a line in the log.
TEST(RecordingRewardVideo, TheScriptDrivesAvailabilityAndTheEndOfAVideo) {
    CallLog log;
    RecordingRewardVideo video(log, true);
    VideoEvents events;
    // This must leave no trace: the expected events begin with "available", which comes from
    // initialise().
    video.finish();  // no listener yet: nobody to tell
    video.initialise(&events);
    video.show("v4vc", true);
    video.finish();
    video.setAvailable(false);
    EXPECT_EQ(events.seen, (std::vector<std::string>{"available", "started v4vc", "finished v4vc",
                                                     "reward v4vc", "unavailable"}));
    EXPECT_EQ(log.take(), std::vector<std::string>{"video show v4vc"});
}

// The listener hears nothing at all, not even "unavailable"; only setAvailable(false) in the test
// above reports that.
TEST(RecordingRewardVideo, NothingIsReportedAtStartWhenNoVideoIsReady) {
    CallLog log;
    RecordingRewardVideo video(log, false);
    VideoEvents events;
    video.initialise(&events);
    EXPECT_TRUE(events.seen.empty());
}

TEST(RecordingBackends, InstalledTogetherEveryServiceButFilesFontsAndDrawingWritesToTheOneLog) {
    CallLog log;
    MemoryStore disk;
    RecordingBackends backends(disk, log, false);
    Services s;
    backends.install(s);
    // install() leaves these three empty, so whoever uses the recording backends has to supply
    // them before anything reads a file, measures text or draws.
    EXPECT_EQ(s.files, nullptr);
    EXPECT_EQ(s.fonts, nullptr);
    EXPECT_EQ(s.renderer, nullptr);
    // Setting a value writes no line; the flush does. That is why the log starts with "store
    // flush".
    s.store->setInt("k", 1);
    s.store->flush();
    s.audio->playMusic("a.mp3", false);
    s.host->callStatic("org/example/App", "andSendTwitter", "(I)V", {3});
    s.banner->show("slot");
    s.video->show("zone", true);
    s.browser->open("https://x.example/");
    s.web->loadStarted("https://x.example/p");
    EXPECT_EQ(log.take(), (std::vector<std::string>{"store flush", "music play a.mp3 loop=0",
                                                    "host org/example/App.andSendTwitter (I)V 3",
                                                    "banner show slot", "video show zone",
                                                    "browser open https://x.example/",
                                                    "web load https://x.example/p"}));
    // The flush must have reached the store that was passed in, not a copy of it. at() throws if
    // the key is not there.
    EXPECT_EQ(disk.flushed().at("k"), StoredValue(1));
}
