// The words of named puzzles, their times and the record, in Dutch and
// English.
#include <gtest/gtest.h>

#include "core/puzzle/daily_puzzle.h"
#include "frontend/puzzle_texts.h"
#include "frontend/record_texts.h"
#include "frontend/status_texts.h"

namespace vullo::test {
namespace {

using frontend::Language;
using frontend::Wording;

// Compares whole sentences, so a changed word, space or number format fails. Status messages and
// the play record go in as plain values, and the text functions turn them into Dutch by default or
// English when that language is passed. Times are in milliseconds and days are counted from
// 1970-01-01, which makes day 20803 the date 2026-12-16.
TEST(PuzzleTexts, timesAreMinutesAndSeconds) {
    // Parts of a second are dropped, not rounded: 151,999 ms stays 2:31. Minutes run on past an
    // hour, and a negative time shows as 0:00.
    const std::pair<std::int64_t, const char*> cases[] = {{0, "0:00"},       {999, "0:00"},     {1000, "0:01"},
                                                          {151'000, "2:31"}, {151'999, "2:31"}, {3'600'000, "60:00"},
                                                          {-5, "0:00"}};
    for (const auto& [ms, text] : cases) EXPECT_EQ(frontend::minutesSecondsText(ms), text) << ms;
}

TEST(PuzzleTexts, theFinishSaysTheTimeAndTheWayToTheNextPuzzle) {
    const StatusMessage m{Status::puzzleSolved, 151'000, 0, PuzzleName{10, 2, 5}};
    EXPECT_EQ(frontend::statusText(m), "Gefeliciteerd ! Opgelost in 2:31. Volgende: N.");
    // Touch wording names a button where the default names a key.
    EXPECT_EQ(frontend::statusText(m, {}, Wording::touch), "Gefeliciteerd ! Opgelost in 2:31. Volgende: knop puzzel.");
    EXPECT_EQ(*frontend::puzzleStatusText(m, Wording::keys, *frontend::findLanguage("en")),
              "Congratulations ! Solved in 2:31. Next: N.");
    const StatusMessage daily{Status::puzzleOpened, 0, 0, dailyPuzzle(20803)};
    EXPECT_EQ(frontend::statusText(daily), "puzzel van de dag 2026-12-16");
    EXPECT_EQ(*frontend::puzzleStatusText(daily, Wording::keys, *frontend::findLanguage("en")),
              "puzzle of the day 2026-12-16");
    EXPECT_EQ(frontend::statusText({Status::nameCopied, 0, 0, PuzzleName{10, 2, 48213}}), "gekopieerd: 10-2-48213/4");
    EXPECT_EQ(frontend::statusText({Status::noPuzzleInPlay}), "geen puzzel in het spel");
}

TEST(RecordTexts, aLinePerSizeAndLevelAndTheStreaks) {
    PlayRecord r;
    EXPECT_EQ(frontend::recordTexts(r, 20803).lines, std::vector<std::string>{"nog geen puzzel opgelost"});
    r.add(PuzzleSolved{PuzzleName{10, 2, 5}, 61'000, 1, 20803, false});
    r.add(PuzzleSolved{PuzzleName{10, 2, 6}, 151'000, 3, 20803, false});
    // The two dailies also count under their own size and level: one falls under 8 x 8, the other
    // under 10 x 10.
    r.add(PuzzleSolved{dailyPuzzle(20802), 30'000, 0, 20802, true});
    r.add(PuzzleSolved{dailyPuzzle(20803), 30'000, 0, 20803, true});
    const frontend::RecordTexts nl = frontend::recordTexts(r, 20803);
    EXPECT_EQ(nl.title, "Statistieken");
    ASSERT_EQ(nl.lines.size(), 2u);
    EXPECT_EQ(nl.lines[0], "8 \u00d7 8, niveau 2: 1 opgelost, beste 0:30, gemiddeld 0:30, 0 hints");
    // The average is (61 + 151 + 30) / 3 = 80.67 seconds, cut to 1:20, and the hints are 1 + 3 +
    // 0.
    EXPECT_EQ(nl.lines[1], "10 \u00d7 10, niveau 2: 3 opgelost, beste 0:30, gemiddeld 1:20, 4 hints");
    EXPECT_EQ(nl.daily, "puzzel van de dag: reeks 2 dagen, langste 2 dagen");
    // Asked two days after the last daily, the streak is back to 0 while the longest stays 2.
    const frontend::RecordTexts en = frontend::recordTexts(r, 20805, *frontend::findLanguage("en"));
    EXPECT_EQ(en.lines[1], "10 \u00d7 10, level 2: 3 solved, best 0:30, average 1:20, 4 hints");
    EXPECT_EQ(en.daily, "puzzle of the day: streak 0 days, longest 2 days");
}

}  // namespace
}  // namespace vullo::test
