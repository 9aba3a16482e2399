// The record of finished puzzles (core/puzzle/play_record.h) in words, for the
// small statistics view of the window and the page: a title, a line per
// size and level, and the streaks of the puzzle of the day, in the
// language asked.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/puzzle/play_record.h"
#include "frontend/puzzle_texts.h"

namespace vullo::frontend {

struct RecordTexts {
    std::string title;
    // "10 × 10, niveau 2: 3 opgelost, beste 1:01, gemiddeld 1:40, 4 hints",
    // or one line saying none is solved yet.
    std::vector<std::string> lines;
    // "puzzel van de dag: reeks 3 dagen, langste 5 dagen".
    std::string daily;
};

RecordTexts recordTexts(const PlayRecord& record, std::int64_t today, const Language& language = defaultLanguage());

}  // namespace vullo::frontend
