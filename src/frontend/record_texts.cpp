/*
 * Words a play record as a title, a line for each of its sizes and the daily streaks, taking times
 * from minutesSecondsText and counted nouns from count.
 */
#include "frontend/record_texts.h"

namespace vullo::frontend {
namespace {

// Only exactly 1 takes the singular; 0 takes the plural text.
std::string count(const Language& l, TextId one, TextId many, int n) {
    return fill(text(l, n == 1 ? one : many), {std::to_string(n)});
}

}  // namespace

RecordTexts recordTexts(const PlayRecord& record, std::int64_t today, const Language& l) {
    RecordTexts t;
    t.title = text(l, TextId::recordTitle);
    for (const SizeRecord& s : record.sizes())
        t.lines.push_back(fill(
            text(l, TextId::recordLine),
            {std::to_string(s.dim), std::to_string(s.level), std::to_string(s.solved), minutesSecondsText(s.bestMs),
             minutesSecondsText(s.averageMs()), count(l, TextId::recordHintsOne, TextId::recordHintsMany, s.hints)}));
    // So lines holds at least one entry, and a view needs no empty case.
    if (t.lines.empty()) t.lines.push_back(std::string(text(l, TextId::recordNone)));
    // The current streak depends on today, the longest does not.
    t.daily = fill(text(l, TextId::recordDaily),
                   {count(l, TextId::recordDaysOne, TextId::recordDaysMany, record.currentStreak(today)),
                    count(l, TextId::recordDaysOne, TextId::recordDaysMany, record.longestStreak())});
    return t;
}

}  // namespace vullo::frontend
