// The record of finished puzzles: the solves it keeps, the figures and
// streaks that follow from them, two records merged, the cap, and its
// text, read back whole or refused whole (a version 1 text included).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/puzzle/daily_puzzle.h"
#include "core/puzzle/play_record.h"

namespace vullo::test {
namespace {

const std::int64_t D = *dayOfDate(2026, 12, 1);  // a Tuesday

PuzzleSolved solved(int dim, int level, std::int64_t ms, int hints = 0, std::uint64_t seed = 5, std::int64_t day = D) {
    return PuzzleSolved{PuzzleName{static_cast<std::uint8_t>(dim), static_cast<std::uint8_t>(level), seed}, ms, hints,
                        day, false};
}

// The daily of `day`, solved on `on` (its own day unless said).
PuzzleSolved dailySolved(std::int64_t day, std::optional<std::int64_t> on = {}, std::int64_t ms = 60'000) {
    return stampedOn(PuzzleSolved{dailyPuzzle(day), ms, 0, {}, false}, on.value_or(day));
}

PlayRecord recordOf(const std::vector<PuzzleSolved>& solves) {
    PlayRecord r;
    for (const PuzzleSolved& s : solves) r.add(s);
    return r;
}

PlayRecord merged(PlayRecord a, const PlayRecord& b) {
    a.merge(b);
    return a;
}

TEST(PlayRecord, countsBestAndAverageTimeAndHintsPerSizeAndLevel) {
    const PlayRecord r = recordOf({solved(10, 2, 151'000, 2, 1), solved(10, 2, 61'000, 0, 2),
                                   solved(10, 2, 90'500, 1, 3), solved(7, 1, 20'000), solved(10, 1, 30'000, 4)});
    ASSERT_EQ(r.sizes().size(), 3u);
    // By size, then level.
    EXPECT_EQ(r.sizes()[0], (SizeRecord{7, 1, 1, 20'000, 20'000, 0}));
    EXPECT_EQ(r.sizes()[1], (SizeRecord{10, 1, 1, 30'000, 30'000, 4}));
    EXPECT_EQ(r.sizes()[2], (SizeRecord{10, 2, 3, 61'000, 302'500, 3}));
    EXPECT_EQ(r.of(10, 2)->averageMs(), 100'833);
    EXPECT_EQ(r.of(13, 3), nullptr);
    EXPECT_EQ(r.solves().size(), 5u);
}

// A solve is its name and its day: the same puzzle solved again that day is
// one solve with the better time; on another day it is another solve. A
// solve without a day, or one outside the calendar, is none.
// A puzzle is solved once: its first solve stands, whatever a later go at
// the same name (that day or another) took.
TEST(PlayRecord, aPuzzlesFirstSolveStands) {
    PlayRecord r = recordOf({solved(10, 2, 90'000, 3), solved(10, 2, 60'000, 1), solved(10, 2, 70'000, 0)});
    EXPECT_EQ(*r.of(10, 2), (SizeRecord{10, 2, 1, 90'000, 90'000, 3}));
    r.add(solved(10, 2, 1'000, 0, 5, D + 1));
    EXPECT_EQ(*r.of(10, 2), (SizeRecord{10, 2, 1, 90'000, 90'000, 3}));
    r.add(solved(10, 2, 80'000, 0, 6, D + 1));
    EXPECT_EQ(*r.of(10, 2), (SizeRecord{10, 2, 2, 80'000, 170'000, 3}));
    PuzzleSolved undated = solved(7, 1, 1000);
    undated.day.reset();
    r.add(undated);
    r.add(solved(7, 1, 1000, 0, 5, dailyLastDay + 1));
    EXPECT_EQ(r.of(7, 1), nullptr);
}

// The game may leave the day to the front-end, which stamps it with today.
TEST(PlayRecord, aSolveWithoutADayIsStampedWithToday) {
    const PuzzleSolved daily{dailyPuzzle(D), 1000, 0, {}, false};
    EXPECT_EQ(stampedOn(daily, D), (PuzzleSolved{dailyPuzzle(D), 1000, 0, D, true}));
    EXPECT_EQ(stampedOn(daily, D + 1), (PuzzleSolved{dailyPuzzle(D), 1000, 0, D + 1, false}));
    const PuzzleSolved plain = solved(10, 2, 1000);
    EXPECT_EQ(stampedOn(plain, D + 9), plain) << "a solve with a day keeps it";
    // What the game says of a daily started on its day and solved after midnight stands.
    const PuzzleSolved late{dailyPuzzle(D), 1000, 0, D + 1, true};
    EXPECT_EQ(stampedOn(late, D + 1), late);
}

// Solve histories and the figures and streaks each must give.
struct History {
    const char* name;
    std::function<PlayRecord()> make;
    std::uint32_t solved;                  // all sizes together
    std::vector<std::int64_t> streakDays;  // offsets from D
    int longest;
    std::int64_t today;  // offset from D
    int current;
};

// Two tabs that start from one record and each add solves, merged.
PlayRecord twoWriters(const std::vector<PuzzleSolved>& start, const std::vector<PuzzleSolved>& one,
                      const std::vector<PuzzleSolved>& other) {
    PlayRecord a = recordOf(start), b = a;
    for (const PuzzleSolved& s : one) a.add(s);
    for (const PuzzleSolved& s : other) b.add(s);
    return merged(a, b);
}

const std::string versionOne =
    "vullo-record 1\npuzzles 7 1 400 1000 800000 30\npuzzles 13 3 12 90000 2000000 0\ndaily-longest 5\n"
    "daily 2026-11-29 2026-11-30\nend\n";

class PlayRecordHistory : public ::testing::TestWithParam<History> {};

TEST_P(PlayRecordHistory, givesItsFiguresAndStreaks) {
    const History& h = GetParam();
    const PlayRecord r = h.make();
    std::uint32_t solved = 0;
    for (const SizeRecord& s : r.sizes()) solved += s.solved;
    EXPECT_EQ(solved, h.solved);
    std::vector<std::int64_t> days;
    for (const std::int64_t d : r.dailyDays()) days.push_back(d - D);
    EXPECT_EQ(days, h.streakDays);
    EXPECT_EQ(r.longestStreak(), h.longest);
    EXPECT_EQ(r.currentStreak(D + h.today), h.current);
    // Its text gives it back whole.
    const ReadPlayRecord back = readPlayRecord(r.text());
    ASSERT_TRUE(back.record) << back.reason << "\n" << r.text();
    EXPECT_EQ(*back.record, r);
}

INSTANTIATE_TEST_SUITE_P(
    Solves, PlayRecordHistory,
    ::testing::Values(
        History{"dailiesOnTheirDays",
                [] {
                    return recordOf({dailySolved(D), dailySolved(D + 1), dailySolved(D + 2)});
                },
                3,
                {0, 1, 2},
                3,
                2,
                3},
        History{"yesterdaysStreakStandsUntilTodayIsSolved",
                [] {
                    return recordOf({dailySolved(D), dailySolved(D + 1)});
                },
                2,
                {0, 1},
                2,
                2,
                2},
        History{"aDayMissedEndsTheStreak",
                [] {
                    return recordOf({dailySolved(D), dailySolved(D + 1), dailySolved(D + 3)});
                },
                3,
                {0, 1, 3},
                2,
                4,
                1},
        // Today's daily, then yesterday's opened by its date: no backfill.
        History{"aLateDailyExtendsNoStreak",
                [] {
                    return recordOf({dailySolved(D + 1), dailySolved(D, D + 1)});
                },
                2,
                {1},
                1,
                1,
                1},
        History{"aLateDailyFillsNoGap",
                [] {
                    return recordOf({dailySolved(D), dailySolved(D + 2), dailySolved(D + 1, D + 2)});
                },
                3,
                {0, 2},
                1,
                2,
                1},
        History{"theSameDailyTwiceOnItsDayIsOneSolve",
                [] {
                    return recordOf({dailySolved(D, D, 90'000), dailySolved(D, D, 50'000)});
                },
                1,
                {0},
                1,
                0,
                1},
        History{"aPuzzleThatIsNoDailyMakesNoDay", [] { return recordOf({solved(10, 2, 1000)}); }, 1, {}, 0, 0, 0},
        // Three puzzles in two tabs that read the record once: all three.
        History{"twoTabsMerged",
                [] {
                    return twoWriters({solved(10, 2, 1000, 0, 1)}, {solved(10, 2, 1000, 0, 2)},
                                      {solved(10, 2, 1000, 0, 3)});
                },
                3,
                {},
                0,
                0,
                0},
        // Three dailies on three days, each in the tab that last read the record.
        History{"dailiesInTwoTabsMakeOneStreak",
                [] { return twoWriters({dailySolved(D)}, {dailySolved(D + 2)}, {dailySolved(D + 1)}); },
                3,
                {0, 1, 2},
                3,
                2,
                3},
        History{"bothTabsSolvingTheSamePuzzleCountItOnce",
                [] { return twoWriters({}, {solved(8, 2, 3000)}, {solved(8, 2, 2000)}); },
                1,
                {},
                0,
                0,
                0},
        // Its totals and days are kept apart, and a streak goes on from them.
        History{
            "aVersionOneRecordReadWhole", [] { return *readPlayRecord(versionOne).record; }, 412, {-2, -1}, 5, -1, 2},
        History{"aVersionOneRecordGoesOn",
                [] {
                    PlayRecord r = *readPlayRecord(versionOne).record;
                    r.add(dailySolved(D));
                    return r;
                },
                413,
                {-2, -1, 0},
                5,
                0,
                3},
        History{"twoCopiesOfAVersionOneRecordMerged",
                [] {
                    const PlayRecord kept = *readPlayRecord(versionOne).record;
                    PlayRecord a = kept, b = kept;
                    a.add(dailySolved(D));
                    b.add(solved(10, 2, 1000));
                    return merged(a, b);
                },
                414,
                {-2, -1, 0},
                5,
                0,
                3},
        // Past the cap, the oldest days are folded: the figures stay whole.
        History{"pastTheCapEverySolveStillCounts",
                [] {
                    PlayRecord r;
                    for (std::int64_t i = 0; i < 10; ++i) r.add(dailySolved(D + i));
                    for (std::uint64_t i = 0; i < PlayRecord::solvesKept; ++i)
                        r.add(solved(4, 1, 100, 0, i, D + 10 + static_cast<std::int64_t>(i / 100)));
                    r.add(dailySolved(D + 60));
                    return r;
                },
                static_cast<std::uint32_t>(PlayRecord::solvesKept + 11),
                {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 60},
                10,
                60,
                1}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(PlayRecord, pastTheCapTheOldestDaysAreFoldedWhole) {
    PlayRecord r;
    for (std::uint64_t i = 0; i < PlayRecord::solvesKept + 150; ++i)
        r.add(solved(4, 1, 100, 1, i, D + static_cast<std::int64_t>(i / 100)));
    // Two whole days of a hundred solves each went.
    EXPECT_EQ(r.solves().size(), PlayRecord::solvesKept - 50);
    EXPECT_EQ(r.foldedThrough(), D + 1);
    EXPECT_EQ(r.solves().front().day, D + 2);
    EXPECT_EQ(*r.of(4, 1),
              (SizeRecord{4, 1, PlayRecord::solvesKept + 150, 100, 100 * std::int64_t{PlayRecord::solvesKept + 150},
                          PlayRecord::solvesKept + 150}));
    // A solve of a folded day counts in the folded figures.
    r.add(solved(4, 1, 50, 0, 999'999, D));
    EXPECT_EQ(r.of(4, 1)->solved, PlayRecord::solvesKept + 151);
    EXPECT_EQ(r.of(4, 1)->bestMs, 50);
}

TEST(PlayRecord, theDaysOfDailiesAreBoundedAndTheLongestStreakOutlivesThem) {
    PlayRecord r;
    const std::int64_t d = *dayOfDate(2000, 1, 1);
    for (std::int64_t i = 0; i < 10; ++i) r.add(dailySolved(d + i, {}, PlayRecord::totalMsCap));
    // Every other day after a gap, with other solves between to fold them.
    const std::int64_t later = d + 20;
    for (std::int64_t i = 0; i < static_cast<std::int64_t>(PlayRecord::dailyDaysKept); ++i)
        r.add(dailySolved(later + 2 * i, {}, PlayRecord::totalMsCap));
    EXPECT_LE(r.dailyDays().size(), PlayRecord::dailyDaysKept + PlayRecord::solvesKept);
    EXPECT_EQ(r.longestStreak(), 10);
    EXPECT_EQ(r.currentStreak(r.dailyDays().back()), 1);
    for (const SizeRecord& s : r.sizes()) EXPECT_LE(s.totalMs, PlayRecord::totalMsCap);
    const ReadPlayRecord back = readPlayRecord(r.text());
    ASSERT_TRUE(back.record) << back.reason;
    EXPECT_EQ(*back.record, r);
}

// A merge is the union of the solves: in either order, with itself, or with
// a record it grew from, it gives the same figures.
TEST(PlayRecord, aMergeIsTheUnionInEitherOrder) {
    const PlayRecord base = recordOf({solved(10, 2, 5000, 0, 1), dailySolved(D)});
    PlayRecord grown = base;
    grown.add(solved(7, 1, 4000));
    grown.add(dailySolved(D + 1));
    PlayRecord other = base;
    other.add(solved(13, 3, 9000));
    EXPECT_EQ(merged(base, base), base);
    EXPECT_EQ(merged(grown, base), grown);
    EXPECT_EQ(merged(base, grown), grown);
    EXPECT_EQ(merged(grown, other), merged(other, grown));
    EXPECT_EQ(merged(merged(grown, other), other), merged(grown, other));
    EXPECT_EQ(merged(grown, other).solves().size(), 5u);
    EXPECT_EQ(merged(PlayRecord{}, grown), grown);
}

// One writer has folded its oldest days, the other one has not: the days
// up to the fold count once, from the folded side; the later ones are the
// union.
TEST(PlayRecord, aMergeWithAFoldedRecordCountsEachSolveOnce) {
    PlayRecord kept;
    for (std::uint64_t i = 0; i < PlayRecord::solvesKept; ++i)
        kept.add(solved(4, 1, 100, 0, i, D + static_cast<std::int64_t>(i / 100)));
    kept.add(dailySolved(D + 10));
    PlayRecord folded = kept;
    for (std::uint64_t i = 0; i < 150; ++i) folded.add(solved(5, 1, 100, 0, i, D + 60));
    ASSERT_GT(folded.foldedThrough(), kept.foldedThrough());
    PlayRecord unfolded = kept;
    unfolded.add(solved(13, 3, 9000, 0, 1, D + 60));
    for (const PlayRecord& r : {merged(folded, unfolded), merged(unfolded, folded)}) {
        EXPECT_EQ(r.of(4, 1)->solved, PlayRecord::solvesKept);
        EXPECT_EQ(r.of(5, 1)->solved, 150u);
        EXPECT_EQ(r.of(13, 3)->solved, 1u);
        EXPECT_EQ(r.dailyDays(), std::vector<std::int64_t>{D + 10});
    }
}

TEST(PlayRecord, itsTextReadsBackAsTheSameRecord) {
    PlayRecord r;
    EXPECT_EQ(r.text(), "vullo-record 2\nfolded-through -\ndaily-longest 0\ndaily\nend\n");
    r.add(solved(8, 2, 61'000, 4));
    r.add(dailySolved(*dayOfDate(2026, 12, 14)));
    r.add(dailySolved(*dayOfDate(2026, 12, 15), *dayOfDate(2026, 12, 16)));
    const std::string text = r.text();
    EXPECT_NE(text.find("solve 2026-12-01 8-2-5/4 61000 4 -\n"), std::string::npos) << text;
    EXPECT_NE(
        text.find("solve 2026-12-14 " + puzzleNameText(dailyPuzzle(*dayOfDate(2026, 12, 14))) + " 60000 0 daily\n"),
        std::string::npos)
        << text;
    EXPECT_NE(text.find("solve 2026-12-16 " + puzzleNameText(dailyPuzzle(*dayOfDate(2026, 12, 15))) + " 60000 0 -\n"),
              std::string::npos)
        << text;
    const ReadPlayRecord back = readPlayRecord(text);
    ASSERT_TRUE(back.record) << back.reason;
    EXPECT_EQ(*back.record, r);
    // As editors write it: CRLF ends and a byte-order mark.
    std::string crlf = "\xEF\xBB\xBF";
    for (const char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    EXPECT_TRUE(readPlayRecord(crlf).record);
}

TEST(PlayRecord, damagedTextsAreRefusedWhole) {
    const std::string good =
        "vullo-record 2\nfolded-through 2026-11-30\npuzzles 7 1 2 1000 3000 0\ndaily-longest 2\n"
        "daily 2026-11-29 2026-11-30\nsolve 2026-12-01 10-2-5/2 61000 4 -\n"
        "solve 2026-12-02 10-2-5/2 61000 4 -\nend\n";
    ASSERT_TRUE(readPlayRecord(good).record) << readPlayRecord(good).reason;
    const char* damaged[] = {
        "",
        "vullo-record 3\nfolded-through -\ndaily-longest 0\ndaily\nend\n",
        "vullo-game 1\ndaily-longest 0\ndaily\nend\n",
        "vullo-record 1\ndaily-longest 0\ndaily\n",                             // cut before its end
        "vullo-record 1\ndaily-longest 0\nend\n",                               // no daily line
        "vullo-record 1\ndaily\nend\n",                                         // no longest
        "vullo-record 1\npuzzles 9 1 1 5 5 0\ndaily-longest 0\ndaily\nend\n",   // no such size
        "vullo-record 1\npuzzles 10 4 1 5 5 0\ndaily-longest 0\ndaily\nend\n",  // no such level
        "vullo-record 1\npuzzles 10 2 0 5 5 0\ndaily-longest 0\ndaily\nend\n",  // none solved
        "vullo-record 1\npuzzles 10 2 1 6 5 0\ndaily-longest 0\ndaily\nend\n",  // best over total
        "vullo-record 1\npuzzles 10 2 1 5 5\ndaily-longest 0\ndaily\nend\n",    // a field short
        "vullo-record 1\npuzzles 10 2 1 5 5 -1\ndaily-longest 0\ndaily\nend\n",
        "vullo-record 1\npuzzles 10 2 1 5 05 0\ndaily-longest 0\ndaily\nend\n",
        "vullo-record 1\npuzzles 10 2 1 5 5 0\npuzzles 7 1 1 5 5 0\ndaily-longest 0\ndaily\nend\n",  // out of order
        "vullo-record 1\npuzzles 10 2 1 5 5 0\npuzzles 10 2 1 5 5 0\ndaily-longest 0\ndaily\nend\n",
        "vullo-record 1\ndaily-longest 1\ndaily 2026-12-15 2026-12-14\nend\n",  // days out of order
        "vullo-record 1\ndaily-longest 1\ndaily 2026-02-30\nend\n",
        "vullo-record 1\ndaily-longest 1\ndaily 2026-12-15 2026-12-16\nend\n",  // longest too short
        "vullo-record 1\ndaily-longest 0\ndaily-longest 0\ndaily\nend\n",
        "vullo-record 1\ndaily-longest 0\ndaily\ndaily\nend\n",
        "vullo-record 1\ndaily-longest 0\ndaily\nwins 3\nend\n",
        "vullo-record 1\ndaily-longest 0\ndaily\n\nend\n",
        "vullo-record 1\ndaily-longest 0\ndaily\nend\nmore\n",
        "vullo-record 1\ndaily-longest  0\ndaily\nend\n",
        // Solves belong to version 2, after its fold.
        "vullo-record 1\ndaily-longest 0\ndaily\nsolve 2026-12-01 10-2-5/2 1 0 -\nend\n",
        "vullo-record 2\ndaily-longest 0\ndaily\nend\n",  // no fold
        "vullo-record 2\nfolded-through -\nfolded-through -\ndaily-longest 0\ndaily\nend\n",
        "vullo-record 2\nfolded-through 2026-13-01\ndaily-longest 0\ndaily\nend\n",
        "vullo-record 2\nfolded-through -\ndaily-longest 0\ndaily\nsolve 2026-12-01 10-2-5/2 1 0\nend\n",
        "vullo-record 2\nfolded-through -\ndaily-longest 0\ndaily\nsolve 2026-12-32 10-2-5/2 1 0 -\nend\n",
        "vullo-record 2\nfolded-through -\ndaily-longest 0\ndaily\nsolve 2026-12-01 9-2-5/2 1 0 -\nend\n",
        "vullo-record 2\nfolded-through -\ndaily-longest 0\ndaily\nsolve 2026-12-01 10-2-05/2 1 0 -\nend\n",
        "vullo-record 2\nfolded-through -\ndaily-longest 0\ndaily\nsolve 2026-12-01 2026-12-01 1 0 -\nend\n",
        "vullo-record 2\nfolded-through -\ndaily-longest 0\ndaily\nsolve 2026-12-01 10-2-5/2 -1 0 -\nend\n",
        "vullo-record 2\nfolded-through -\ndaily-longest 0\ndaily\nsolve 2026-12-01 10-2-5/2 1 0 yes\nend\n",
        // The day's puzzle on its day, of a name that is no daily.
        "vullo-record 2\nfolded-through -\ndaily-longest 0\ndaily\nsolve 2026-12-01 10-2-5/2 1 0 daily\nend\n",
        // A solve of a folded day; two solves out of order; one twice.
        "vullo-record 2\nfolded-through 2026-12-01\ndaily-longest 0\ndaily\nsolve 2026-12-01 10-2-5/2 1 0 -\nend\n",
        "vullo-record 2\nfolded-through -\ndaily-longest 0\ndaily\nsolve 2026-12-02 10-2-5/2 1 0 -\n"
        "solve 2026-12-01 10-2-5/2 1 0 -\nend\n",
        "vullo-record 2\nfolded-through -\ndaily-longest 0\ndaily\nsolve 2026-12-01 10-2-5/2 1 0 -\n"
        "solve 2026-12-01 10-2-5/2 1 0 -\nend\n",
    };
    for (const char* text : damaged) {
        const ReadPlayRecord read = readPlayRecord(text);
        EXPECT_FALSE(read.record) << text;
        EXPECT_FALSE(read.reason.empty()) << text;
    }
    // Every text cut short of its end is refused.
    for (std::size_t n = 0; n + 4 < good.size(); ++n) EXPECT_FALSE(readPlayRecord(good.substr(0, n)).record) << n;
}

TEST(PlayRecord, moreSolvesThanItKeepsAreRefused) {
    std::string text = "vullo-record 2\nfolded-through -\ndaily-longest 0\ndaily\n";
    for (std::uint64_t i = 0; i <= PlayRecord::solvesKept; ++i)
        text += "solve 2026-12-01 10-2-" + std::to_string(100 + i) + "/2 1 0 -\n";
    EXPECT_FALSE(readPlayRecord(text + "end\n").record);
}

// A refusal names the words it did not take as a person reads them, in one
// line: a terminal's escapes and bytes that are not UTF-8 come escaped.
TEST(PlayRecord, aRefusalEchoesTheRecordsWordsEscaped) {
    const std::pair<const char*, const char*> cases[] = {
        {"vullo-record \x1b[2J\ndaily-longest 0\ndaily\nend\n", "line 1: version '\\x1b[2J' of the record"},
        {"vullo-record 1\ndaily-longest 0\ndaily\nwins\x1b]0;x\x07 3\nend\n",
         "line 4: unknown line 'wins\\x1b]0;x\\x07'"},
        {"vullo-record 1\ndaily-longest 1\ndaily 2026-12-1\xff\nend\n", "line 3: '2026-12-1\\xff' is not a date"},
    };
    for (const auto& [text, reason] : cases) {
        const ReadPlayRecord read = readPlayRecord(text);
        EXPECT_FALSE(read.record);
        EXPECT_EQ(read.reason.find(reason), 0u) << read.reason;
    }
}

}  // namespace
}  // namespace vullo::test
