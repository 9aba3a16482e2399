// The result of a puzzle of the day as a player passes it on, and as the
// window and the page show it when the daily is solved: the date, the size
// and level, the time, the hints and the streak, with a small picture of
// the week's dailies. Nothing on it tells where a tile lies, so it spoils
// the puzzle for nobody. With the countdown to the next day's puzzle.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/puzzle/play_record.h"
#include "frontend/record_views.h"
#include "frontend/text_table.h"

namespace vullo::frontend {

struct ResultCard {
    std::int64_t day = 0;
    // "Vullo, puzzel van de dag 2026-12-16".
    std::string title;
    // "10 × 10, niveau 2", "tijd 3:25, 1 hint", "reeks 4 dagen".
    std::vector<std::string> lines;
    // The seven days up to the daily's, oldest first: the picture, drawn
    // by a front-end as squares, and as text one mark a day.
    std::vector<CalendarDay> week;
    std::string weekMarks;
    // The whole card in one sentence, for a screen reader.
    std::string words;
};

// The card of a finished daily (solved.name is a daily's name); the streak
// as the record, with this solve in it, has it on today.
ResultCard resultCard(const PuzzleSolved& solved, const PlayRecord& record, std::int64_t today,
                      const Language& language = defaultLanguage());

// What share passes on: the title, the lines, the week's marks and the
// puzzle's link, one a line.
std::string shareText(const ResultCard& card, std::string_view link);

// Seconds from a time (seconds since 1970-01-01 UTC) to the next UTC
// midnight, when the next puzzle of the day comes: 1 to 86400.
std::int64_t secondsToNextDaily(std::int64_t utcSeconds);
// "Tot morgen! De volgende puzzel van de dag over 5:03:12."
std::string countdownText(std::int64_t seconds, const Language& language = defaultLanguage());

}  // namespace vullo::frontend
