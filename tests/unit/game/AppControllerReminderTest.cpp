// The return reminder scheduled at each launch: when it comes, what it says, and that there is
// only ever one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>

#include "game/app/AppController.h"
#include "game/app/DeploymentSettings.h"
#include "support/ScopedTimeZone.h"
#include "support/ShellFixture.h"

using engine::Director;

// Sets the clock, schedules the reminder and reads what reached the fake host. The delay runs to
// the next 20:00 that is still ahead, plus two days, and each table checks it twice: as a number
// of seconds, and as the local date and hour it leads to. Pending reminders live in the fixture's
// host, so they outlast a controller and have to be cleared between table rows. The remaining
// tests cover the order of cancel and schedule, the choice of message, a second launch and a host
// that lacks one of the methods.
class AppControllerReminderTest : public ShellFixture {
protected:
    // Checks size and id before the lookup, because operator[] would add an empty entry for a
    // missing id. The reference points into host.pending and ends when that map is cleared.
    const FakeHostBridge::Notification& onlyPending() {
        EXPECT_EQ(host.pending.size(), 1u);
        EXPECT_EQ(host.pending.count(1), 1u);
        return host.pending[1];
    }
};

TEST_F(AppControllerReminderTest, DelayLeadsTo20HoursTwoDaysAfterTheNextEvening) {
    struct Case {
        int hour, minute, second;
        int delay;
        int daysLater;  // calendar days from the launch to the reminder
    };
    // At 18:30 the evening is 5400 s away, and two days add 172800, which gives 178200. At exactly
    // 20:00 today's evening no longer counts: a whole day to tomorrow's plus two more is 259200.
    const Case cases[] = {
        {18, 30, 0, 178200, 2},  {19, 59, 0, 172860, 2}, {20, 0, 0, 259200, 3},
        {23, 10, 0, 247800, 3},  {20, 59, 0, 255660, 3}, {0, 0, 0, 244800, 2},
        {18, 30, 45, 178200, 2},  // seconds are ignored
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hour << ":" << c.minute << ":" << c.second);
        int launch = setClock(2026, 1, 15, c.hour, c.minute, c.second);
        host.pending.clear();
        AppController app;
        app.setLPT();
        int delay = onlyPending().delay;
        EXPECT_EQ(delay, c.delay);

        // The delay is reckoned from the whole minute, so the launch seconds are taken off first.
        // For 18:30:45 that leaves 18:30:00 + 178200 s, exactly 20:00 two days later.
        std::time_t at = launch - c.second + delay;
        std::tm local{};
        localtime_r(&at, &local);
        EXPECT_EQ(local.tm_hour, 20);
        EXPECT_EQ(local.tm_min, 0);
        EXPECT_EQ(local.tm_mday, 15 + c.daysLater);
    }
}

// Berlin goes to summer time on 2026-03-29 (02:00 -> 03:00) and back on 2026-10-25
// (03:00 -> 02:00): the days that span a change are an hour shorter or longer.
TEST_F(AppControllerReminderTest, OnDaylightSavingDaysTheReminderStillComesAt20Hours) {
    ScopedTimeZone berlin("Europe/Berlin");
    setClock(2026, 1, 15, 12, 0);
    // Winter time in Berlin is 3600 s ahead of UTC. Without the zone data the offset would differ
    // and the rows below would fail for a misleading reason, so the test stops here.
    ASSERT_EQ(Director::instance().clock().localTime().tm_gmtoff, 3600)
        << "the time zone data for Europe/Berlin is missing (Debian package tzdata)";
    struct Case {
        int month, day, hour, minute;
        int delay;
        int reminderDay;  // of the same month
    };
    // Each delay is the ordinary one, corrected by an hour if the change falls between launch and
    // reminder. At 01:59 on 29 March the clock shows 18 h 1 min to 20:00, so 64860 + 172800 =
    // 237660, less the skipped hour. From 03:00 the change is past and nothing is taken off.
    const Case cases[] = {
        {3, 28, 18, 30, 178200 - 3600, 30},  // the spring night falls in the wait
        {3, 27, 20, 0, 259200 - 3600, 30},
        {3, 26, 18, 30, 178200, 28},  // the change comes after the reminder
        {3, 29, 1, 59, 237660 - 3600, 31},
        {3, 29, 3, 0, 234000, 31},            // just after the change
        {10, 24, 18, 30, 178200 + 3600, 26},  // the autumn night falls in the wait
        {10, 23, 23, 10, 247800 + 3600, 26},
        {10, 26, 19, 59, 172860, 28},  // ordinary days after the change
        {10, 26, 20, 0, 259200, 29},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.month << "-" << c.day << " " << c.hour << ":" << c.minute);
        int launch = setClock(2026, c.month, c.day, c.hour, c.minute);
        host.pending.clear();
        AppController app;
        app.setLPT();
        int delay = onlyPending().delay;
        EXPECT_EQ(delay, c.delay);

        std::time_t at = launch + delay;
        std::tm local{};
        localtime_r(&at, &local);
        // The local hour is the real rule here: a fixed number of seconds would come at 19 or 21
        // o'clock across a change.
        EXPECT_EQ(local.tm_hour, 20);
        EXPECT_EQ(local.tm_min, 0);
        EXPECT_EQ(local.tm_mon + 1, c.month);
        EXPECT_EQ(local.tm_mday, c.reminderDay);
    }
}

TEST_F(AppControllerReminderTest, CancelsTheOldReminderBeforeSchedulingTheNew) {
    AppController app;
    app.setLPT();
    ASSERT_EQ(host.calls.size(), 2u);
    // The order counts as well as the number of calls: a cancel sent last would withdraw the new
    // reminder instead of the old one.
    EXPECT_EQ(host.calls[0].method, "cancelLocalNotification");
    EXPECT_EQ(host.calls[1].method, "showLocalNotification");
}

TEST_F(AppControllerReminderTest, EverySixMessagesCanBeChosenInEitherEdition) {
    for (engine::Language language : {engine::Language::Japanese, engine::Language::English}) {
        files.setLanguage(language);
        std::set<std::string> seen;
        AppController app;
        for (long seed = 0; seed < 200; ++seed) {
            // Fixed seeds make the random choice repeatable, so the 200 draws give the same
            // messages on each run and the test can't fail by chance.
            srand48(seed);
            app.setLPT();
            seen.insert(onlyPending().message);
        }
        EXPECT_EQ(seen.size(), 6u);
        EXPECT_EQ(seen.count(""), 0u);
        // The English edition's are all in ASCII, the Japanese edition's all hold kana.
        for (const std::string& message : seen) {
            bool ascii = true;
            // The byte has to be unsigned: where char is signed, the bytes of kana would be
            // negative and pass as less than 0x80.
            for (unsigned char c : message) ascii = ascii && c < 0x80;
            EXPECT_EQ(ascii, language == engine::Language::English) << message;
        }
    }
}

TEST_F(AppControllerReminderTest, TwoLaunchesLeaveOnePendingReminderFromTheSecond) {
    setClock(2026, 1, 15, 18, 30);
    {
        AppController first;
        first.didFinishLaunching();
    }
    // The reset leaves host.pending as it is, so the first launch's reminder is still there when
    // the second launch schedules its own.
    Director::instance().reset();
    setClock(2026, 1, 15, 19, 59);
    AppController second;
    second.didFinishLaunching();
    // This is the delay for 19:59; the first launch's would be 178200.
    EXPECT_EQ(onlyPending().delay, 172860);
}

TEST_F(AppControllerReminderTest, AHostWithoutTheNotificationMethodsIsSkipped) {
    // Name and JNI signature form one key in the fake's table: the first method takes a string and
    // two ints, the second an int, and both return nothing.
    const char* methods[] = {"showLocalNotification(Ljava/lang/String;II)V",
                             "cancelLocalNotification(I)V"};
    for (const char* missing : methods) {
        SCOPED_TRACE(missing);
        FakeHostBridge partial;
        partial.methods.erase(missing);
        Director::instance().services().host = &partial;
        AppController app;
        EXPECT_TRUE(app.didFinishLaunching());
        // The launch goes on and still calls the method that is left, so lacking one does not
        // switch off the other.
        ASSERT_EQ(partial.calls.size(), 1u);
        EXPECT_NE(partial.calls[0].method + partial.calls[0].signature, missing);
        Director::instance().reset();
    }
}
