/*
 * Builds the card shown for a solved puzzle, its plain text for sharing, and the countdown to the
 * next daily. resultCard fills the title and lines first, then the week, and last the spoken
 * words, which repeat those parts and so must follow them. shareText only joins what the card
 * already holds and adds the link without a line end.
 */
#include "frontend/result_card.h"

#include <algorithm>

#include "core/puzzle/daily_puzzle.h"
#include "frontend/puzzle_texts.h"

namespace vullo::frontend {
namespace {

std::string count(const Language& l, TextId one, TextId many, int n) {
    return fill(text(l, n == 1 ? one : many), {std::to_string(n)});
}

std::string twoDigits(std::int64_t n) { return (n < 10 ? "0" : "") + std::to_string(n); }

}  // namespace

ResultCard resultCard(const PuzzleSolved& solved, const PlayRecord& record, std::int64_t today, const Language& l) {
    ResultCard card;
    // A daily is dated by its own day even when solved later; another puzzle takes today.
    card.day = dailyDayOf(solved.name).value_or(today);
    const std::string date = dateText(card.day);
    card.title = fill(text(l, TextId::cardTitle), {date});
    card.lines.push_back(
        fill(text(l, TextId::cardSize), {std::to_string(solved.name.dim), std::to_string(solved.name.level)}));
    card.lines.push_back(
        fill(text(l, TextId::cardTime),
             {minutesSecondsText(solved.ms), count(l, TextId::recordHintsOne, TextId::recordHintsMany, solved.hints)}));
    card.lines.push_back(fill(text(l, TextId::cardStreak),
                              {count(l, TextId::recordDaysOne, TextId::recordDaysMany, record.currentStreak(today))}));
    // The week up to the daily's day, whatever day it is played on.
    const std::vector<CalendarDay> days = calendarDays(record, card.day, 2);
    // calendarDays starts on a Monday, so for a Wednesday one week would give 3 days; two give 10,
    // of which the last 7 stay. Near the first daily there may be fewer, hence the min.
    card.week.assign(days.end() - std::min<std::ptrdiff_t>(7, std::ssize(days)), days.end());
    // A daily solved later gets the same green square as one solved on its day.
    for (const CalendarDay& d : card.week)
        card.weekMarks += d.outcome == DayOutcome::missed ? "\u2b1c" : "\U0001f7e9";  // white, green square
    card.words = card.title + ". ";
    for (const std::string& line : card.lines) card.words += line + ". ";
    card.words += fill(text(l, TextId::cardWeekWords),
                       {std::to_string(std::count_if(card.week.begin(), card.week.end(), [](const CalendarDay& d) {
                           // The same test as for the squares, so the number spoken equals the
                           // green ones.
                           return d.outcome != DayOutcome::missed;
                       }))});
    return card;
}

std::string shareText(const ResultCard& card, std::string_view link) {
    std::string out = card.title + "\n";
    for (const std::string& line : card.lines) out += line + "\n";
    out += card.weekMarks + "\n";
    out += link;
    return out;
}

std::int64_t secondsToNextDaily(std::int64_t utcSeconds) {
    constexpr std::int64_t day = 86400;
    // In C++ the remainder keeps the sign of a negative time, so a day is added: -1 becomes 86399,
    // leaving 1 second. Exactly at midnight the result is a full 86400, not 0.
    const std::int64_t into = ((utcSeconds % day) + day) % day;
    return day - into;
}

std::string countdownText(std::int64_t seconds, const Language& l) {
    // The upper bound is a whole day, shown as "24:00:00"; hours are not padded, so 3661 gives
    // "1:01:01".
    seconds = std::clamp<std::int64_t>(seconds, 0, 86400);
    const std::string left =
        std::to_string(seconds / 3600) + ":" + twoDigits(seconds / 60 % 60) + ":" + twoDigits(seconds % 60);
    return fill(text(l, TextId::cardCountdown), {left});
}

}  // namespace vullo::frontend
