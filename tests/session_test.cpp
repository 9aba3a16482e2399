// The session around the game, as both front-ends use it: inputs and the
// words they leave in the status line and for a screen reader, in Dutch
// and in English; what acts while the game is busy; puzzles by name; the
// record; and today, from the session's one clock. The rules of play are
// the game's tests; here, what the session adds to them.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/puzzle/daily_puzzle.h"
#include "core/puzzle/puzzle.h"
#include "frontend/session.h"
#include "support/command_text.h"
#include "support/param_names.h"
#include "support/test_search_clock.h"

namespace vullo::test {
namespace {

using frontend::Session;
using frontend::SessionAnswer;

const frontend::Language& english() { return *frontend::findLanguage("en"); }

// A session begun as a front-end begins one, with its puzzles seeded.
struct Begun {
    TestSearchClock clock;
    Session s{clock};
    explicit Begun(double msPerReading = 0) : clock(msPerReading) {
        s.game().seedPuzzles(3);
        s.greet();
    }
    SessionAnswer key(std::string_view name) {
        const std::optional<KeyAction> input = actionForKey(name);
        EXPECT_TRUE(input) << name;
        return input ? s.apply(*input) : SessionAnswer{};
    }
    // Lays the rest of the puzzle in play by hand; the last answer.
    SessionAnswer layRest() {
        SessionAnswer last;
        for (const Tile& t : makePuzzle(*s.game().puzzle()).toLay) {
            if (s.game().board().cell(t.x, t.y) != cellEmpty) continue;
            s.apply(Command::at(Action::press, t.x, t.y));
            last = s.apply(Command::at(Action::move, t.kind == kindH ? t.x + 1 : t.x, t.kind == kindH ? t.y : t.y + 1));
            s.apply(Command::of(Action::release));
        }
        return last;
    }
};

// Keys typed on a new session, and the words they leave.
struct WordsRow {
    const char* name;
    std::vector<const char*> keys;
    const char* status[2];       // Dutch, English
    const char* description[2];  // after the status line, for a screen reader
    const char* unchanged[2];    // why the last key changed nothing
};

void PrintTo(const WordsRow& r, std::ostream* os) { *os << r.name; }

const WordsRow wordsRows[] = {
    {"theWelcome", {}, {"welkom bij de Vullo", "welcome to Vullo"}, {"", ""}, {"", ""}},
    {"aTileByKeyIsCountedNotDescribed", {"Right", "Shift+Right"}, {"zet 1 / 33", "move 1 / 33"}, {"", ""}, {"", ""}},
    {"theFreeHintNamesTheCellsItLaid",
     {"Right", "Right", "Right", "Right", "Down", "Down", "Down", "G", "H"},  // the green tile on (4, 4)
     {"zet 1 / 33", "move 1 / 33"},
     {"gelegd: kolom 1, rij 1; kolom 2, rij 1; kolom 3, rij 1",
      "laid: column 1, row 1; column 2, row 1; column 3, row 1"},
     {"", ""}},
    {"theNextInputForgetsTheLaidCells",
     {"Right", "Right", "Right", "Right", "Down", "Down", "Down", "G", "H", "M"},
     {"zet 1 / 33", "move 1 / 33"},
     {"", ""},
     {"", ""}},
    {"aKeyWithoutRoomSaysWhy",
     {"Right", "Shift+Left"},
     {"welkom bij de Vullo", "welcome to Vullo"},
     {"", ""},
     {"geen ruimte", "no room"}},
    {"copyingWithoutAPuzzle", {"Ctrl+C"}, {"welkom bij de Vullo", "welcome to Vullo"}, {"", ""}, {"", ""}},
};

class SessionWords : public ::testing::TestWithParam<WordsRow> {};

TEST_P(SessionWords, AreSaidInTheLanguageChosen) {
    const WordsRow& r = GetParam();
    for (const int l : {0, 1}) {
        SCOPED_TRACE(l == 0 ? "Dutch" : "English");
        Begun b;
        if (l == 1) b.s.chooseLanguage(english());
        SessionAnswer last;
        for (const char* key : r.keys) last = b.key(key);
        EXPECT_EQ(b.s.statusText(), r.status[l]);
        EXPECT_EQ(b.s.statusDescription(), r.description[l]);
        EXPECT_EQ(last.unchanged, r.unchanged[l]);
    }
}

INSTANTIATE_TEST_SUITE_P(Inputs, SessionWords, ::testing::ValuesIn(wordsRows), NamedParam());

TEST(SessionLanguage, LSaysTheSameMessageAgainInTheNextLanguageAndTheGameKeepsIt) {
    Begun b;
    b.key("Right");  // shows the cursor on (1, 1)
    b.key("Shift+Right");
    ASSERT_EQ(b.s.statusText(), "zet 1 / 33");
    const std::string dutchHelp(b.s.helpPage());
    const SessionAnswer a = b.key("L");
    EXPECT_TRUE(a.taken && a.language && a.status);
    EXPECT_EQ(&b.s.language(), &english());
    EXPECT_EQ(b.s.statusText(), "move 1 / 33");
    EXPECT_EQ(b.s.game().language(), "en");
    EXPECT_NE(b.s.helpPage(), dutchHelp) << "the help page in the language";
    EXPECT_FALSE(b.s.chooseLanguage(english()).language) << "the same language again changes nothing";
    b.key("L");
    EXPECT_EQ(b.s.statusText(), "zet 1 / 33");
    EXPECT_EQ(b.s.game().language(), "") << "Dutch is kept as before there were languages";
}

TEST(SessionLanguage, AGameReadBackGreetsInItsLanguageWithWhatItsLastStepLeft) {
    Begun kept;
    kept.s.openNamed("8-2-77/2");
    kept.s.chooseLanguage(english());
    Begun again;
    ASSERT_FALSE(again.s.game().readStateText(kept.s.game().stateText()));
    const SessionAnswer a = again.s.greet();
    EXPECT_TRUE(a.language && a.status);
    EXPECT_EQ(&again.s.language(), &english());
    EXPECT_EQ(again.s.statusText(), "move 0 / 18 (puzzle 8-2-77/2)") << "its count, not the welcome";
    EXPECT_EQ(again.s.puzzleWords(), "puzzle 8-2-77/2");
}

// What acts while the game is busy: a search runs, waits in a step pause,
// or a puzzle is being made; and what acts when it is free.
struct BusyRow {
    const char* name;
    KeyAction input;
    bool free, searching, paused, making;
    // The flag the answer raises when it acts, if any.
    bool SessionAnswer::*asks = nullptr;
};

void PrintTo(const BusyRow& r, std::ostream* os) { *os << r.name; }

const BusyRow busyRows[] = {
    {"help", FrontAction::openHelp, true, false, false, false, &SessionAnswer::openHelp},
    {"stepModeSwitch", FrontAction::toggleStepMode, true, true, true, true, &SessionAnswer::toggleStepMode},
    {"language", FrontAction::switchLanguage, true, true, true, true, &SessionAnswer::language},
    {"copy", FrontAction::copyName, true, false, false, false, &SessionAnswer::copyName},
    {"paste", FrontAction::pasteName, true, false, false, false, &SessionAnswer::pasteName},
    {"record", FrontAction::showRecord, true, false, false, false, &SessionAnswer::showRecord},
    {"stop", Command::of(Action::stop), false, true, true, true},
    {"step", Command::of(Action::step), false, true, true, true},
    {"hint", Command::of(Action::hint), true, false, false, false},
    {"daily", Command::of(Action::dailyPuzzle), true, false, false, false},
    {"size", Command::size(+1), true, false, false, false},
};

class SessionBusy : public ::testing::TestWithParam<BusyRow> {};

TEST_P(SessionBusy, ActsOnlyAsTheBusyRuleSays) {
    const BusyRow& r = GetParam();
    const auto check = [&r](Session& s, bool acts, const char* when) {
        ASSERT_EQ(s.game().searching(), std::string(when) != "free") << when;
        const std::size_t steps = s.game().history().stepsDone();
        const SessionAnswer a = s.apply(r.input);
        EXPECT_EQ(a.taken, acts) << when;
        if (r.asks) {
            EXPECT_EQ(a.*r.asks, acts) << when;
        }
        if (std::holds_alternative<FrontAction>(r.input)) {
            EXPECT_EQ(s.game().history().stepsDone(), steps) << "no front-end action is a step, " << when;
        }
    };
    {
        Begun b;
        check(b.s, r.free, "free");
    }
    {
        Begun b;  // the start-up board has no covering: its search runs on
        b.s.apply(Command::of(Action::solve));
        check(b.s, r.searching, "searching");
    }
    {
        Begun b;
        b.s.apply(Command::size(-1));
        b.s.apply(Command::at(Action::press, 1, 1));
        b.s.apply(Command::of(Action::release));
        b.s.apply(Command::of(Action::solve));
        b.s.runSearch(1000, true);
        ASSERT_EQ(b.s.game().searchPhase(), Game::SearchPhase::waitingForStep);
        check(b.s, r.paused, "paused");
    }
    {
        Begun b(Game::makingFirstSliceMs);  // every reading of the clock is a slice's worth
        b.key("Shift+N");
        check(b.s, r.making, "making");
    }
}

INSTANTIATE_TEST_SUITE_P(Inputs, SessionBusy, ::testing::ValuesIn(busyRows), NamedParam());

// The puzzle in play as a screen reader hears it, and its name for a copy.
TEST(SessionNames, ThePuzzleInPlayIsNamedInTheLanguageAndCopied) {
    struct Row {
        const char* text;
        bool english;
        const char* words;
        const char* status;
    };
    const Row rows[] = {
        {"8-2-77/2", false, "puzzel 8-2-77/2", "puzzel 8-2-77/2"},
        {"8-2-77/2", true, "puzzle 8-2-77/2", "puzzle 8-2-77/2"},
        {"https://example.org/vullo/#puzzel=8-2-77/2", true, "puzzle 8-2-77/2", "puzzle 8-2-77/2"},
        {"2026-12-16", true, "puzzle of the day 2026-12-16", "puzzle of the day 2026-12-16"},
        {"2026-12-16", false, "puzzel van de dag 2026-12-16", "puzzel van de dag 2026-12-16"},
        {"10-2-5/7", true, "", "no puzzle: this Vullo does not know generator 7"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        Begun b;
        if (r.english) b.s.chooseLanguage(english());
        EXPECT_TRUE(b.s.openNamed(r.text).status);
        EXPECT_EQ(b.s.statusText(), r.status);
        EXPECT_EQ(b.s.puzzleWords(), r.words);
        const std::string name = b.s.puzzleName();
        EXPECT_EQ(b.s.copyName(), name);
        if (name.empty()) {
            EXPECT_EQ(b.s.statusText(), r.english ? "no puzzle in play" : "geen puzzel in het spel");
        } else {
            EXPECT_EQ(b.s.statusText(), std::string(r.english ? "copied: " : "gekopieerd: ") + name);
            EXPECT_NE(std::string(r.text).find(name), std::string::npos);
        }
    }
}

TEST(SessionRecord, AFinishedPuzzleGoesIntoTheRecordWhichIsKeptAsTextAndSaidInWords) {
    Begun b;
    b.s.setCalendar([] { return std::int64_t{20803} * 86400; });
    b.s.openNamed("7-1-9/2");
    const SessionAnswer finished = b.layRest();
    EXPECT_TRUE(finished.recordChanged);
    ASSERT_NE(b.s.record().of(7, 1), nullptr);
    EXPECT_EQ(b.s.record().of(7, 1)->solved, 1u);
    EXPECT_FALSE(b.key("C").recordChanged) << "nothing more finished";

    frontend::RecordTexts said = b.s.recordTexts();
    EXPECT_EQ(said.title, "Statistieken");
    ASSERT_EQ(said.lines.size(), 1u);
    EXPECT_EQ(said.lines[0].rfind("7 \u00d7 7, niveau 1: 1 opgelost", 0), 0u) << said.lines[0];
    b.s.chooseLanguage(english());
    said = b.s.recordTexts();
    EXPECT_EQ(said.title, "Statistics");
    EXPECT_EQ(said.lines[0].rfind("7 \u00d7 7, level 1: 1 solved", 0), 0u) << said.lines[0];

    // Kept as text and read back whole; a damaged text is refused whole.
    Begun again;
    EXPECT_FALSE(again.s.readRecord(b.s.recordText()));
    EXPECT_EQ(again.s.recordText(), b.s.recordText());
    const std::optional<std::string> refused = again.s.readRecord("not a record\n");
    ASSERT_TRUE(refused);
    EXPECT_FALSE(refused->empty());
    EXPECT_EQ(again.s.record().of(7, 1), nullptr) << "a refused record leaves none";
}

// Today, from the session's one clock: for the day's puzzle and for the
// record's streaks alike.
TEST(SessionToday, ComesFromTheSessionsClockForTheDailyAndTheStreaks) {
    const std::pair<std::int64_t, std::int64_t> days[] = {
        {0, 0}, {86399, 0}, {86400, 1}, {std::int64_t{20801} * 86400 + 86399, 20801}};
    for (const auto& [seconds, day] : days) {
        Begun b;
        b.s.setCalendar([seconds] { return seconds; });
        EXPECT_EQ(b.s.today(), day) << seconds;
    }
    std::int64_t now = std::int64_t{20801} * 86400 + 3600;  // 2026-12-14, a Monday: 7 x 7
    Begun b;
    b.s.setCalendar([&now] { return now; });
    b.key("D");
    ASSERT_EQ(b.s.game().puzzle(), dailyPuzzle(20801));
    b.layRest();
    EXPECT_EQ(b.s.recordTexts().daily, "puzzel van de dag: reeks 1 dag, langste 1 dag");
    now += 5 * 86400;
    EXPECT_EQ(b.s.recordTexts().daily, "puzzel van de dag: reeks 0 dagen, langste 1 dag");
}

// The level the puzzle bar chose is the one N asks for; Shift+N keeps its
// own, and a level out of range is the nearest one.
TEST(SessionLevel, TheNewPuzzleKeyAsksForTheLevelChosen) {
    const std::pair<int, int> chosen[] = {{1, 1}, {3, 3}, {0, 1}, {9, 3}};
    for (const auto& [asked, taken] : chosen) {
        Begun b;
        b.s.choosePuzzleLevel(asked);
        EXPECT_EQ(b.s.puzzleLevel(), taken);
        EXPECT_EQ(b.s.inputForKey("N"), std::optional<KeyAction>(Command::puzzle(taken))) << asked;
        EXPECT_EQ(b.s.inputForKey("Shift+N"), std::optional<KeyAction>(Command::puzzle(3)));
        b.s.apply(*b.s.inputForKey("N"));
        ASSERT_TRUE(b.s.game().puzzle());
        EXPECT_EQ(b.s.game().puzzle()->level, puzzleLevelReached(10, taken)) << "as far as 10 x 10 reaches";
    }
    Begun b;
    EXPECT_EQ(b.s.inputForKey("Left", true), std::optional<KeyAction>(Command::size(-1))) << "the selector's arrows";
    EXPECT_EQ(b.s.inputForKey("Left"), actionForKey("Left"));
}

// A finished daily brings its card; share passes the card on with the
// link while that daily is in play and finished, else the link alone.
TEST(SessionCard, AFinishedDailyGivesItsCardAndShareCarriesIt) {
    std::int64_t now = std::int64_t{20801} * 86400 + 3600;  // 2026-12-14, a Monday: 7 x 7 level 1
    Begun b;
    b.s.setCalendar([&now] { return now; });
    EXPECT_FALSE(b.s.resultCard());
    EXPECT_EQ(b.s.shareText("#puzzel="), "") << "no puzzle in play";
    b.key("D");
    EXPECT_EQ(b.s.shareText("x#puzzel="), "x#puzzel=2026-12-14") << "not finished: the link alone";
    const SessionAnswer finished = b.layRest();
    EXPECT_TRUE(finished.dailySolved);
    const std::optional<frontend::ResultCard> card = b.s.resultCard();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->title, "Vullo, puzzel van de dag 2026-12-14");
    EXPECT_EQ(card->lines.back(), "reeks 1 dag");
    const std::string shared = b.s.shareText("x#puzzel=");
    EXPECT_EQ(shared.rfind("Vullo, puzzel van de dag 2026-12-14\n7 \u00d7 7, niveau 1\ntijd ", 0), 0u) << shared;
    EXPECT_TRUE(shared.ends_with("\nx#puzzel=2026-12-14")) << shared;
    EXPECT_EQ(b.s.countdownWords(), "Tot morgen! De volgende puzzel van de dag over 23:00:00.");

    b.s.chooseLanguage(english());
    EXPECT_EQ(b.s.resultCard()->title, "Vullo, puzzle of the day 2026-12-14");
    b.key("N");
    EXPECT_FALSE(b.s.shareText("#puzzel=").starts_with("Vullo")) << "another puzzle: its link alone";

    Begun plain;
    plain.s.openNamed("7-1-9/2");
    EXPECT_FALSE(plain.layRest().dailySolved);
}

// The calendar opens a day's puzzle; a day out of the calendar's range
// opens nothing.
TEST(SessionCalendar, OpensTheDayAskedFor) {
    Begun b;
    b.s.setCalendar([] { return std::int64_t{20805} * 86400; });
    const std::vector<frontend::CalendarDay> days = b.s.calendar(2);
    ASSERT_FALSE(days.empty());
    EXPECT_EQ(days.back().day, 20805);
    b.s.openDay(days.front().day);
    EXPECT_EQ(b.s.game().puzzle(), dailyPuzzle(days.front().day));
    EXPECT_FALSE(b.s.openDay(-1).taken);
    EXPECT_FALSE(b.s.openDay(dailyLastDay + 1).taken);
    EXPECT_EQ(b.s.game().puzzle(), dailyPuzzle(days.front().day));
}

}  // namespace
}  // namespace vullo::test
