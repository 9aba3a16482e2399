// The record's pictures, the day's result card and the puzzle bar, with no
// window: which days the calendar shows and how each went, what the card
// says (and that it says nothing of the board), the countdown to the next
// daily, and the bar's tooltips naming the key table's keys.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/puzzle/daily_puzzle.h"
#include "frontend/puzzle_bar.h"
#include "frontend/record_views.h"
#include "frontend/result_card.h"
#include "support/param_names.h"

namespace vullo::test {
namespace {

using frontend::CalendarDay;
using frontend::DayOutcome;

// The result is dereferenced unchecked, so "en" must be a tag findLanguage knows. Tests that pass
// no language get the Dutch texts.
const frontend::Language& english() { return *frontend::findLanguage("en"); }

// Days count from 1970-01-01. The weekday matters as well as the date: the tests reckon from it,
// so monday + 6 is a Sunday and monday - 21 is again a Monday.
constexpr std::int64_t monday = 20801;  // 2026-12-14

// Each day gets its own daily, solved on that same day in one minute without hints, so consecutive
// days build a streak.
PlayRecord dailiesSolvedOn(std::initializer_list<std::int64_t> days) {
    PlayRecord r;
    for (std::int64_t d : days) r.add(stampedOn({dailyPuzzle(d), 60'000, 0, {}, false}, d));
    return r;
}

// A puzzle solved on a day, at a time.
PuzzleSolved solvedOn(const PuzzleName& name, std::int64_t day, std::int64_t ms) {
    // The day field stays empty in the braces; the day goes to stampedOn as its own argument.
    return stampedOn({name, ms, 0, {}, false}, day);
}

// What calendarDays must give for a today and a number of weeks: the first day shown, and the
// count of days from there through today, both included.
struct CalendarRow {
    const char* name;
    std::int64_t today;
    int weeks;
    std::int64_t first;
    std::size_t count;
};

// Weeks begin on Monday and the running week counts as one. Four weeks seen from a Wednesday are
// three full weeks and three days, 21 + 3 = 24. Zero weeks is raised to 1 and 1000 is cut to 53,
// which on a Monday gives 52 * 7 + 1 = 365 days. No day before dailyFirstDay appears.
const CalendarRow calendarRows[] = {
    {"oneWeekOnAMondayIsThatDay", monday, 1, monday, 1},
    {"oneWeekOnASundayIsTheWholeWeek", monday + 6, 1, monday, 7},
    {"fourWeeksEndOnTodayMidWeek", monday + 2, 4, monday - 21, 24},
    {"noWeeksIsOne", monday + 3, 0, monday, 4},
    {"tooManyWeeksAreTheMost", monday, 1000, monday - 7 * 52, 7 * 52 + 1},
    {"theFirstDayEndsTheCalendar", dailyFirstDay + 1, 3, dailyFirstDay, 2},
};

class Calendar : public ::testing::TestWithParam<CalendarRow> {};

TEST_P(Calendar, ShowsTheWeeksUpToToday) {
    const CalendarRow& r = GetParam();
    // An empty record will do, as the range of days must not depend on what was solved.
    const std::vector<CalendarDay> days = frontend::calendarDays(PlayRecord{}, r.today, r.weeks);
    // Stops the test here on a wrong count, since front() and back() need a day to be there.
    ASSERT_EQ(days.size(), r.count);
    EXPECT_EQ(days.front().day, r.first);
    EXPECT_EQ(days.back().day, r.today);
    for (std::size_t i = 1; i < days.size(); ++i) EXPECT_EQ(days[i].day, days[i - 1].day + 1);
}

INSTANTIATE_TEST_SUITE_P(Days, Calendar, ::testing::ValuesIn(calendarRows), NamedParam());

TEST(CalendarOutcomes, TellsSolvedOnTheDaySolvedLaterAndMissedApart) {
    // The solve on monday + 5 lies past the today used below, monday + 4.
    PlayRecord record = dailiesSolvedOn({monday - 1, monday + 1, monday + 5});
    // Monday's daily solved on Wednesday; Tuesday's on its day and again later.
    record.add(solvedOn(dailyPuzzle(monday), monday + 2, 70'000));
    // The slower second solve must not turn the day into solvedLater.
    record.add(solvedOn(dailyPuzzle(monday + 1), monday + 3, 50'000));
    // An ordinary puzzle marks no day.
    record.add(solvedOn(PuzzleName{10, 2, 48213}, monday + 3, 80'000));
    // Two weeks seen from Friday run from monday - 7 to monday + 4, twelve days.
    const std::vector<CalendarDay> days = frontend::calendarDays(record, monday + 4, 2);
    std::vector<DayOutcome> got;
    for (const CalendarDay& d : days) got.push_back(d.outcome);
    using enum DayOutcome;
    // Index 6 is the Sunday, monday - 1, and index 7 the Monday. Wednesday stays missed although
    // Monday's daily was solved on it: an outcome belongs to the puzzle's day, not to the day of
    // play.
    const std::vector<DayOutcome> want = {missed,      missed,      missed,      missed, missed, missed,
                                          solvedOnDay, solvedLater, solvedOnDay, missed, missed, missed};
    EXPECT_EQ(got, want) << "the day after today is not shown";
}

TEST(SizeLevelTimes, GivesBestAverageAndTheLastTimesOfEachSizeAndLevel) {
    PlayRecord r;
    r.add(solvedOn(PuzzleName{7, 1, 5}, monday, 30'000));
    r.add(solvedOn(PuzzleName{7, 1, 6}, monday + 1, 50'000));
    r.add(solvedOn(PuzzleName{10, 3, 5}, monday, 90'000));
    const std::vector<frontend::SizeLevelTimes> t = frontend::timesBySizeLevel(r);
    // Only sizes and levels with a solve get an entry, the smaller size first here.
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].dim, 7);
    EXPECT_EQ(t[0].level, 1);
    EXPECT_EQ(t[0].solved, 2u);
    EXPECT_EQ(t[0].bestMs, 30'000);
    // (30'000 + 50'000) / 2.
    EXPECT_EQ(t[0].averageMs, 40'000);
    EXPECT_EQ(t[0].lastMs, (std::vector<std::int64_t>{30'000, 50'000})) << "oldest first";
    EXPECT_EQ(t[1].dim, 10);
    EXPECT_EQ(t[1].lastMs, (std::vector<std::int64_t>{90'000}));
    EXPECT_TRUE(frontend::timesBySizeLevel(PlayRecord{}).empty());
}

TEST(SizeLevelTimes, ThePlotKeepsOnlyTheNewestTimes) {
    PlayRecord r;
    const int solves = static_cast<int>(frontend::lastTimesShown) + 3;
    // Every solve has its own seed and a time one second longer than the last, so a time tells
    // which solve it came from.
    for (int i = 0; i < solves; ++i) r.add(solvedOn(PuzzleName{8, 2, 100u + i}, monday + i, 1000 * (i + 1)));
    const std::vector<frontend::SizeLevelTimes> t = frontend::timesBySizeLevel(r);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].solved, static_cast<std::uint32_t>(solves));
    ASSERT_EQ(t[0].lastMs.size(), frontend::lastTimesShown);
    // Three solves more than the plot holds push out 1000, 2000 and 3000, so 4000 comes first
    // whatever lastTimesShown is. The solved count above still includes them.
    EXPECT_EQ(t[0].lastMs.front(), 4000);
    EXPECT_EQ(t[0].lastMs.back(), 1000 * solves);
}

TEST(ResultCard, SaysDateSizeLevelTimeHintsAndStreakInEitherLanguage) {
    // Wednesday's daily, 10 x 10 level 2, after Monday's and Tuesday's.
    const PuzzleSolved solved = stampedOn({dailyPuzzle(monday + 2), 125'000, 1, {}, false}, monday + 2);
    PlayRecord record = dailiesSolvedOn({monday, monday + 1});
    // The record must hold the solve before the card is made, or the streak would lack its third
    // day.
    record.add(solved);
    const frontend::ResultCard nl = frontend::resultCard(solved, record, monday + 2);
    EXPECT_EQ(nl.title, "Vullo, puzzel van de dag 2026-12-16");
    EXPECT_EQ(nl.lines, (std::vector<std::string>{"10 \u00d7 10, niveau 2", "tijd 2:05, 1 hint", "reeks 3 dagen"}));
    // The card's week is the seven days ending on the puzzle's day, not a calendar week: here
    // Thursday to Wednesday, so four white squares and then three green ones in the shared text.
    EXPECT_EQ(nl.week.back().day, monday + 2);
    EXPECT_EQ(nl.week.size(), 7u);
    EXPECT_EQ(frontend::shareText(nl, "https://vullo.example/#puzzel=2026-12-16"),
              "Vullo, puzzel van de dag 2026-12-16\n10 \u00d7 10, niveau 2\ntijd 2:05, 1 hint\nreeks 3 dagen\n"
              "\u2b1c\u2b1c\u2b1c\u2b1c\U0001f7e9\U0001f7e9\U0001f7e9\nhttps://vullo.example/#puzzel=2026-12-16");
    EXPECT_NE(nl.words.find("3 van de 7"), std::string::npos) << nl.words;

    const frontend::ResultCard en = frontend::resultCard(solved, record, monday + 2, english());
    EXPECT_EQ(en.title, "Vullo, puzzle of the day 2026-12-16");
    EXPECT_EQ(en.lines, (std::vector<std::string>{"10 \u00d7 10, level 2", "time 2:05, 1 hint", "streak 3 days"}));

    // A daily played on a later day shows the week up to its own day.
    const frontend::ResultCard later = frontend::resultCard(solved, record, monday + 9);
    EXPECT_EQ(later.week.back().day, monday + 2);
    // The streak is reckoned at the today passed in, a week after the last solve, while the week
    // above keeps to the puzzle's day.
    EXPECT_EQ(later.lines[2], "reeks 0 dagen");
}

TEST(Countdown, RunsToTheNextUtcMidnight) {
    // Pairs of seconds since 1970 and seconds left. At midnight itself a full day is left, not 0.
    // The row with -1 needs a remainder that rounds down: the plain C++ one would give 86401.
    const std::pair<std::int64_t, std::int64_t> rows[] = {
        {0, 86400}, {1, 86399}, {86399, 1}, {86400 * 5 + 3600, 82800}, {-1, 1}};
    for (const auto& [now, left] : rows) EXPECT_EQ(frontend::secondsToNextDaily(now), left) << now;
    // Hours are not padded, minutes and seconds take two digits.
    EXPECT_EQ(frontend::countdownText(5 * 3600 + 3 * 60 + 12),
              "Tot morgen! De volgende puzzel van de dag over 5:03:12.");
    EXPECT_EQ(frontend::countdownText(59, english()), "See you tomorrow! The next puzzle of the day in 0:00:59.");
}

TEST(PuzzleBar, EveryControlIsNamedAndItsTooltipNamesItsKey) {
    // In the order barTexts must return them. A key with a space in place of the closing bracket
    // has more text after it in the tooltip.
    const std::pair<std::string_view, std::string_view> keys[] = {
        {"puzzleBtn", "(N)"}, {"levelBox", "(N "},     {"dailyBtn", "(D)"},           {"statsBtn", "(S)"},
        {"hintBtn", "(H)"},   {"undoBtn", "(Ctrl+Z)"}, {"redoBtn", "(Ctrl+Shift+Z)"}, {"shareBtn", "(Ctrl+C "},
    };
    for (const frontend::Language* l : frontend::languages()) {
        const std::vector<frontend::BarControlText> texts = frontend::barTexts(*l);
        // The loop indexes both lists together, so a differing length must end the test first.
        ASSERT_EQ(texts.size(), std::size(keys));
        for (std::size_t i = 0; i < texts.size(); ++i) {
            EXPECT_EQ(texts[i].id, keys[i].first);
            EXPECT_FALSE(texts[i].label.empty()) << texts[i].id;
            EXPECT_FALSE(texts[i].name.empty()) << texts[i].id;
            EXPECT_NE(texts[i].hint.find(keys[i].second), std::string::npos) << l->tag << ": " << texts[i].hint;
        }
    }
}

}  // namespace
}  // namespace vullo::test
