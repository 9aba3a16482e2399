/*
 * Builds the statistics view's texts from a play record, with one line for each entry of
 * record.sizes() in that order, and a line for the streaks.
 */
#include "frontend/record_texts.h"

namespace vullo::frontend {
namespace {

// Only 1 takes the singular; 0 is worded as many.
std::string count(const Language& l, const char* one, const char* many, int n) {
    return fill(text(l, n == 1 ? one : many), {std::to_string(n)});
}

}  // namespace

RecordTexts recordTexts(const PlayRecord& record, std::int64_t today, const Language& l) {
    RecordTexts t;
    t.title = text(l, "record.title");
    for (const SizeRecord& s : record.sizes())
        t.lines.push_back(fill(
            text(l, "record.line"),
            {std::to_string(s.dim), std::to_string(s.level), std::to_string(s.solved), minutesSecondsText(s.bestMs),
             minutesSecondsText(s.averageMs()), count(l, "record.hintsOne", "record.hintsMany", s.hints)}));
    // Keeps the list from being empty, so a view has a line to show.
    if (t.lines.empty()) t.lines.push_back(std::string(text(l, "record.none")));
    t.daily = fill(text(l, "record.daily"), {count(l, "record.daysOne", "record.daysMany", record.currentStreak(today)),
                                             count(l, "record.daysOne", "record.daysMany", record.longestStreak())});
    return t;
}

}  // namespace vullo::frontend
