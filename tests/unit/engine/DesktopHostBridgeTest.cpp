#include "engine/backends/local/DesktopHostBridge.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/backends/record/CallLog.h"
#include "engine/backends/record/RecordingBrowser.h"
#include "engine/core/Clock.h"
#include "engine/core/Director.h"
#include "engine/core/Log.h"
#include "engine/services/Files.h"

using engine::DesktopHostBridge;
using engine::Director;
using engine::Files;
using engine::HostArg;
using engine::Language;
namespace fs = std::filesystem;

namespace {

// The class name is in the slash form that JNI uses; the dotted form does not match.
constexpr const char* kHost = "org/example/game/AppActivity";
constexpr int64_t kNow = 1766470500;  // 2025-12-23 06:15:00 UTC

class DesktopHostBridgeTest : public ::testing::Test {
protected:
    static std::string makeFolder() {
        // The call to mkdtemp overwrites the six X characters in place, so the template has to be
        // a writable string ending in them. Each test thereby gets a folder of its own.
        std::string tmpl = (fs::temp_directory_path() / "nekoniwa-host-XXXXXX").string();
        return ::mkdtemp(tmpl.data());
    }
    DesktopHostBridgeTest() {
        // The clock counts in microseconds, while the bridge gives due times in whole seconds.
        clock.setVirtual(kNow * 1000000);
        engine::setLogSink([this](const std::string& l) { logs.push_back(l); });
    }
    ~DesktopHostBridgeTest() override {
        // The sink writes to a member of this fixture, so it is taken away before the members are
        // destroyed.
        engine::setLogSink({});
        fs::remove_all(folder);
    }
    // The argument list has to agree with the signature: a string, then two integers, the delay in
    // seconds before the id.
    void show(const std::string& message, int delay, int id) {
        host.callStatic(kHost, "showLocalNotification", "(Ljava/lang/String;II)V",
                        {message, delay, id});
    }
    void cancel(int id) { host.callStatic(kHost, "cancelLocalNotification", "(I)V", {id}); }
    std::string file() const { return folder + "/notification.txt"; }

    std::string folder = makeFolder();  // before host, which keeps it
    engine::Clock clock;
    engine::CallLog opened;  // what the browser was given
    // Members are built in the order they are declared, so the log exists before the browser that
    // writes to it, and the clock and browser before the host that is given both.
    engine::RecordingBrowser browser{opened};
    std::vector<std::string> logs;
    DesktopHostBridge host{kHost, folder, clock, browser};
};

}  // namespace

TEST_F(DesktopHostBridgeTest, ProvidesExactlyTheThreeMethodsOfTheHostClass) {
    EXPECT_TRUE(host.hasStaticMethod(kHost, "showLocalNotification", "(Ljava/lang/String;II)V"));
    EXPECT_TRUE(host.hasStaticMethod(kHost, "cancelLocalNotification", "(I)V"));
    EXPECT_TRUE(host.hasStaticMethod(kHost, "andSendTwitter", "(I)V"));
    struct Lookup {
        const char *cls, *method, *sig;
    };
    // Class, name and signature must all match exactly. A known method with one parameter too few
    // or of another type is refused just like an unknown one.
    for (const Lookup& l : std::vector<Lookup>{
             {"org/other/Activity", "andSendTwitter", "(I)V"},
             {"org.example.game.AppActivity", "andSendTwitter", "(I)V"},
             {kHost, "andSendTwitter", "(Ljava/lang/String;)V"},
             {kHost, "showLocalNotification", "(Ljava/lang/String;I)V"},
             {kHost, "cancelLocalNotification", "()V"},
             {kHost, "sendTwitter", "(I)V"},
             {kHost, "registerInlineAd", "(Ljava/lang/String;IIIIII)V"},
             {"", "", ""},
         }) {
        EXPECT_FALSE(host.hasStaticMethod(l.cls, l.method, l.sig)) << l.cls << " " << l.method;
    }
}

TEST_F(DesktopHostBridgeTest, ANotificationIsKeptInTheSaveFolderWithItsDueTime) {
    EXPECT_FALSE(host.pendingNotification());
    // The delay is two days and an hour and a half, 178200 s, so the due time is 1766470500 +
    // 178200 = 1766648700.
    show("【ネコ】さみしいにゃん。。一緒に遊ぼぉ？？", 172800 + 90 * 60, 1);
    ASSERT_TRUE(fs::exists(file()));
    auto p = host.pendingNotification();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->id, 1);
    EXPECT_EQ(p->dueSeconds, kNow + 172800 + 90 * 60);
    EXPECT_EQ(p->message, "【ネコ】さみしいにゃん。。一緒に遊ぼぉ？？");
    EXPECT_FALSE(host.dueNotification());

    // A later launch (a new bridge on the same folder) sees it, and sees it due once the time has
    // come.
    engine::Clock later;
    // The clock starts one second before the due time. Advancing it by exactly that second must be
    // enough, so a notification is due at its time and not only after it.
    later.setVirtual((p->dueSeconds - 1) * 1000000);
    // This bridge shares nothing with the first but the folder and the browser, so what it reports
    // must come from the file.
    DesktopHostBridge next(kHost, folder, later, browser);
    EXPECT_EQ(next.pendingNotification()->message, p->message);
    EXPECT_FALSE(next.dueNotification());
    later.advance(1000000);
    ASSERT_TRUE(next.dueNotification());
    EXPECT_EQ(next.dueNotification()->id, 1);
}

TEST_F(DesktopHostBridgeTest, ANewNotificationReplacesThePendingOne) {
    show("first", 100, 1);
    // The file is text, so a line break or backslash in the message must not be mistaken for part
    // of its format.
    show("second\nwith a line break and a \\ backslash", 200, 1);
    auto p = host.pendingNotification();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->message, "second\nwith a line break and a \\ backslash");
    EXPECT_EQ(p->dueSeconds, kNow + 200);
    show("negative delay is due now", -5, 2);
    EXPECT_EQ(host.dueNotification()->id, 2);
    // No temporary file may remain beside the real one after saving.
    EXPECT_FALSE(fs::exists(file() + ".tmp"));
}

TEST_F(DesktopHostBridgeTest, CancelRemovesOnlyTheNotificationWithThatId) {
    cancel(1);  // nothing pending: nothing happens
    EXPECT_FALSE(host.pendingNotification());
    show("reminder", 60, 1);
    // Another id leaves the pending notification alone; the matching one removes it together with
    // its file.
    cancel(2);
    EXPECT_TRUE(host.pendingNotification());
    cancel(1);
    EXPECT_FALSE(host.pendingNotification());
    EXPECT_FALSE(fs::exists(file()));

    // Each launch cancels, then schedules; twice leaves exactly one.
    for (int launch = 0; launch < 2; ++launch) {
        cancel(1);
        show("launch " + std::to_string(launch), 1000, 1);
    }
    EXPECT_EQ(host.pendingNotification()->message, "launch 1");
}

TEST_F(DesktopHostBridgeTest, ACorruptNotificationFileIsIgnored) {
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before the bridge reads it.
    std::ofstream(file()) << "this is not\na notification\n";
    EXPECT_FALSE(host.pendingNotification());
    // A file that can't be read must not stand in the way of saving a new notification.
    show("fresh", 10, 1);
    EXPECT_EQ(host.pendingNotification()->message, "fresh");
}

TEST_F(DesktopHostBridgeTest, SharingOpensTheIntentPageWithTheLevelInItsText) {
    host.callStatic(kHost, "andSendTwitter", "(I)V", {7});
    ASSERT_EQ(opened.lines().size(), 1u);
    const std::string prefix = "browser open https://twitter.com/intent/tweet?text=";
    const std::string& url = opened.lines()[0];
    // Searching backwards from position 0 can only match at the very start, so this tests for the
    // prefix.
    ASSERT_EQ(url.rfind(prefix, 0), 0u) << url;
    std::string encoded = url.substr(prefix.size());
    EXPECT_EQ(encoded, DesktopHostBridge::urlEncode(
                           DesktopHostBridge::shareText(7, DesktopHostBridge::playedLanguage())));
    for (char c : encoded) {
        // The cast matters because isalnum is undefined for negative values, which a plain char
        // may hold for bytes of 0x80 and above.
        EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)) || c == '%' || c == '-' ||
                    c == '_' || c == '.' || c == '~')
            << url;
    }
    EXPECT_NE(DesktopHostBridge::shareText(7, Language::Japanese).find("レベル7"),
              std::string::npos);
    // Each of the three kana is three bytes in UTF-8, which gives nine escapes, and the digit
    // stays as it is.
    EXPECT_NE(encoded.find("%E3%83%AC%E3%83%99%E3%83%AB7"), std::string::npos);  // "レベル7"
}

TEST(DesktopHostBridgeText, ThePostIsInTheGamesEdition) {
    EXPECT_EQ(DesktopHostBridge::playedLanguage(), Language::Japanese);  // no files installed
    std::string english = DesktopHostBridge::shareText(7, Language::English);
    EXPECT_NE(english.find("level 7"), std::string::npos) << english;
    EXPECT_NE(english.find("#nekoniwa"), std::string::npos) << english;
    // As a signed char, a byte of 0x80 or more would be negative and pass this check, hence the
    // unsigned type.
    for (unsigned char c : english) EXPECT_LT(c, 0x80) << english;
    Files files;
    files.setLanguage(Language::English);
    Director::instance().services().files = &files;
    EXPECT_EQ(DesktopHostBridge::playedLanguage(), Language::English);
    // The director only borrows the local object, so the pointer is cleared before the object goes
    // out of scope and before other tests ask for the language.
    Director::instance().services().files = nullptr;
}

TEST(DesktopHostBridgeUrl, EncodesEveryByteButTheUnreservedOnes) {
    EXPECT_EQ(DesktopHostBridge::urlEncode("aZ09-_.~"), "aZ09-_.~");
    // A space becomes %20 and not a plus sign, the percent sign is itself escaped, and the hex
    // digits are upper case.
    EXPECT_EQ(DesktopHostBridge::urlEncode(" &=?#+%/"), "%20%26%3D%3F%23%2B%25%2F");
    EXPECT_EQ(DesktopHostBridge::urlEncode("ネ"), "%E3%83%8D");
    EXPECT_EQ(DesktopHostBridge::urlEncode(""), "");
}

TEST_F(DesktopHostBridgeTest, MissingMethodsAndWrongArgumentsDoNothingButLog) {
    // Four ways to fail: an unknown class, a string where an integer belongs, no argument at all,
    // and an integer where the message belongs. Each must leave exactly one log line and have no
    // other effect.
    host.callStatic("org/other/Activity", "andSendTwitter", "(I)V", {1});
    host.callStatic(kHost, "andSendTwitter", "(I)V", {std::string("1")});
    host.callStatic(kHost, "andSendTwitter", "(I)V", {});
    host.callStatic(kHost, "showLocalNotification", "(Ljava/lang/String;II)V", {1, 2, 3});
    EXPECT_TRUE(opened.lines().empty());
    EXPECT_FALSE(host.pendingNotification());
    EXPECT_EQ(logs.size(), 4u);
    EXPECT_NE(logs[0].find("no static method"), std::string::npos) << logs[0];
}
