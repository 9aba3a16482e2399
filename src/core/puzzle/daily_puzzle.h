// The puzzle of the day: one puzzle per UTC date, the same for every player
// and every front-end. Its name is the date ("2026-12-16"); the size and
// level follow the weekday, from a gentle Monday to a hard weekend:
//
//   Monday 7 x 7 level 1, Tuesday 8 x 8 level 2, Wednesday 10 x 10 level 2,
//   Thursday 11 x 11 level 2, Friday 11 x 11 level 3, Saturday and Sunday
//   13 x 13 level 3 (from 2027-01-11 on the expert puzzle, the deepest
//   level 3: puzzle.h).
//
// Behind the date is an ordinary puzzle name whose seed is dailySeedBase
// plus the day's number (days since 1970-01-01), the expert's moved among
// the expert seeds, so the daily is made, kept and undone as any puzzle
// is. A date names one board forever: the days before 2027-01-11 keep the
// first graded generator's ("/2"), the days from then on have generator
// "/4"'s (no day came under "/3").
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/puzzle/puzzle_name.h"

namespace vullo {

// Days since 1970-01-01 (day 0, a Thursday), in the proleptic Gregorian
// calendar; dates run from 1970-01-01 to 9999-12-31.
inline constexpr std::int64_t dailyFirstDay = 0;
inline constexpr std::int64_t dailyLastDay = 2'932'896;  // 9999-12-31
inline constexpr std::uint64_t dailySeedBase = 4'000'000'000'000'000'000u;
inline constexpr std::int64_t dailyDeepestFirstDay = 20'829;  // 2027-01-11, the first day of /4

struct DailyShape {
    std::uint8_t dim;
    std::uint8_t level;  // puzzleLevelExpert: the expert puzzle (level 3 before 2027-01-11)
};
// By weekday, Monday first.
inline constexpr std::array<DailyShape, 7> dailyShapes = {
    {{7, 1}, {8, 2}, {10, 2}, {11, 2}, {11, 3}, {13, 4}, {13, 4}}};

// The day number of a date, none for a date that does not exist or lies
// outside the range.
std::optional<std::int64_t> dayOfDate(int year, int month, int day);
// "2026-12-16" for a day in the range.
std::string dateText(std::int64_t day);
// The day of a text "YYYY-MM-DD" (four, two and two digits), none for any
// other text or a date that does not exist.
std::optional<std::int64_t> readDate(std::string_view text);
// 0 for Monday to 6 for Sunday.
int weekdayOf(std::int64_t day);
// The UTC day of a time in seconds since 1970-01-01 00:00 UTC.
std::int64_t utcDayOf(std::int64_t unixSeconds);
// Today as every front-end takes it from a clock reading (seconds since
// 1970-01-01 00:00 UTC, any value): its UTC day, kept within the
// calendar, so that a clock before 1970-01-01 gives that day and one
// after 9999-12-31 gives that one.
std::int64_t dayOfClock(std::int64_t unixSeconds);
// Whether a clock reading lies within the calendar's days, so that
// dayOfClock() is the day it reads and not the end it is kept to.
bool clockInCalendar(std::int64_t unixSeconds);
// The system's clock in seconds since 1970-01-01 00:00 UTC, read so that
// it holds to 9999-12-31 and beyond (std::chrono::system_clock counts
// nanoseconds in 64 bits with GCC's library, which run out in 2262).
std::int64_t clockSecondsNow();

// The daily puzzle of a day in the range.
PuzzleName dailyPuzzle(std::int64_t day);
// The day whose daily a name is, if it is one.
std::optional<std::int64_t> dailyDayOf(const PuzzleName& name);

}  // namespace vullo
