// Puzzles opened by name and the puzzle of the day in the game, without
// any window: opening is one step that undo takes back, a name that opens
// nothing changes nothing, and a puzzle's time runs while it is shown until
// it is finished (the ways to finish it: puzzle_finish_test.cpp).
#include <gtest/gtest.h>

#include <string>

#include "core/puzzle/daily_puzzle.h"
#include "core/game/key_table.h"
#include "core/puzzle/puzzle.h"
#include "core/puzzle/puzzle_name_read.h"
#include "frontend/status_texts.h"
#include "support/game_inputs.h"
#include "support/test_search_clock.h"
#include "support/view_rules.h"

namespace vullo::test {
namespace {

// Gives the answer as the player would read it. An answer without a status becomes "(none)", so a
// comparison with an expected text fails readably instead of reading an empty optional.
std::string said(const GameChanges& c) { return c.status ? frontend::statusText(*c.status) : "(none)"; }

// A started free game: a tile laid on the start-up board.
struct NamedGame {
    // Declared before the game, because members are made in this order and the game is built on
    // the clock. Tests move `now` by hand to let puzzle time pass.
    TestSearchClock clock;
    Game g{clock};
    NamedGame() {
        g.seedPuzzles(3);
        for (const GameInput& in : {Press(1, 1), Move(2, 1), Release()}) apply(g, in);
    }
    // Lays the puzzle's tiles by hand, the last one's answer returned.
    GameChanges layAll() {
        // Needs a puzzle in play, since the tiles come from making that puzzle again from its
        // name. With no tile left to lay, the answer returned is an empty one.
        GameChanges last;
        for (const Tile& t : makePuzzle(*g.puzzle()).toLay) {
            if (g.board().cell(t.x, t.y) != cellEmpty) continue;  // a hint laid it
            apply(g, Press(t.x, t.y));
            // One cell of movement is enough to give the direction: a kindH tile at (2, 1) is
            // pressed there and moved to (3, 1), and covers (2, 1) to (4, 1). The tile is laid by
            // the move, so its answer is the one kept, not that of the release.
            last = apply(g, t.kind == kindH ? Move(t.x + 1, t.y) : Move(t.x, t.y + 1));
            apply(g, Release());
        }
        return last;
    }
};

TEST(GameNamed, aNameOpensItsPuzzleAsOneStepThatUndoTakesBack) {
    // A name with its generator, one without, and a date: each must be said back just as it was
    // typed.
    for (const char* text : {"10-2-48213/2", "8-2-77", "2026-12-16"}) {
        NamedGame n;
        const std::string before = n.g.stateText();
        const int steps = n.g.history().stepsDone();
        const GameChanges c = n.g.openNamed(text);
        const PuzzleName name = *readPuzzleName(text).name;
        ASSERT_EQ(n.g.puzzle(), name) << text;
        EXPECT_TRUE(samePosition(n.g.board(), makePuzzle(name).board)) << text;
        EXPECT_EQ(said(c), (dailyDayOf(name) ? "puzzel van de dag " : "puzzel ") + std::string(text));
        EXPECT_EQ(n.g.history().stepsDone(), steps + 1);
        EXPECT_EQ(viewFault(n.g), "");
        n.g.apply(Command::of(Action::undo));
        const std::string now = n.g.stateText();
        // Only the text before "history" is compared: the undone opening stays there as a step to
        // redo, so the rest may differ.
        EXPECT_EQ(now.substr(0, now.find("history")), before.substr(0, before.find("history")))
            << "the game before, as it was";
        EXPECT_FALSE(n.g.puzzle());
        n.g.apply(Command::of(Action::redo));
        EXPECT_EQ(n.g.puzzle(), name);
    }
}

TEST(GameNamed, aNameThatOpensNothingLeavesTheGameAsItIs) {
    struct Case {
        const char* text;
        const char* says;
    };
    // Each name fails on something else: its form, the side, the level, the level for that side,
    // the generator, the calendar.
    const Case cases[] = {
        {"hallo", "geen puzzelnaam (zoals 10-2-48213/2 of 2026-12-16)"},
        {"9-2-5/2", "geen puzzel: geen bord van 9 \u00d7 9"},
        {"10-4-5/2", "geen puzzel: niveau 4 bestaat niet (1, 2 of 3)"},
        {"5-3-5/2", "geen puzzel: 5 \u00d7 5 komt tot niveau 1"},
        {"10-2-5/5", "geen puzzel: generator 5 kent deze Vullo niet"},
        {"2026-02-30", "geen puzzel: die datum bestaat niet"},
    };
    NamedGame n;
    n.g.openNamed("10-2-48213/2");
    // Taken once, with a puzzle in play. The cases share this one game, so a change made by an
    // earlier name would show in the later ones too. The clock stands still, as the puzzle's time
    // is part of the text.
    const std::string before = n.g.stateText();
    const std::uint64_t revision = n.g.stateRevision();
    for (const Case& k : cases) {
        EXPECT_EQ(said(n.g.openNamed(k.text)), k.says);
        EXPECT_EQ(n.g.stateText(), before) << k.text;
        EXPECT_EQ(n.g.stateRevision(), revision) << k.text;
    }
}

TEST(GameNamed, thePuzzleInPlayAgainStaysAsThePlayerHasIt) {
    NamedGame n;
    n.g.openNamed("10-2-48213/2");
    const Tile t = makePuzzle(*n.g.puzzle()).toLay.front();
    apply(n.g, Press(t.x, t.y));
    apply(n.g, t.kind == kindH ? Move(t.x + 1, t.y) : Move(t.x, t.y + 1));
    apply(n.g, Release());
    const std::string before = n.g.stateText();
    // The name is said again as if opened, yet the text keeps the laid tile and gains no step.
    EXPECT_EQ(said(n.g.openNamed("10-2-48213/2")), "puzzel 10-2-48213/2");
    EXPECT_EQ(n.g.stateText(), before);
}

TEST(GameNamed, dOpensThePuzzleOfTheCalendarsDay) {
    NamedGame n;
    // 2026-12-16 23:59:59 UTC, a Wednesday.
    std::int64_t seconds = 20803LL * 86400 + 86399;
    // The calendar reads `seconds` by reference, so adding 1 below moves the game's day: 20803 *
    // 86400 + 86399 + 1 is 20804 * 86400, the first second of the next day.
    n.g.setCalendar([&seconds] { return seconds; });
    const GameChanges c = n.g.apply(*commandForKey("D"));
    while (n.g.searching()) n.g.runSearch(16, false);
    ASSERT_EQ(n.g.puzzle(), dailyPuzzle(20803));
    EXPECT_EQ(n.g.puzzle()->dim, 10);
    // This is the answer to the key itself, so it has this text only if the puzzle was made within
    // that call; one still being made answers "puzzel maken..." instead.
    EXPECT_EQ(said(c), "puzzel van de dag 2026-12-16");
    // A tile laid: the count names the puzzle by its date.
    const Tile t = makePuzzle(*n.g.puzzle()).toLay.front();
    apply(n.g, Press(t.x, t.y));
    const GameChanges laid = apply(n.g, t.kind == kindH ? Move(t.x + 1, t.y) : Move(t.x, t.y + 1));
    EXPECT_NE(said(laid).find(" (puzzel 2026-12-16)"), std::string::npos) << said(laid);
    seconds += 1;  // Thursday
    n.g.apply(*commandForKey("D"));
    while (n.g.searching()) n.g.runSearch(16, false);
    EXPECT_EQ(n.g.puzzle(), dailyPuzzle(20804));
}

TEST(GameNamed, aDailySlowToMakeComesInSlicesAndIsOneStep) {
    TestSearchClock clock{100};
    // Tries up to 210 days, each in a new game, until one is still being made after the key's
    // answer. That day alone is checked, and the test ends there.
    for (std::int64_t day = 20801; day < 20801 + 7 * 30; ++day) {
        Game g{clock};
        g.setCalendar([day] { return day * 86400; });
        const int steps = g.history().stepsDone();
        const GameChanges asked = g.apply(*commandForKey("D"));
        if (!g.searching()) continue;
        EXPECT_EQ(said(asked), "puzzel maken...");
        EXPECT_FALSE(g.puzzle());
        std::optional<StatusMessage> last;
        while (g.searching()) {
            const GameChanges c = g.runSearch(16, false);
            // A slice may end without a status, so the latest one said is held until the making is
            // done.
            if (c.status) last = c.status;
        }
        ASSERT_EQ(g.puzzle(), dailyPuzzle(day));
        ASSERT_TRUE(last);
        EXPECT_EQ(frontend::statusText(*last), "puzzel van de dag " + dateText(day));
        EXPECT_TRUE(samePosition(g.board(), makePuzzle(dailyPuzzle(day)).board));
        // However many slices it took, the history grows by one, and a single undo leads back to
        // the free board.
        EXPECT_EQ(g.history().stepsDone(), steps + 1);
        g.apply(Command::of(Action::undo));
        EXPECT_FALSE(g.puzzle());
        return;
    }
    ADD_FAILURE() << "no daily took more than one try";
}

TEST(GameNamed, aPuzzlesTimeRunsWhileShownAndStopsWhenTheLastTileIsLaid) {
    NamedGame n;
    n.g.openNamed("10-2-48213/2");
    EXPECT_EQ(n.g.puzzleTimeMs(), 0);
    n.clock.now += 100'000;
    EXPECT_EQ(n.g.puzzleTimeMs(), 100'000);
    n.g.setShown(false);
    n.clock.now += 500'000;  // hidden: no time
    n.g.setShown(true);
    n.clock.now += 50'000;
    // A deduction named, then its tile: one hint.
    n.g.apply(Command::of(Action::hint));
    n.g.apply(Command::of(Action::hint));
    n.clock.now += 1'000;
    const GameChanges last = n.layAll();
    ASSERT_TRUE(last.solved);
    EXPECT_EQ(last.solved->name, (PuzzleName{10, 2, 48213, puzzleGeneratorGraded}));
    // 100,000 + 50,000 + 1,000 ms shown, without the 500,000 hidden: 151 seconds, said as 2:31.
    // Laying the tiles takes no time on this clock.
    EXPECT_EQ(last.solved->ms, 151'000);
    EXPECT_EQ(last.solved->hints, 1);
    EXPECT_EQ(said(last), "Gefeliciteerd ! Opgelost in 2:31 met 1 hint. Volgende: N.");
    n.clock.now += 60'000;
    EXPECT_EQ(n.g.puzzleTimeMs(), 151'000) << "stopped when solved";
    // Undo and redo of the last tile show the time again, and count nothing new.
    n.g.apply(Command::of(Action::undo));
    const GameChanges again = n.g.apply(Command::of(Action::redo));
    EXPECT_FALSE(again.solved);
    EXPECT_EQ(said(again), "Gefeliciteerd ! Opgelost in 2:31 met 1 hint. Volgende: N.");
}

TEST(GameNamed, aPuzzleSolvedBySearchOrAFreeBoardFilledCountsForNothing) {
    NamedGame n;
    n.g.openNamed("8-2-77");
    // Solve asks first in a puzzle; the second shows the solution.
    n.g.apply(Command::of(Action::solve));
    n.g.apply(Command::of(Action::solve));
    // The solution may be there at once or still be searched for; both are accepted, and the loop
    // below runs only for the second.
    EXPECT_TRUE(n.g.searching() || n.g.solutionShown());
    GameChanges end;
    while (n.g.searching()) {
        const GameChanges c = n.g.runSearch(1e9, false);
        if (c.status) end = c;
    }
    EXPECT_FALSE(end.solved);
    EXPECT_FALSE(n.g.puzzleSolvedMs());
    // The free board's congratulation stays as it was.
    TestSearchClock clock;
    Game free{clock};
    // The sides go 10, 8, 7, 5, 4.
    free.apply(Command::size(-1));
    free.apply(Command::size(-1));
    free.apply(Command::size(-1));
    free.apply(Command::size(-1));  // 4 x 4, green tile to place
    ASSERT_EQ(free.board().dim, 4);
    GameChanges last;
    // The first press puts the green tile on (1, 1). Five tiles of three cells follow: across from
    // (2, 1), (1, 2), (1, 3) and (1, 4), and down from (4, 2). That is 1 + 5 * 3 = 16 cells, the
    // whole board.
    for (const GameInput& in :
         {Press(1, 1), Press(2, 1), Move(3, 1), Release(), Press(1, 2), Move(2, 2), Release(), Press(1, 3), Move(2, 3),
          Release(), Press(1, 4), Move(2, 4), Release(), Press(4, 2), Move(4, 3), Release()}) {
        const GameChanges c = apply(free, in);
        // The input after the last tile is a release, which may say nothing, so only answers with
        // a status are kept.
        if (c.status) last = c;
    }
    EXPECT_FALSE(last.solved);
    EXPECT_EQ(said(last), "Gefeliciteerd ! Oplossing gevonden.");
}

}  // namespace
}  // namespace vullo::test
