// The record of finished puzzles: its counts, times and streaks, and its
// text, read back whole or refused whole.
#include <gtest/gtest.h>

#include <string>

#include "core/puzzle/daily_puzzle.h"
#include "core/puzzle/play_record.h"

namespace vullo::test {
namespace {

PuzzleSolved solved(int dim, int level, std::int64_t ms, int hints = 0, std::uint64_t seed = 5) {
    return PuzzleSolved{PuzzleName{static_cast<std::uint8_t>(dim), static_cast<std::uint8_t>(level), seed}, ms, hints};
}

PuzzleSolved dailySolved(std::int64_t day, std::int64_t ms = 60'000) { return PuzzleSolved{dailyPuzzle(day), ms, 0}; }

TEST(PlayRecord, countsBestAndAverageTimeAndHintsPerSizeAndLevel) {
    PlayRecord r;
    r.add(solved(10, 2, 151'000, 2));
    r.add(solved(10, 2, 61'000));
    r.add(solved(10, 2, 90'500, 1));
    r.add(solved(7, 1, 20'000));
    r.add(solved(10, 1, 30'000, 4));
    ASSERT_EQ(r.sizes().size(), 3u);
    // By size, then level.
    EXPECT_EQ(r.sizes()[0], (SizeRecord{7, 1, 1, 20'000, 20'000, 0}));
    EXPECT_EQ(r.sizes()[1], (SizeRecord{10, 1, 1, 30'000, 30'000, 4}));
    EXPECT_EQ(r.sizes()[2], (SizeRecord{10, 2, 3, 61'000, 302'500, 3}));
    EXPECT_EQ(r.of(10, 2)->averageMs(), 100'833);
    EXPECT_EQ(r.of(13, 3), nullptr);
}

TEST(PlayRecord, dailiesMakeStreaksOfDays) {
    const std::int64_t d = *dayOfDate(2026, 12, 1);
    PlayRecord r;
    EXPECT_EQ(r.currentStreak(d), 0);
    for (const std::int64_t day : {d, d + 1, d + 2, d + 5, d + 6}) r.add(dailySolved(day));
    EXPECT_EQ(r.longestStreak(), 3);
    EXPECT_EQ(r.currentStreak(d + 6), 2);
    EXPECT_EQ(r.currentStreak(d + 7), 2);  // today's not solved yet: the streak to yesterday stands
    EXPECT_EQ(r.currentStreak(d + 8), 0);
    // A day solved late joins two runs.
    r.add(dailySolved(d + 4));
    r.add(dailySolved(d + 3));
    EXPECT_EQ(r.longestStreak(), 7);
    EXPECT_EQ(r.currentStreak(d + 6), 7);
    // The same day again counts as a puzzle, not as a day.
    r.add(dailySolved(d + 3));
    EXPECT_EQ(r.dailyDays().size(), 7u);
    EXPECT_EQ(r.of(dailyPuzzle(d + 3).dim, dailyPuzzle(d + 3).level)->solved, 2u);
    // A puzzle that is not a daily makes no day.
    r.add(solved(10, 2, 1000));
    EXPECT_EQ(r.dailyDays().size(), 7u);
}

TEST(PlayRecord, staysBoundedAndKeepsItsLongestStreak) {
    PlayRecord r;
    const std::int64_t d = *dayOfDate(2000, 1, 1);
    for (std::int64_t i = 0; i < 10; ++i) r.add(dailySolved(d + i, PlayRecord::totalMsCap));
    // Every other day after a gap: the first run's days are dropped in time.
    const std::int64_t later = d + 20;
    for (std::int64_t i = 0; i < static_cast<std::int64_t>(PlayRecord::dailyDaysKept); ++i)
        r.add(dailySolved(later + 2 * i, PlayRecord::totalMsCap));
    EXPECT_EQ(r.dailyDays().size(), PlayRecord::dailyDaysKept);
    EXPECT_EQ(r.dailyDays().front(), later);
    EXPECT_EQ(r.longestStreak(), 10);
    EXPECT_EQ(r.currentStreak(r.dailyDays().back()), 1);
    for (const SizeRecord& s : r.sizes()) EXPECT_LE(s.totalMs, PlayRecord::totalMsCap);
    // It reads back, longest streak and all.
    const ReadPlayRecord back = readPlayRecord(r.text());
    ASSERT_TRUE(back.record) << back.reason;
    EXPECT_EQ(*back.record, r);
}

TEST(PlayRecord, itsTextReadsBackAsTheSameRecord) {
    PlayRecord r;
    EXPECT_EQ(r.text(), "vullo-record 1\ndaily-longest 0\ndaily\nend\n");
    r.add(solved(8, 2, 61'000, 4));
    r.add(dailySolved(*dayOfDate(2026, 12, 14)));
    r.add(dailySolved(*dayOfDate(2026, 12, 16)));
    const std::string text = r.text();
    EXPECT_NE(text.find("puzzles 8 2 1 61000 61000 4\n"), std::string::npos) << text;
    EXPECT_NE(text.find("daily 2026-12-14 2026-12-16\n"), std::string::npos) << text;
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
        "vullo-record 1\npuzzles 7 1 2 1000 3000 0\npuzzles 10 2 1 61000 61000 4\ndaily-longest 2\n"
        "daily 2026-12-14 2026-12-15\nend\n";
    ASSERT_TRUE(readPlayRecord(good).record);
    const char* damaged[] = {
        "",
        "vullo-record 2\ndaily-longest 0\ndaily\nend\n",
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
    };
    for (const char* text : damaged) {
        const ReadPlayRecord read = readPlayRecord(text);
        EXPECT_FALSE(read.record) << text;
        EXPECT_FALSE(read.reason.empty()) << text;
    }
    // Every text cut short of its end is refused.
    for (std::size_t n = 0; n + 4 < good.size(); ++n) EXPECT_FALSE(readPlayRecord(good.substr(0, n)).record) << n;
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
