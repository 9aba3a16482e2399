// A puzzle's finish as the record sees it: whatever way a puzzle is played
// (finished by a hint's tile, undone and redone, its last tile laid again,
// left for another game and come back to, its solution shown, the program
// restarted in the middle, a daily solved late), the record gets each
// solve once, with its true time, hints and day, and the status line says
// the same.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/game/game.h"
#include "core/puzzle/daily_puzzle.h"
#include "core/puzzle/play_record.h"
#include "core/puzzle/puzzle.h"
#include "core/puzzle/puzzle_name_read.h"
#include "frontend/status_texts.h"
#include "support/param_names.h"
#include "support/test_search_clock.h"

namespace vullo::test {
namespace {

// A day of the calendar the histories begin on.
constexpr std::int64_t firstDay = 20804;

enum class Do {
    wait,       // ten seconds pass while the game is shown
    hidden,     // ten seconds pass while it is hidden
    hint,       // H
    hintToEnd,  // H until the puzzle is full
    layToEnd,   // the player lays every tile still missing, by hand
    undo,
    redo,
    solve,    // Enter, and the search it starts run to its end
    restart,  // the game kept as text and read back by a new program
    another,  // N: another puzzle
    nextDay,  // the calendar moves on a day
};

struct Solve {
    std::int64_t dayAfterFirst;
    std::int64_t ms;
    std::uint32_t hints;
    bool dailyOnItsDay;
};

struct History {
    const char* name;
    // A puzzle's name; empty: the puzzle of the first day.
    const char* puzzle;
    std::vector<Do> steps;
    std::vector<Solve> record;
    const char* status;  // what the status line says at the end
};

void PrintTo(const History& h, std::ostream* os) { *os << h.name; }

class Player {
public:
    Player() { start(); }

    void open(std::string_view name) {
        note(game_->openNamed(name.empty() ? puzzleNameToShare(dailyPuzzle(firstDay)) : std::string(name)));
        finishWork();
    }

    void act(Do d) {
        switch (d) {
            case Do::wait: clock_.now += 10'000; break;
            case Do::hidden:
                game_->setShown(false);
                clock_.now += 10'000;
                game_->setShown(true);
                break;
            case Do::hint: note(game_->apply(Command::of(Action::hint))); break;
            case Do::hintToEnd:
                for (int i = 0; i < 400 && !full(); ++i) note(game_->apply(Command::of(Action::hint)));
                break;
            case Do::layToEnd:
                for (const Tile& t : makePuzzle(*game_->puzzle()).toLay) {
                    if (game_->board().cell(t.x, t.y) != cellEmpty) continue;
                    note(game_->apply(Command::at(Action::press, t.x, t.y)));
                    note(game_->apply(
                        Command::at(Action::move, t.kind == kindH ? t.x + 1 : t.x, t.kind == kindH ? t.y : t.y + 1)));
                    note(game_->apply(Command::of(Action::release)));
                }
                break;
            case Do::undo: note(game_->apply(Command::of(Action::undo))); break;
            case Do::redo: note(game_->apply(Command::of(Action::redo))); break;
            case Do::solve:
                note(game_->apply(Command::of(Action::solve)));
                finishWork();
                break;
            case Do::restart: {
                const std::string kept = game_->stateText();
                start();
                ASSERT_FALSE(game_->readStateText(kept)) << kept;
                status_ = game_->comebackStatus();
                break;
            }
            case Do::another:
                note(game_->apply(Command::puzzle(1)));
                finishWork();
                break;
            case Do::nextDay: ++day_; break;
        }
    }

    const PlayRecord& record() const { return record_; }
    std::string statusText() const { return status_ ? frontend::statusText(*status_) : "(none)"; }

private:
    void start() {
        game_ = std::make_unique<Game>(clock_);
        game_->seedPuzzles(5);
        game_->setCalendar([this] { return day_ * 86400 + 3600; });
    }
    void note(const GameChanges& c) {
        if (c.status) status_ = c.status;
        if (c.solved) record_.add(*c.solved);
    }
    void finishWork() {
        while (game_->searching()) note(game_->runSearch(1e9, false));
    }
    bool full() const { return game_->board().tilesPlaced == game_->board().tilesNeeded; }

    TestSearchClock clock_;
    std::int64_t day_ = firstDay;
    std::unique_ptr<Game> game_;
    std::optional<StatusMessage> status_;
    PlayRecord record_;
};

using enum Do;

const History histories[] = {
    {"finishedByHand",
     "7-1-9/2",
     {wait, layToEnd},
     {{0, 10'000, 0, false}},
     "Gefeliciteerd ! Opgelost in 0:10. Volgende: N."},
    {"finishedByAHintsTile",
     "7-1-9/2",
     {wait, hintToEnd},
     {{0, 10'000, 11, false}},
     "Gefeliciteerd ! Opgelost in 0:10 met 11 hints. Volgende: N."},
    {"aMarkAndItsTileAreOneHint",
     "7-1-9/2",
     {hint, hint, layToEnd},
     {{0, 0, 1, false}},
     "Gefeliciteerd ! Opgelost in 0:00 met 1 hint. Volgende: N."},
    {"twoMarksAreTwoHints",
     "7-1-9/2",
     {hint, hint, hint, layToEnd},
     {{0, 0, 2, false}},
     "Gefeliciteerd ! Opgelost in 0:00 met 2 hints. Volgende: N."},
    {"undoneAfterTheFinish",
     "7-1-9/2",
     {wait, layToEnd, wait, undo},
     {{0, 10'000, 0, false}},
     "zet 10 / 11 (puzzel 7-1-9/2)"},
    {"undoneAndRedone",
     "7-1-9/2",
     {wait, layToEnd, wait, undo, redo},
     {{0, 10'000, 0, false}},
     "Gefeliciteerd ! Opgelost in 0:10. Volgende: N."},
    {"theLastTileLaidAgain",
     "7-1-9/2",
     {wait, layToEnd, undo, wait, layToEnd},
     {{0, 10'000, 0, false}},
     "Gefeliciteerd ! Opgelost in 0:10. Volgende: N."},
    {"leftForAnotherPuzzleAndComeBackTo",
     "7-1-9/2",
     {wait, layToEnd, another, undo, undo, wait, layToEnd},
     {{0, 10'000, 0, false}},
     "Gefeliciteerd ! Opgelost in 0:10. Volgende: N."},
    {"leftUnfinishedAndComeBackTo",
     "7-1-9/2",
     {wait, hint, another, wait, undo, wait, layToEnd},
     {{0, 20'000, 1, false}},
     "Gefeliciteerd ! Opgelost in 0:20 met 1 hint. Volgende: N."},
    {"itsSolutionShownThenFinished",
     "7-1-9/2",
     {wait, solve, solve, undo, layToEnd},
     {},
     "Gefeliciteerd ! Oplossing gevonden."},
    {"solveAskedThenTakenBackByAHint",
     "7-1-9/2",
     {solve, hint, solve, hint, layToEnd},
     {{0, 0, 1, false}},
     "Gefeliciteerd ! Opgelost in 0:00 met 1 hint. Volgende: N."},
    {"restartedMidPuzzle",
     "7-1-9/2",
     {wait, hint, hint, hint, restart, wait, layToEnd},
     {{0, 20'000, 2, false}},
     "Gefeliciteerd ! Opgelost in 0:20 met 2 hints. Volgende: N."},
    {"restartedAfterTheFinishThenUndoneAndRedone",
     "7-1-9/2",
     {wait, layToEnd, restart, wait, undo, layToEnd},
     {{0, 10'000, 0, false}},
     "Gefeliciteerd ! Opgelost in 0:10. Volgende: N."},
    {"restartedAfterItsSolutionWasShown",
     "7-1-9/2",
     {solve, solve, undo, restart, layToEnd},
     {},
     "Gefeliciteerd ! Oplossing gevonden."},
    {"hiddenTimeNotCounted",
     "7-1-9/2",
     {wait, hidden, restart, hidden, wait, layToEnd},
     {{0, 20'000, 0, false}},
     "Gefeliciteerd ! Opgelost in 0:20. Volgende: N."},
    {"theDailyOnItsDay",
     "",
     {wait, layToEnd},
     {{0, 10'000, 0, true}},
     "Gefeliciteerd ! Opgelost in 0:10. Volgende: N."},
    {"theDailySolvedLate",
     "",
     {wait, nextDay, layToEnd},
     {{1, 10'000, 0, false}},
     "Gefeliciteerd ! Opgelost in 0:10. Volgende: N."},
};

class PuzzleFinish : public ::testing::TestWithParam<History> {};

TEST_P(PuzzleFinish, ReachesTheRecordOnceWithItsTimeHintsAndDay) {
    const History& h = GetParam();
    Player player;
    player.open(h.puzzle);
    for (const Do d : h.steps) {
        player.act(d);
        if (::testing::Test::HasFatalFailure()) return;
    }
    const std::vector<SolveEntry>& solves = player.record().solves();
    ASSERT_EQ(solves.size(), h.record.size());
    for (std::size_t i = 0; i < solves.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(solves[i].day, firstDay + h.record[i].dayAfterFirst);
        EXPECT_EQ(solves[i].ms, h.record[i].ms);
        EXPECT_EQ(solves[i].hints, h.record[i].hints);
        EXPECT_EQ(solves[i].dailyOnItsDay, h.record[i].dailyOnItsDay);
    }
    EXPECT_EQ(player.statusText(), h.status);
}

INSTANTIATE_TEST_SUITE_P(Histories, PuzzleFinish, ::testing::ValuesIn(histories), NamedParam());

// The ask of solve in a puzzle: what it says, what takes it back, and that
// a free board searches at once.
TEST(PuzzleSolve, AsksFirstInAPuzzleAndAtOnceOnAFreeBoard) {
    TestSearchClock clock;
    Game free{clock};
    free.apply(Command::of(Action::solve));
    EXPECT_TRUE(free.searching()) << "a free board searches at once";
    free.abandonSearch();

    Game g{clock};
    g.openNamed("7-1-9/2");
    const GameChanges asked = g.apply(Command::of(Action::solve));
    ASSERT_TRUE(asked.status);
    EXPECT_EQ(frontend::statusText(*asked.status),
              "nog eens oplossen toont de oplossing (de puzzel telt dan niet mee)");
    EXPECT_EQ(frontend::statusText(*asked.status, {}, frontend::Wording::keys, *frontend::findLanguage("en")),
              "solve again to show the solution (the puzzle then does not count)");
    EXPECT_FALSE(g.searching());
    // The pointer passing over the board keeps the ask; a key takes it back.
    g.apply(Command::at(Action::move, 3, 3));
    g.apply(Command::of(Action::leaveBoard));
    EXPECT_TRUE(g.solveAsked());
    g.apply(Command::of(Action::toggleDiscs));
    EXPECT_FALSE(g.solveAsked());
    g.apply(Command::of(Action::solve));
    g.apply(Command::of(Action::solve));
    EXPECT_TRUE(g.searching() || g.solutionShown());
    while (g.searching()) g.runSearch(1e9, false);
    EXPECT_TRUE(g.solutionShown());
    EXPECT_EQ(g.board().tilesPlaced, g.board().tilesNeeded);
}

}  // namespace
}  // namespace vullo::test
