// Puzzles in the game, without any window: N and Shift+N set one out,
// its given tiles stay whatever the player does, clear and undo stop at
// them, the hint and solve lead to its one covering, and a puzzle can be
// set up again as it was left.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/board_text.h"
#include "core/covering_count.h"
#include "core/key_table.h"
#include "core/move_history.h"
#include "core/puzzle.h"
#include "frontend/status_texts.h"
#include "support/game_inputs.h"
#include "support/hand_play_boards.h"
#include "support/param_names.h"
#include "support/test_search_clock.h"
#include "support/view_rules.h"

namespace vullo::test {
namespace {

// A game in a puzzle of side 8 (the size before the start-up size), set out
// by a key.
struct PuzzleGame {
    TestSearchClock clock;
    Game g{clock};

    explicit PuzzleGame(const char* key = "N", std::uint64_t seeds = 25) {
        g.seedPuzzles(seeds);
        g.apply(Command::size(-1));
        last = g.apply(*commandForKey(key)).status;
    }

    Puzzle puzzle() const { return makePuzzle(*g.puzzle()); }

    GameChanges operator()(const GameInput& in) {
        const GameChanges c = apply(g, in);
        if (c.status) last = c.status;
        EXPECT_EQ(viewFault(g), "") << "after " << in;
        return c;
    }
    void operator()(const std::vector<GameInput>& inputs) {
        for (const GameInput& in : inputs) (*this)(in);
    }

    // A press on the tile's anchor and a move along it: the player lays it.
    void lay(const Tile& t) {
        (*this)({Press(t.x, t.y), t.kind == kindH ? Move(t.x + 1, t.y) : Move(t.x, t.y + 1), Release()});
    }
    // The cursor keys that take the cursor from (1, 1), where it starts, to
    // (x, y); the first one only shows it.
    static std::vector<GameInput> cursorTo(int x, int y) {
        std::vector<GameInput> keys{Cursor(dirRight)};
        for (int i = 1; i < x; ++i) keys.push_back(Cursor(dirRight));
        for (int i = 1; i < y; ++i) keys.push_back(Cursor(dirDown));
        return keys;
    }

    int playersTiles() const { return g.board().tilesOnBoard() - static_cast<int>(tilesOn(puzzle().board).size()); }
    std::string statusText() const { return last ? frontend::statusText(*last) : "(none)"; }

    std::optional<StatusMessage> last;
};

// Every cell of a given tile still holds it, and is still given.
::testing::AssertionResult givenTilesStay(const PuzzleGame& p) {
    if (!p.g.puzzle()) return ::testing::AssertionFailure() << "the puzzle has ended";
    const BoardModel& given = p.puzzle().board;
    for (int y = 1; y <= given.dim; ++y)
        for (int x = 1; x <= given.dim; ++x) {
            if (given.cell(x, y) == cellEmpty) continue;
            const bool tile = given.cell(x, y) != cellGreen;
            if (p.g.board().cell(x, y) != given.cell(x, y) || p.g.fixedCells()[x - 1][y - 1] != tile)
                return ::testing::AssertionFailure() << "cell (" << x << ", " << y << ") changed:\n"
                                                     << boardToText(p.g.board());
        }
    return ::testing::AssertionSuccess();
}

// A tile that fits on the board now but is not one of the puzzle's
// covering.
Tile wrongTile(const Puzzle& p, const BoardModel& now) {
    for (const Tile& t : legalTiles(now))
        if (std::find(p.toLay.begin(), p.toLay.end(), t) == p.toLay.end()) return t;
    ADD_FAILURE() << "every tile that fits is right";
    return {};
}

TEST(GamePuzzle, NAndShiftNSetOutAPuzzleOfTheSizeInPlay) {
    for (const auto& [key, level] : {std::pair{"N", 2}, std::pair{"Shift+N", 3}}) {
        SCOPED_TRACE(key);
        PuzzleGame p(key);
        const Game& g = p.g;
        ASSERT_TRUE(g.puzzle());
        EXPECT_EQ(p.statusText(), "nieuwe puzzel");
        EXPECT_EQ(g.puzzle()->dim, 8);
        EXPECT_EQ(g.puzzle()->level, level);
        EXPECT_LT(g.puzzle()->seed, puzzleSeedLimit);
        // The name makes the same board again, and one covering completes it.
        EXPECT_TRUE(samePosition(g.board(), p.puzzle().board)) << boardToText(g.board());
        EXPECT_EQ(countCoverings(g.board()), 1u);
        EXPECT_TRUE(givenTilesStay(p));
        EXPECT_EQ(viewFault(g), "");
        EXPECT_FALSE(g.history().canUndo());
        EXPECT_FALSE(g.history().canRedo());
    }
}

TEST(GamePuzzle, EachPuzzleTakesTheNextSeedOfTheGamesSource) {
    PuzzleGame a("N", 9);
    PuzzleGame b("N", 9);
    EXPECT_EQ(a.g.puzzle(), b.g.puzzle());
    a.g.apply(*commandForKey("N"));
    b.g.apply(*commandForKey("N"));
    EXPECT_EQ(a.g.puzzle(), b.g.puzzle());
    PuzzleGame other("N", 10);
    EXPECT_NE(a.g.puzzle()->seed, other.g.puzzle()->seed);
}

// What a player may try on a given tile, from the puzzle as set out.
struct TryCase {
    const char* name;
    // Built from the first given tile and a cell of the board away from it.
    std::vector<GameInput> (*inputs)(const Tile& given, const BoardModel& board);
};

const TryCase tries[] = {
    {"pressAndDragOnIt", [](const Tile& t, const BoardModel&) {
         return std::vector{Press(t.x, t.y), Move(t.x + 1, t.y), Move(t.x, t.y + 1), Release()};
     }},
    {"deleteAtTheCursor", [](const Tile& t, const BoardModel&) {
         auto keys = PuzzleGame::cursorTo(t.x, t.y);
         keys.push_back(Lift());
         return keys;
     }},
    {"backspaceOnItsLastCell", [](const Tile& t, const BoardModel&) {
         auto keys = PuzzleGame::cursorTo(t.kind == kindH ? t.x + 2 : t.x, t.kind == kindH ? t.y : t.y + 2);
         keys.push_back(Lift());
         return keys;
     }},
    {"dragTheGreenTile", [](const Tile&, const BoardModel& b) {
         return std::vector{Press(b.greenX, b.greenY), Move(b.greenX == 1 ? 2 : 1, b.greenY), Release()};
     }},
    {"greenKeyElsewhere", [](const Tile&, const BoardModel& b) {
         auto keys = PuzzleGame::cursorTo(b.greenX == 1 ? 2 : 1, b.greenY);
         keys.push_back(Green());
         return keys;
     }},
    {"undoAtTheStart", [](const Tile&, const BoardModel&) { return std::vector{Undo(), Undo(), Redo()}; }},
};

void PrintTo(const TryCase& c, std::ostream* os) { *os << c.name; }

class GivenTile : public ::testing::TestWithParam<TryCase> {};

TEST_P(GivenTile, StaysWhateverThePlayerDoes) {
    PuzzleGame p;
    const Puzzle puzzle = p.puzzle();
    const Tile given = tilesOn(puzzle.board).front();
    p(GetParam().inputs(given, puzzle.board));
    EXPECT_TRUE(givenTilesStay(p));
    EXPECT_TRUE(samePosition(p.g.board(), puzzle.board)) << boardToText(p.g.board());
}

INSTANTIATE_TEST_SUITE_P(Tries, GivenTile, ::testing::ValuesIn(tries), NamedParam());

TEST(GamePuzzle, UndoTakesBackThePlayersTilesAndStopsAtTheStart) {
    PuzzleGame p;
    const Puzzle puzzle = p.puzzle();
    p.lay(puzzle.toLay[0]);
    p.lay(puzzle.toLay[1]);
    ASSERT_EQ(p.playersTiles(), 2);
    EXPECT_EQ(p.statusText(), "zet 2 / " + std::to_string(puzzle.toLay.size()) + " (puzzel " +
                                  puzzleNameText(puzzle.name) + ")");
    p({Undo(), Undo(), Undo(), Undo()});
    EXPECT_EQ(p.playersTiles(), 0);
    EXPECT_TRUE(givenTilesStay(p));
    p(Redo());
    EXPECT_EQ(p.playersTiles(), 1);
    EXPECT_EQ(p.statusText(), "zet 1 / " + std::to_string(puzzle.toLay.size()) + " (puzzel " +
                                  puzzleNameText(puzzle.name) + ")");

    // A new puzzle over this one: nothing to go back to.
    p.g.apply(*commandForKey("Shift+N"));
    p(Undo());
    EXPECT_EQ(p.playersTiles(), 0);
    EXPECT_EQ(p.g.puzzle()->level, 3);
}

TEST(GamePuzzle, ClearLiftsThePlayersTilesThenEndsThePuzzle) {
    PuzzleGame p;
    const Puzzle puzzle = p.puzzle();
    p.lay(puzzle.toLay[0]);
    p.lay(wrongTile(puzzle, p.g.board()));
    ASSERT_EQ(p.playersTiles(), 2);

    p(Clear());
    EXPECT_TRUE(samePosition(p.g.board(), puzzle.board));
    EXPECT_TRUE(givenTilesStay(p));
    EXPECT_EQ(p.statusText(), "zet 0 / " + std::to_string(puzzle.toLay.size()) + " (puzzel " +
                                  puzzleNameText(puzzle.name) + ")");
    p(Undo());
    EXPECT_EQ(p.playersTiles(), 2) << "the first clear is a step";
    p(Clear());

    p(Clear());
    EXPECT_FALSE(p.g.puzzle());
    EXPECT_EQ(p.g.board().tilesOnBoard(), 0);
    EXPECT_TRUE(p.g.board().greenPlaced);
    EXPECT_EQ(p.g.fixedCells(), CellFlags{});
    EXPECT_EQ(p.statusText(), "");
    p(Undo());
    EXPECT_EQ(p.g.board().tilesOnBoard(), 0) << "undo does not bring the puzzle back as loose tiles";

    p(Clear());
    EXPECT_FALSE(p.g.board().greenPlaced);
    // Tiles laid now are the player's, and the green tile moves again.
    p({Press(1, 1), Release()});
    EXPECT_TRUE(p.g.board().greenPlaced);
}

TEST(GamePuzzle, ANewSizeEndsThePuzzle) {
    PuzzleGame p;
    p(Size(+1));
    EXPECT_FALSE(p.g.puzzle());
    EXPECT_EQ(p.g.board().dim, 10);
    EXPECT_EQ(p.g.board().tilesOnBoard(), 0);
    EXPECT_EQ(p.g.fixedCells(), CellFlags{});
    EXPECT_EQ(viewFault(p.g), "");
}

TEST(GamePuzzle, HintsLayTheOneCoveringToTheCongratulation) {
    for (const char* key : {"N", "Shift+N"}) {
        PuzzleGame p(key);
        const Puzzle puzzle = p.puzzle();
        const int toLay = static_cast<int>(puzzle.toLay.size());
        for (int i = 1; i < toLay; ++i) {
            p(Hint());
            EXPECT_EQ(p.last, puzzleCountMessage(i, toLay, puzzle.name));
        }
        p(Hint());
        EXPECT_EQ(p.statusText(), "Gefeliciteerd ! Oplossing gevonden.");
        BoardModel solved = puzzle.board;
        for (const Tile& t : puzzle.toLay) solved.layTile(t.kind, t.x, t.y);
        EXPECT_TRUE(samePosition(p.g.board(), solved));
        EXPECT_TRUE(givenTilesStay(p));
    }
}

TEST(GamePuzzle, AWrongTileGetsNoHint) {
    PuzzleGame p;
    p.lay(wrongTile(p.puzzle(), p.g.board()));
    p(Hint());
    EXPECT_EQ(p.last, StatusMessage{Status::noCoveringWithTiles});
    EXPECT_EQ(p.playersTiles(), 1);
}

TEST(GamePuzzle, SolveSearchesFromTheGivenTiles) {
    PuzzleGame p("Shift+N");
    const Puzzle puzzle = p.puzzle();
    p.lay(wrongTile(puzzle, p.g.board()));
    const BoardModel withWrongTile = p.g.board();

    p.g.apply(Command::of(Action::solve));
    EXPECT_TRUE(givenTilesStay(p)) << "the search starts from them";
    GameChanges end;
    while (p.g.searching()) end = p.g.runSearch(1e9, false);
    ASSERT_TRUE(end.status);
    EXPECT_EQ(end.status->id, Status::solved);
    BoardModel solved = puzzle.board;
    for (const Tile& t : puzzle.toLay) solved.layTile(t.kind, t.x, t.y);
    EXPECT_TRUE(samePosition(p.g.board(), solved)) << boardToText(p.g.board());
    EXPECT_TRUE(givenTilesStay(p));
    EXPECT_EQ(viewFault(p.g), "");

    p(Undo());
    EXPECT_TRUE(samePosition(p.g.board(), withWrongTile));
}

}  // namespace
}  // namespace vullo::test
