// The puzzle of the day: one name per date that says the date, the size
// and level of its weekday, and the calendar under it.
#include <gtest/gtest.h>

#include <cstdint>
#include <algorithm>

#include <set>
#include <string>

#include "core/puzzle/daily_puzzle.h"
#include "core/puzzle/puzzle.h"
#include "core/puzzle/puzzle_name_read.h"

namespace vullo::test {
namespace {

TEST(DailyPuzzle, aYearOfDatesGivesOnePuzzleADayNamedByItsDate) {
    const std::int64_t first = *dayOfDate(2026, 3, 1);
    std::set<std::uint64_t> seeds;
    const char* weekdays[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    int mondays = 0;
    for (std::int64_t day = first; day < first + 366; ++day) {
        const PuzzleName name = dailyPuzzle(day);
        const std::string text = puzzleNameToShare(name);
        EXPECT_EQ(text, dateText(day));
        EXPECT_EQ(readDate(text), day);
        EXPECT_EQ(readPuzzleName(text).name, name) << text;
        EXPECT_EQ(dailyDayOf(name), day);
        const DailyShape shape = dailyShapes[static_cast<std::size_t>(weekdayOf(day))];
        EXPECT_EQ(name.dim, shape.dim) << text << " " << weekdays[weekdayOf(day)];
        // The expert puzzle is named as the deepest level 3.
        EXPECT_EQ(name.level, std::min<int>(shape.level, puzzleLevelMax)) << text;
        // Each shape is one the graded generator makes as named.
        EXPECT_EQ(puzzleLevelReached(name.dim, name.level), name.level) << text;
        seeds.insert(name.seed);
        mondays += weekdayOf(day) == 0;
    }
    EXPECT_EQ(seeds.size(), 366u);
    EXPECT_EQ(mondays, 53);  // from a Sunday: 52 weeks, then a Sunday and a Monday
}

TEST(DailyPuzzle, theCalendarKnowsItsDatesAndWeekdays) {
    struct Known {
        int y, m, d;
        std::int64_t day;
        int weekday;
    };
    const Known known[] = {{1970, 1, 1, 0, 3},       {2000, 2, 29, 11016, 1}, {2026, 12, 16, 20803, 2},
                           {2024, 12, 31, 20088, 1}, {2025, 1, 1, 20089, 2},  {9999, 12, 31, dailyLastDay, 4}};
    for (const Known& k : known) {
        EXPECT_EQ(dayOfDate(k.y, k.m, k.d), k.day) << k.y << "-" << k.m << "-" << k.d;
        EXPECT_EQ(weekdayOf(k.day), k.weekday) << k.day;
    }
    EXPECT_EQ(dateText(20803), "2026-12-16");
    EXPECT_FALSE(dayOfDate(2100, 2, 29));
    EXPECT_FALSE(dayOfDate(2026, 4, 31));
    EXPECT_EQ(utcDayOf(0), 0);
    EXPECT_EQ(utcDayOf(86399), 0);
    EXPECT_EQ(utcDayOf(86400), 1);
    EXPECT_EQ(utcDayOf(-1), -1);
    // 2026-12-16 23:59:59 UTC, and a second later.
    EXPECT_EQ(utcDayOf(20803LL * 86400 + 86399), 20803);
    EXPECT_EQ(utcDayOf(20804LL * 86400), 20804);
}

// Today as the front-ends take it from a clock reading: the day it reads
// within the calendar, else the end of the calendar it lies beyond.
TEST(DailyPuzzle, aClockReadingGivesItsDayKeptWithinTheCalendar) {
    constexpr std::int64_t day = 86400;
    const std::int64_t afterNanoseconds = *dayOfDate(2262, 4, 12) * day;
    const std::int64_t lastSecond = dailyLastDay * day + day - 1;
    const struct {
        const char* name;
        std::int64_t seconds;
        const char* date;
        bool inCalendar;
    } readings[] = {
        {"the earliest reading", INT64_MIN, "1970-01-01", false},
        {"a second before 1970", -1, "1970-01-01", false},
        {"the first second", 0, "1970-01-01", true},
        {"the day after the nanosecond clock ends", afterNanoseconds, "2262-04-12", true},
        {"the last second of 9999-12-31", lastSecond, "9999-12-31", true},
        {"the second after it", lastSecond + 1, "9999-12-31", false},
        {"the latest reading", INT64_MAX, "9999-12-31", false},
    };
    for (const auto& r : readings) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(dateText(dayOfClock(r.seconds)), r.date);
        EXPECT_EQ(clockInCalendar(r.seconds), r.inCalendar);
    }
}

TEST(DailyPuzzle, anOrdinaryNameIsNoDailyEvenWithADailysSeed) {
    const PuzzleName daily = dailyPuzzle(20803);  // a Wednesday: 10 x 10 level 2
    PuzzleName other = daily;
    other.dim = 11;
    EXPECT_FALSE(dailyDayOf(other));
    EXPECT_EQ(puzzleNameToShare(other), "11-2-" + std::to_string(daily.seed) + "/2");
    EXPECT_FALSE(dailyDayOf({10, 2, 48213}));
    EXPECT_FALSE(dailyDayOf({daily.dim, daily.level, daily.seed, puzzleGeneratorFirst}));
}

}  // namespace
}  // namespace vullo::test
