#include "frontend/record_views.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "core/puzzle/daily_puzzle.h"

namespace vullo::frontend {

std::vector<CalendarDay> calendarDays(const PlayRecord& record, std::int64_t today, int weeks) {
    weeks = std::clamp(weeks, 1, calendarWeeksMax);
    today = std::clamp(today, dailyFirstDay, dailyLastDay);
    const std::int64_t first = std::max(dailyFirstDay, today - weekdayOf(today) - 7 * (weeks - 1));
    std::vector<CalendarDay> days;
    for (std::int64_t day = first; day <= today; ++day) days.push_back({day, DayOutcome::missed});
    // A daily solved on a later day: its day is solvedLater, unless it was
    // also solved on its day. The solves the record has folded are no
    // longer told apart; their days solved on the day stay in dailyDays().
    for (const SolveEntry& s : record.solves()) {
        const std::optional<std::int64_t> day = dailyDayOf(s.name);
        if (day && *day >= first && *day <= today && !s.dailyOnItsDay)
            days[static_cast<std::size_t>(*day - first)].outcome = DayOutcome::solvedLater;
    }
    const std::vector<std::int64_t>& onItsDay = record.dailyDays();
    for (auto d = std::lower_bound(onItsDay.begin(), onItsDay.end(), first); d != onItsDay.end() && *d <= today; ++d)
        days[static_cast<std::size_t>(*d - first)].outcome = DayOutcome::solvedOnDay;
    return days;
}

std::vector<SizeLevelTimes> timesBySizeLevel(const PlayRecord& record) {
    std::vector<SizeLevelTimes> times;
    for (const SizeRecord& s : record.sizes()) {
        if (s.solved == 0) continue;
        times.push_back({s.dim, s.level, s.solved, s.bestMs, s.averageMs(), {}});
    }
    // The last times of each from the solves kept one by one (oldest day
    // first), newest last; the folded ones keep no single time.
    const std::vector<SolveEntry>& solves = record.solves();
    for (auto s = solves.rbegin(); s != solves.rend(); ++s) {
        const auto of = std::lower_bound(
            times.begin(), times.end(), std::pair<int, int>(s->name.dim, s->name.level),
            [](const SizeLevelTimes& t, const std::pair<int, int>& key) { return std::pair(t.dim, t.level) < key; });
        if (of == times.end() || of->dim != s->name.dim || of->level != s->name.level) continue;
        if (of->lastMs.size() < lastTimesShown) of->lastMs.push_back(s->ms);
    }
    for (SizeLevelTimes& t : times) std::reverse(t.lastMs.begin(), t.lastMs.end());
    return times;
}

}  // namespace vullo::frontend
