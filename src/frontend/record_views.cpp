#include "frontend/record_views.h"

#include <algorithm>

#include "core/puzzle/daily_puzzle.h"

namespace vullo::frontend {

std::vector<CalendarDay> calendarDays(const PlayRecord& record, std::int64_t today, int weeks) {
    weeks = std::clamp(weeks, 1, calendarWeeksMax);
    today = std::clamp(today, dailyFirstDay, dailyLastDay);
    const std::int64_t first = std::max(dailyFirstDay, today - weekdayOf(today) - 7 * (weeks - 1));
    std::vector<CalendarDay> days;
    const std::vector<std::int64_t>& solved = record.dailyDays();
    for (std::int64_t day = first; day <= today; ++day) {
        // The record keeps the days whose daily was solved, not when: each
        // counts as solved on its day until the record tells the two apart
        // (then a daily solved after its day is solvedLater).
        const bool done = std::binary_search(solved.begin(), solved.end(), day);
        days.push_back({day, done ? DayOutcome::solvedOnDay : DayOutcome::missed});
    }
    return days;
}

std::vector<SizeLevelTimes> timesBySizeLevel(const PlayRecord& record) {
    std::vector<SizeLevelTimes> times;
    for (const SizeRecord& s : record.sizes()) {
        if (s.solved == 0) continue;
        // The record keeps no single solve's time yet: lastMs stays empty
        // until it does.
        times.push_back({s.dim, s.level, s.solved, s.bestMs, s.averageMs(), {}});
    }
    return times;
}

}  // namespace vullo::frontend
