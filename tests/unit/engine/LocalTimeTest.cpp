// Seconds since the epoch to local calendar time and back, far from 1970 and across a
// daylight-saving change.
#include "engine/core/LocalTime.h"

#include <gtest/gtest.h>

#include "support/ScopedTimeZone.h"

namespace {

// A tm counts years from 1900 and months from 0, so March 2026 is stored as 126 and 2. Values out
// of range, such as hour 44 or day 32, are passed on as they are for fromLocalTime to carry over.
// All other fields start at zero.
std::tm localFields(int year, int month, int day, int hour, int minute, int second) {
    std::tm tm{};
    tm.tm_year = year - 1900;
    tm.tm_mon = month - 1;
    tm.tm_mday = day;
    tm.tm_hour = hour;
    tm.tm_min = minute;
    tm.tm_sec = second;
    return tm;
}

}  // namespace

TEST(LocalTimeTest, RoundTripsFarFromTheEpoch) {
    struct Case {
        int year, month, day, hour, minute, second;
        int64_t seconds;  // in UTC
        int weekday, yearDay;
    };
    // The first row is one second below the smallest 32-bit value. Weekdays count from Sunday as 0
    // and days of the year from 0, so December 31 is 364, or 365 in a leap year.
    const Case cases[] = {
        {1901, 12, 13, 20, 45, 51, -2147483649, 5, 346},  // before the 32-bit range
        {1969, 12, 31, 23, 59, 59, -1, 3, 364},           {1970, 1, 1, 0, 0, 0, 0, 4, 0},
        {2038, 1, 19, 3, 14, 7, 2147483647, 2, 18},  // the last 32-bit second
        {2038, 1, 19, 3, 14, 8, 2147483648, 2, 18},       {2040, 1, 1, 0, 0, 0, 2208988800, 0, 0},
        {2040, 12, 31, 12, 0, 0, 2240568000, 1, 365},  // a leap year
        {9999, 12, 31, 23, 59, 59, 253402300799, 5, 364},
    };
    // With UTC as the local zone the fields and the seconds in the table match directly. The zone
    // has to stay in force for the whole loop.
    ScopedTimeZone utc("UTC");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seconds);
        std::optional<std::tm> local = engine::toLocalTime(c.seconds);
        ASSERT_TRUE(local);
        EXPECT_EQ(local->tm_year + 1900, c.year);
        EXPECT_EQ(local->tm_mon + 1, c.month);
        EXPECT_EQ(local->tm_mday, c.day);
        EXPECT_EQ(local->tm_hour, c.hour);
        EXPECT_EQ(local->tm_min, c.minute);
        EXPECT_EQ(local->tm_sec, c.second);
        EXPECT_EQ(local->tm_wday, c.weekday);
        EXPECT_EQ(local->tm_yday, c.yearDay);

        std::tm fields = localFields(c.year, c.month, c.day, c.hour, c.minute, c.second);
        EXPECT_EQ(engine::fromLocalTime(fields), c.seconds);
        // localFields leaves the weekday at 0, so a right value here was filled in by
        // fromLocalTime, which changes the tm it is given.
        EXPECT_EQ(fields.tm_wday, c.weekday);
    }
}

// Berlin goes to summer time on 2026-03-29 (02:00 -> 03:00) and back on 2026-10-25
// (03:00 -> 02:00); in 2040 on 03-25 and 10-28.
TEST(LocalTimeTest, NormalisesAcrossDaylightSavingChanges) {
    ScopedTimeZone berlin("Europe/Berlin");
    struct Case {
        const char* what;
        std::tm asked;
        int64_t seconds;
        int day, hour, minute;  // after normalisation
        int isDst;
        long offset;
    };
    // The day of the change in March has 23 hours, so 20:00 on the 29th comes 82800 seconds after
    // 20:00 on the 28th. 02:30 does not exist that night: taken with the winter offset it is 01:30
    // UTC, which reads 03:30 in summer time. In October the day has 25 hours, so 86400 seconds
    // after 20:00 it is only 19:00, while 24 calendar hours lead to 20:00, 3600 seconds later.
    const Case cases[] = {
        {"winter", localFields(2026, 3, 28, 20, 0, 0), 1774724400, 28, 20, 0, 0, 3600},
        {"the day after, carried", localFields(2026, 3, 28, 44, 0, 0), 1774807200, 29, 20, 0, 1,
         7200},
        {"in the skipped hour", localFields(2026, 3, 29, 2, 30, 0), 1774747800, 29, 3, 30, 1, 7200},
        // Seconds past 59 are elapsed time, hours and days calendar time.
        {"seconds carried over the change", localFields(2026, 10, 24, 20, 0, 86400), 1792951200, 25,
         19, 0, 0, 3600},
        {"hours carried over the change", localFields(2026, 10, 24, 44, 0, 0), 1792954800, 25, 20,
         0, 0, 3600},
        {"March 32 is April 1", localFields(2026, 3, 32, 20, 0, 0), 1775066400, 1, 20, 0, 1, 7200},
        {"2040, summer", localFields(2040, 3, 27, 20, 0, 0), 2216484000, 27, 20, 0, 1, 7200},
        {"2040, back to winter", localFields(2040, 10, 29, 20, 0, 0), 2235150000, 29, 20, 0, 0,
         3600},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // fromLocalTime writes the normalised date back into its argument, so it works on a copy
        // of the constant case.
        std::tm tm = c.asked;
        tm.tm_isdst = 1;  // not read: the offset in force applies
        EXPECT_EQ(engine::fromLocalTime(tm), c.seconds);
        EXPECT_EQ(tm.tm_mday, c.day);
        EXPECT_EQ(tm.tm_hour, c.hour);
        EXPECT_EQ(tm.tm_min, c.minute);
        EXPECT_EQ(tm.tm_isdst, c.isDst);
        // The offset is in seconds east of UTC: 3600 in winter and 7200 in summer.
        EXPECT_EQ(tm.tm_gmtoff, c.offset);

        // The way back gives the normalised time, not the one asked for: the row with 02:30
        // returns 03:30.
        std::optional<std::tm> back = engine::toLocalTime(c.seconds);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->tm_mday, c.day);
        EXPECT_EQ(back->tm_hour, c.hour);
        EXPECT_EQ(back->tm_isdst, c.isDst);
        EXPECT_EQ(back->tm_gmtoff, c.offset);
    }
}
