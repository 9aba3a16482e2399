// The record of finished puzzles (core/puzzle/play_record.h) as the
// pictures of its view need it, for the window and the page alike: a
// calendar of the last weeks with what became of each day's puzzle, and
// per size and level the times to plot. Built on the record's public API
// only: a day's daily is solved on its day, solved later (on another day
// only) or missed; the times plotted are those of the last solves the
// record keeps one by one.
#pragma once

#include <cstdint>
#include <vector>

#include "core/puzzle/play_record.h"

namespace vullo::frontend {

enum class DayOutcome : std::uint8_t { solvedOnDay, solvedLater, missed };

struct CalendarDay {
    std::int64_t day = 0;  // days since 1970-01-01 (core/puzzle/daily_puzzle.h)
    DayOutcome outcome = DayOutcome::missed;
    friend bool operator==(const CalendarDay&, const CalendarDay&) = default;
};

// The days of the last `weeks` whole weeks up to today, oldest first: they
// begin on a Monday and end on today (the days after it in its week are
// not yet). weeks is taken as at least 1 and at most calendarWeeksMax.
inline constexpr int calendarWeeksMax = 53;
std::vector<CalendarDay> calendarDays(const PlayRecord& record, std::int64_t today, int weeks);

struct SizeLevelTimes {
    int dim = 0;
    int level = 0;
    std::uint32_t solved = 0;
    std::int64_t bestMs = 0;
    std::int64_t averageMs = 0;
    // The times of the last solves, oldest first, at most lastTimesShown.
    std::vector<std::int64_t> lastMs;
};

inline constexpr std::size_t lastTimesShown = 10;
// One entry a size and level solved, by size, then level.
std::vector<SizeLevelTimes> timesBySizeLevel(const PlayRecord& record);

}  // namespace vullo::frontend
