#include "engine/core/LocalTime.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <algorithm>
#include <cmath>
#endif

namespace engine {

#ifdef __EMSCRIPTEN__

namespace {

// Fields in the order of the arrays below; setFullYear and setUTCFullYear, unlike the Date
// constructor, take the years 0 to 99 as they stand.
enum Field { kYear, kMonth, kDay, kHour, kMinute, kSecond, kWeekday, kYearDay, kDst, kOffset };

// Fills fields[0..9] with the local time at `seconds`; false when Date cannot represent it.
EM_JS(int, toLocalFieldsJs, (double seconds, int* fields), {
    const d = new Date(seconds * 1000);
    if (isNaN(d.getTime())) return 0;
    const f = fields >> 2;
    const year = d.getFullYear();
    const startOfYear = new Date(2000, 0, 1);
    startOfYear.setFullYear(year, 0, 1);
    const midYear = new Date(2000, 6, 1);
    midYear.setFullYear(year, 6, 1);
    const winter = startOfYear.getTimezoneOffset(), summer = midYear.getTimezoneOffset();
    // The same fields read as UTC: their distance from the instant is the zone's offset.
    const asUtc = new Date(0);
    asUtc.setUTCFullYear(year, d.getMonth(), d.getDate());
    asUtc.setUTCHours(d.getHours(), d.getMinutes(), d.getSeconds(), 0);
    const firstDay = new Date(0);
    firstDay.setUTCFullYear(year, 0, 1);
    HEAP32[f] = year;
    HEAP32[f + 1] = d.getMonth();
    HEAP32[f + 2] = d.getDate();
    HEAP32[f + 3] = d.getHours();
    HEAP32[f + 4] = d.getMinutes();
    HEAP32[f + 5] = d.getSeconds();
    HEAP32[f + 6] = d.getDay();
    HEAP32[f + 7] = Math.floor((asUtc.getTime() - firstDay.getTime()) / 86400000);
    HEAP32[f + 8] = winter != summer && d.getTimezoneOffset() == Math.min(winter, summer) ? 1 : 0;
    HEAP32[f + 9] = Math.round((asUtc.getTime() - d.getTime()) / 1000);
    return 1;
});

// The seconds since the epoch of a local time given as fields[0..5], out-of-range fields
// carried over; NaN when Date cannot represent it.
EM_JS(double, fromLocalFieldsJs, (const int* fields), {
    const f = fields >> 2;
    const d = new Date(2000, 0, 1);
    d.setFullYear(HEAP32[f], HEAP32[f + 1], HEAP32[f + 2]);
    d.setHours(HEAP32[f + 3], HEAP32[f + 4], HEAP32[f + 5], 0);
    return d.getTime() / 1000;
});

}  // namespace

std::optional<std::tm> toLocalTime(int64_t seconds) {
    int fields[10] = {};
    if (!toLocalFieldsJs(double(seconds), fields)) return std::nullopt;
    std::tm tm{};
    tm.tm_year = fields[kYear] - 1900;
    tm.tm_mon = fields[kMonth];
    tm.tm_mday = fields[kDay];
    tm.tm_hour = fields[kHour];
    tm.tm_min = fields[kMinute];
    tm.tm_sec = fields[kSecond];
    tm.tm_wday = fields[kWeekday];
    tm.tm_yday = fields[kYearDay];
    tm.tm_isdst = fields[kDst];
    tm.tm_gmtoff = fields[kOffset];
    return tm;
}

std::optional<int64_t> fromLocalTime(std::tm& tm) {
    // As the C library's mktime: seconds out of 0..59 are added as elapsed time, not carried
    // into the calendar fields.
    const int second = std::clamp(tm.tm_sec, 0, 59);
    const int fields[6] = {tm.tm_year + 1900, tm.tm_mon, tm.tm_mday, tm.tm_hour, tm.tm_min, second};
    double seconds = fromLocalFieldsJs(fields);
    if (std::isnan(seconds)) return std::nullopt;
    seconds += double(tm.tm_sec) - second;
    std::optional<std::tm> normalised = toLocalTime(int64_t(seconds));
    if (!normalised) return std::nullopt;
    tm = *normalised;
    return int64_t(seconds);
}

#else

static_assert(sizeof(std::time_t) >= 8, "the C library's calendar functions end in 2038 here");

std::optional<std::tm> toLocalTime(int64_t seconds) {
    std::time_t t = std::time_t(seconds);
    std::tm tm{};
    if (!localtime_r(&t, &tm)) return std::nullopt;
    return tm;
}

std::optional<int64_t> fromLocalTime(std::tm& tm) {
    tm.tm_isdst = -1;
    // -1 is also the second before 1970 in UTC, so failure is told by the untouched weekday.
    tm.tm_wday = -1;
    std::time_t t = std::mktime(&tm);
    if (tm.tm_wday == -1) return std::nullopt;
    return int64_t(t);
}

#endif

}  // namespace engine
