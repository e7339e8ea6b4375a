#pragma once
// Local calendar time of the process's time zone (TZ) for 64-bit seconds since the epoch, and
// back. The web build's C library has a 32-bit time_t, which ends in 2038; there JavaScript's
// Date, with the same zone rules, does the conversions, so every host agrees far past 2038 and
// before 1970. Everything that turns seconds into a calendar time or back goes through here.
#include <cstdint>
#include <ctime>
#include <optional>

namespace engine {

// The local calendar time at `seconds`, with every field localtime_r fills (weekday, day of
// the year, daylight-saving flag, offset from UTC); nullopt beyond what the platform
// represents (past the year 275760 on the web).
std::optional<std::tm> toLocalTime(int64_t seconds);

// The seconds since the epoch of the local time in `tm`, which is normalised as mktime does:
// fields out of range carry over (January 32 is February 1, 25:00 the next day's 01:00;
// seconds outside 0..59 count as elapsed time, so over a change of offset 86400 seconds are not
// a calendar day) and every field is filled in. tm_isdst is not read: the offset in force on that
// day at that time applies. A time skipped when the clocks go forward is moved on by the skipped
// hour; one that comes twice when they go back may give either. nullopt beyond what the platform
// represents.
std::optional<int64_t> fromLocalTime(std::tm& tm);

}  // namespace engine
