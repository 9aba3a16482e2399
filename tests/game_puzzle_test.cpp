// Puzzles in the game, without any window: N and Shift+N set one out,
// its given tiles stay whatever the player does, clear stops at them and
// undo goes back across them only to the game before, the hint and solve lead to its one covering, and a puzzle can be
// set up again as it was left.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/board/board_text.h"
#include "core/covering/covering_count.h"
#include "core/game/key_table.h"
#include "core/history/move_history.h"
#include "core/puzzle/dead_end.h"
#include "core/puzzle/puzzle.h"
#include "frontend/status_texts.h"
#include "support/game_inputs.h"
#include "support/hand_play_boards.h"
#include "support/param_names.h"
#include "support/test_search_clock.h"
#include "support/view_rules.h"
#include "core/puzzle/reasoning.h"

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
    // 8 x 8 reaches level 2 at most: Shift+N makes one of level 2, and
    // says so.
    const struct {
        const char* key;
        int level;
        const char* status;
    } cases[] = {{"N", 2, "nieuwe puzzel"},
                 {"Shift+N", 2, "nieuwe puzzel op niveau 2: 8 \u00d7 8 komt niet tot niveau 3"}};
    for (const auto& [key, level, status] : cases) {
        SCOPED_TRACE(key);
        PuzzleGame p(key);
        const Game& g = p.g;
        ASSERT_TRUE(g.puzzle());
        EXPECT_EQ(p.statusText(), status);
        EXPECT_EQ(g.puzzle()->dim, 8);
        EXPECT_EQ(g.puzzle()->level, level);
        EXPECT_LT(g.puzzle()->seed, puzzleSeedLimit);
        // The name makes the same board again, and one covering completes it.
        EXPECT_TRUE(samePosition(g.board(), p.puzzle().board)) << boardToText(g.board());
        EXPECT_EQ(countCoverings(g.board()), 1u);
        EXPECT_TRUE(givenTilesStay(p));
        EXPECT_EQ(viewFault(g), "");
        EXPECT_TRUE(g.history().canUndo()) << "setting it out is a step";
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
    {"pressAndDragOnIt",
     [](const Tile& t, const BoardModel&) {
         return std::vector{Press(t.x, t.y), Move(t.x + 1, t.y), Move(t.x, t.y + 1), Release()};
     }},
    {"deleteAtTheCursor",
     [](const Tile& t, const BoardModel&) {
         auto keys = PuzzleGame::cursorTo(t.x, t.y);
         keys.push_back(Lift());
         return keys;
     }},
    {"backspaceOnItsLastCell",
     [](const Tile& t, const BoardModel&) {
         auto keys = PuzzleGame::cursorTo(t.kind == kindH ? t.x + 2 : t.x, t.kind == kindH ? t.y : t.y + 2);
         keys.push_back(Lift());
         return keys;
     }},
    {"dragTheGreenTile",
     [](const Tile&, const BoardModel& b) {
         return std::vector{Press(b.greenX, b.greenY), Move(b.greenX == 1 ? 2 : 1, b.greenY), Release()};
     }},
    {"greenKeyElsewhere",
     [](const Tile&, const BoardModel& b) {
         auto keys = PuzzleGame::cursorTo(b.greenX == 1 ? 2 : 1, b.greenY);
         keys.push_back(Green());
         return keys;
     }},
    {"undoToTheGameBeforeAndRedo",
     [](const Tile&, const BoardModel&) {
         return std::vector{Undo(), Undo(), Redo(), Redo()};
     }},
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

// A 13 x 13 game whose first Shift+N takes more than one try to make, on a
// clock on which every reading is 100 ms later: its first slice (of 50 ms)
// ends after one try, and so does every slice after it.
struct SlowPuzzleGame {
    TestSearchClock clock{100};
    std::optional<Game> game;
    std::string before;
    int stepsBefore = 0;
    GameChanges asked;

    SlowPuzzleGame() {
        for (std::uint64_t seeds = 0; seeds < 20; ++seeds) {
            Game& g = game.emplace(clock);
            g.seedPuzzles(seeds);
            g.apply(Command::size(1));
            g.apply(Command::size(1));
            before = g.stateText();
            stepsBefore = g.history().stepsDone();
            asked = g.apply(*commandForKey("Shift+N"));
            if (g.searching()) return;
        }
        ADD_FAILURE() << "no puzzle took more than one try";
    }
};

TEST(GamePuzzle, APuzzleSlowToMakeIsMadeInSlicesWhileOnlyStopActs) {
    SlowPuzzleGame s;
    Game& g = *s.game;
    ASSERT_TRUE(g.searching());
    ASSERT_TRUE(s.asked.status);
    EXPECT_EQ(frontend::statusText(*s.asked.status), "puzzel maken...");
    EXPECT_EQ(g.searchPhase(), Game::SearchPhase::running);
    EXPECT_FALSE(g.puzzle());
    EXPECT_EQ(g.stateText(), s.before) << "nothing changes until the puzzle is made";
    for (const char* key : {"H", "N", "Ctrl+Z", "Delete"}) EXPECT_TRUE(g.apply(*commandForKey(key)).ignored) << key;
    EXPECT_TRUE(g.apply(Command::at(Action::press, 3, 3)).ignored);
    EXPECT_FALSE(g.apply(Command::of(Action::step)).ignored) << "taken, and does nothing to it";
    EXPECT_TRUE(g.searching());

    int slices = 0;
    std::optional<StatusMessage> last;
    while (g.searching() && slices < 10000) {
        const GameChanges c = g.runSearch(16, false);
        if (c.status) last = c.status;
        ++slices;
    }
    ASSERT_FALSE(g.searching());
    EXPECT_GT(slices, 0);
    ASSERT_TRUE(g.puzzle());
    EXPECT_EQ(g.puzzle()->dim, 13);
    EXPECT_EQ(g.puzzle()->level, 3);
    ASSERT_TRUE(last);
    EXPECT_EQ(frontend::statusText(*last), "nieuwe puzzel");
    EXPECT_TRUE(samePosition(g.board(), makePuzzle(*g.puzzle()).board)) << "the puzzle one call makes";
    EXPECT_EQ(viewFault(g), "");
    EXPECT_NE(g.stateText(), s.before);
    // Setting it out is one step: undo brings back the game before.
    EXPECT_FALSE(g.apply(*commandForKey("Ctrl+Z")).ignored);
    EXPECT_FALSE(g.puzzle());
    EXPECT_EQ(g.history().stepsDone(), s.stepsBefore);
}

TEST(GamePuzzle, StopGivesUpAPuzzleBeingMade) {
    SlowPuzzleGame s;
    Game& g = *s.game;
    ASSERT_TRUE(g.searching());
    const GameChanges c = g.apply(Command::of(Action::stop));
    EXPECT_FALSE(c.ignored);
    EXPECT_FALSE(g.searching());
    EXPECT_EQ(g.searchPhase(), Game::SearchPhase::idle);
    ASSERT_TRUE(c.status);
    EXPECT_EQ(frontend::statusText(*c.status), "zet groene tegel") << "the status of the board as it was";
    EXPECT_EQ(g.stateText(), s.before);
    EXPECT_FALSE(g.puzzle());
    EXPECT_TRUE(g.runSearch(16, false).ignored) << "nothing left to make";
    // The next N makes a puzzle again.
    g.apply(*commandForKey("N"));
    while (g.searching()) g.runSearch(16, false);
    EXPECT_TRUE(g.puzzle());
}

// The program closing while a puzzle is made gives it up as stop does:
// the game is kept as it was, with no step of the puzzle.
TEST(GamePuzzle, AbandonGivesUpAPuzzleBeingMade) {
    SlowPuzzleGame s;
    Game& g = *s.game;
    ASSERT_TRUE(g.searching());
    const GameChanges c = g.abandonSearch();
    EXPECT_FALSE(c.ignored);
    EXPECT_FALSE(g.searching());
    ASSERT_TRUE(c.status);
    EXPECT_EQ(frontend::statusText(*c.status), "zet groene tegel");
    EXPECT_EQ(g.stateText(), s.before);
    EXPECT_EQ(g.history().stepsDone(), s.stepsBefore);
    EXPECT_FALSE(g.puzzle());
    EXPECT_TRUE(g.abandonSearch().ignored) << "nothing left to give up";
}

TEST(GamePuzzle, UndoTakesBackThePlayersTilesThenTheNewPuzzle) {
    PuzzleGame p;
    const Puzzle puzzle = p.puzzle();
    p.lay(puzzle.toLay[0]);
    p.lay(puzzle.toLay[1]);
    ASSERT_EQ(p.playersTiles(), 2);
    EXPECT_EQ(p.statusText(),
              "zet 2 / " + std::to_string(puzzle.toLay.size()) + " (puzzel " + puzzleNameText(puzzle.name) + ")");
    p({Undo(), Undo()});
    EXPECT_EQ(p.playersTiles(), 0);
    EXPECT_TRUE(givenTilesStay(p));
    p(Undo());
    EXPECT_FALSE(p.g.puzzle()) << "the game before the puzzle";
    p({Redo(), Redo()});
    EXPECT_EQ(p.playersTiles(), 1);
    EXPECT_EQ(p.statusText(),
              "zet 1 / " + std::to_string(puzzle.toLay.size()) + " (puzzel " + puzzleNameText(puzzle.name) + ")");

    // A new puzzle over this one: undo brings this one back as it was.
    p.g.apply(*commandForKey("Shift+N"));
    EXPECT_NE(*p.g.puzzle(), puzzle.name);
    p(Undo());
    EXPECT_EQ(*p.g.puzzle(), puzzle.name);
    EXPECT_EQ(p.playersTiles(), 1);
    EXPECT_TRUE(givenTilesStay(p));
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
    EXPECT_EQ(p.statusText(),
              "zet 0 / " + std::to_string(puzzle.toLay.size()) + " (puzzel " + puzzleNameText(puzzle.name) + ")");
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
    EXPECT_TRUE(p.g.puzzle()) << "undo brings the puzzle back, not loose tiles";
    EXPECT_TRUE(samePosition(p.g.board(), puzzle.board));
    EXPECT_TRUE(givenTilesStay(p));
    p(Redo());
    EXPECT_FALSE(p.g.puzzle());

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

// The cells the view marks for the hint (bit hintMarked), or outlines
// (hintTileMask).
std::vector<Cell> hintCellsShown(const Game& g, u8 bit) {
    std::vector<Cell> cells;
    for (int y = 1; y <= g.view().dim; ++y)
        for (int x = 1; x <= g.view().dim; ++x)
            if (g.view().hintAt(x, y) & bit) cells.push_back(Cell{static_cast<u8>(x), static_cast<u8>(y)});
    return cells;
}

// The cells a crossed tile lies over.
int crossedCellsShown(const Game& g) {
    int cells = 0;
    for (int y = 1; y <= g.view().dim; ++y)
        for (int x = 1; x <= g.view().dim; ++x) cells += g.view().crossedAt(x, y) != 0;
    return cells;
}

std::vector<Cell> cellsOf(const Tile& t) {
    std::vector<Cell> cells;
    forTileCells(t, [&](int x, int y, u8) { cells.push_back(Cell{static_cast<u8>(x), static_cast<u8>(y)}); });
    return cells;
}

// H after H: each first H marks and names a deduction and lays nothing;
// for a look-ahead the next ones step through its chain; the next lays the
// tile the rules found then, or crosses out the tile they ruled out; to the
// congratulation, on the one covering.
TEST(GamePuzzle, HintsNameADeductionThenLayItToTheCongratulation) {
    for (const auto& [dim, key] : {std::pair{8, "N"}, std::pair{11, "Shift+N"}}) {
        SCOPED_TRACE(key);
        PuzzleGame p("N");
        while (p.g.board().dim != dim) p(Size(+1));
        p.g.apply(*commandForKey(key));
        const Puzzle puzzle = p.puzzle();
        const int toLay = static_cast<int>(puzzle.toLay.size());
        int laid = 0;
        int crossed = 0;
        // The rules applied alongside, one deduction a hint.
        Reasoning rules(puzzle.board);
        for (int presses = 0; p.statusText().rfind("Gefeliciteerd", 0) != 0 && presses < 400; presses += 2) {
            const BoardModel before = p.g.board();
            const auto deduction = rules.next(Rule::twoAhead);
            ASSERT_TRUE(deduction.has_value());
            p(Hint());
            // Marked and named, nothing laid.
            ASSERT_EQ(p.statusText().rfind("hint: ", 0), 0u) << p.statusText();
            EXPECT_TRUE(samePosition(p.g.board(), before));
            EXPECT_FALSE(hintCellsShown(p.g, hintMarked).empty());
            const std::string named = p.statusText();
            if (deduction->rule >= Rule::lookAhead) {
                // The tile tried, the chain's tiles, the dead end.
                for (std::size_t step = 0; step < deduction->chain.size() + 2; ++step) {
                    p(Hint());
                    EXPECT_EQ(p.statusText().rfind(step == 0                         ? "hint: probeer"
                                                   : step <= deduction->chain.size() ? "hint: dan moet"
                                                                                     : "hint: en dan",
                                                   0),
                              0u)
                        << p.statusText();
                    EXPECT_TRUE(samePosition(p.g.board(), before));
                }
            }
            p(Hint());
            if (named == "hint: hier past maar \u00e9\u00e9n tegel") {
                ++laid;
                EXPECT_EQ(p.g.board().tilesOnBoard(), before.tilesOnBoard() + 1);
                // The tile laid is the one the rules found on the board before.
                ASSERT_TRUE(deduction->lays);
                BoardModel want = before;
                want.layTile(deduction->tile.kind, deduction->tile.x, deduction->tile.y);
                EXPECT_TRUE(samePosition(p.g.board(), want));
            } else {
                ++crossed;
                EXPECT_FALSE(deduction->lays);
                EXPECT_EQ(p.statusText(), "hint: deze tegel valt af");
                EXPECT_TRUE(samePosition(p.g.board(), before));
                EXPECT_GE(crossedCellsShown(p.g), 3);
            }
            EXPECT_TRUE(hintCellsShown(p.g, hintMarked).empty());
            EXPECT_TRUE(hintCellsShown(p.g, hintTileMask).empty());
        }
        EXPECT_EQ(laid, toLay);
        // The hint's last tile finishes the puzzle; a deduction and its tile are one hint.
        const std::string hints = " met " + std::to_string(laid + crossed) + " hints. Volgende: N.";
        EXPECT_TRUE(p.statusText().ends_with(hints)) << p.statusText();
        if (std::string(key) == "Shift+N") {
            EXPECT_GT(crossed, 0);
        }
        BoardModel solved = puzzle.board;
        for (const Tile& t : puzzle.toLay) solved.layTile(t.kind, t.x, t.y);
        EXPECT_TRUE(samePosition(p.g.board(), solved));
        EXPECT_TRUE(givenTilesStay(p));
    }
}

// The first H names a deduction; a change of the board before the second
// drops it, and the next H names one anew instead of laying.
TEST(GamePuzzle, AHintNamedOnAnotherBoardIsNotLaid) {
    PuzzleGame p;
    p(Hint());
    ASSERT_EQ(p.statusText().rfind("hint: ", 0), 0u);
    const Tile right = p.puzzle().toLay.back();
    p.lay(right);
    EXPECT_TRUE(hintCellsShown(p.g, hintMarked).empty());
    const int tiles = p.g.board().tilesOnBoard();
    p(Hint());
    EXPECT_EQ(p.statusText().rfind("hint: ", 0), 0u);
    EXPECT_EQ(p.g.board().tilesOnBoard(), tiles);
}

// A wrong tile is outlined and named with its reason, as the board shows
// it with that tile: the cell it leaves without a tile, the region it
// closes off; when neither shows at once, the dead end the rules run into
// from it, the tiles they lay on the way outlined before it; else (a tile the rules cannot
// refute) that it is not in the puzzle's one covering.
TEST(GamePuzzle, AWrongTileIsOutlinedAndNamedWithItsReason) {
    // The first wrong tile of each kind of reason, on puzzles with none and
    // with half of their tiles laid right.
    std::set<std::string> seen;
    const std::string wrong = "deze tegel hoort er niet bij: ";
    for (const int dim : {8, 11})
        for (const bool halfLaid : {false, true}) {
            PuzzleGame p;
            while (p.g.board().dim != dim) p(Size(+1));
            p.g.apply(*commandForKey("Shift+N"));
            const Puzzle puzzle = p.puzzle();
            const std::size_t right = halfLaid ? puzzle.toLay.size() / 2 : 0;
            for (std::size_t i = 0; i < right; ++i) p.lay(puzzle.toLay[i]);
            const BoardModel board = p.g.board();
            for (int y = 1; y <= board.dim; ++y)
                for (int x = 1; x <= board.dim; ++x)
                    for (const char kind : {kindH, kindV}) {
                        const Tile t{kind, static_cast<u8>(x), static_cast<u8>(y)};
                        if (std::find(puzzle.toLay.begin(), puzzle.toLay.end(), t) != puzzle.toLay.end()) continue;
                        bool free = true;
                        forTileCells(t, [&](int cx, int cy, u8) {
                            free = free && board.inBoard(cx, cy) && board.cell(cx, cy) == cellEmpty;
                        });
                        if (!free) continue;
                        BoardModel with = board;
                        with.layTile(kind, x, y);
                        const std::optional<DeadEnd> end = deadEndOf(with);
                        p.lay(t);
                        p(Hint());
                        const std::string said = p.statusText();
                        const std::vector<Tile> outlined = p.g.tutor().shown().outlined;
                        const std::string reason = end ? (end->reason == Reason::region ? "region" : "dry")
                                                   : said.rfind(wrong + "de tegels die dan", 0) == 0 ? "followed"
                                                                                                     : "none";
                        if (!seen.insert(reason).second) {
                            p(Undo());
                            continue;
                        }
                        SCOPED_TRACE(reason);
                        if (end) {
                            EXPECT_EQ(said, end->reason == Reason::region
                                                ? wrong + "hij sluit een gebied van " +
                                                      std::to_string(end->cells.size()) + " cellen af"
                                                : wrong + "de blauwe stip krijgt dan geen tegel meer");
                        } else if (reason == "none") {
                            EXPECT_EQ(said, wrong + "hij zit niet in de enige oplossing");
                        }
                        for (int again = 0; again < 2; ++again) {
                            if (again) p(Hint());
                            EXPECT_EQ(p.statusText(), said);
                            EXPECT_EQ(p.playersTiles(), static_cast<int>(right) + 1);
                            ASSERT_FALSE(outlined.empty());
                            EXPECT_EQ(outlined.back(), t);
                            EXPECT_EQ(hintCellsShown(p.g, hintMarked), end ? end->cells : p.g.tutor().shown().marked);
                            EXPECT_EQ(hintCellsShown(p.g, hintMarked).empty(), reason == "none");
                        }
                        if (reason == "followed") {
                            // The tiles the rules lay after it fit one after
                            // the other, around the dead end's empty cells.
                            BoardModel followed = with;
                            for (std::size_t i = 0; i + 1 < outlined.size(); ++i) {
                                const Tile& f = outlined[i];
                                forTileCells(f, [&](int cx, int cy, u8) {
                                    ASSERT_TRUE(followed.inBoard(cx, cy) && followed.cell(cx, cy) == cellEmpty);
                                });
                                followed.layTile(f.kind, f.x, f.y);
                            }
                            for (const Cell& c : p.g.tutor().shown().marked)
                                EXPECT_EQ(followed.cell(c.x, c.y), cellEmpty);
                        } else {
                            EXPECT_EQ(hintCellsShown(p.g, hintTileMask), cellsOf(t));
                        }
                        p(Undo());
                    }
        }
    // On these puzzles the rules refute every wrong tile: "none" is left
    // for a tile they cannot.
    for (const char* reason : {"dry", "region", "followed"}) EXPECT_EQ(seen.count(reason), 1u) << reason;
}

// A puzzle that comes back into the game without the covering it was made
// with, a wrong tile of the player's on it: the hint finds the covering
// anew, names the wrong tile, and once it is lifted teaches again.
struct Comeback {
    const char* name;
    void (*bringBack)(PuzzleGame& p);
};

const Comeback comebacks[] = {
    {"fromItsSavedText",
     [](PuzzleGame& p) {
         const std::string text = p.g.stateText();
         p(Size(+1));
         ASSERT_FALSE(p.g.puzzle());
         ASSERT_EQ(p.g.readStateText(text), std::nullopt);
     }},
    {"undoAcrossANewSize",
     [](PuzzleGame& p) {
         p({Size(+1), Undo()});
     }},
    {"redoAcrossItsSettingOut",
     [](PuzzleGame& p) {
         p({Undo(), Undo(), Redo(), Redo()});
     }},
};

void PrintTo(const Comeback& c, std::ostream* os) { *os << c.name; }

class PuzzleComeback : public ::testing::TestWithParam<Comeback> {};

TEST_P(PuzzleComeback, TheHintKnowsItsCoveringAgain) {
    PuzzleGame p;
    const Puzzle puzzle = p.puzzle();
    const Tile wrong = wrongTile(puzzle, p.g.board());
    p.lay(wrong);
    GetParam().bringBack(p);
    ASSERT_EQ(p.g.puzzle(), puzzle.name);
    ASSERT_EQ(p.playersTiles(), 1);
    EXPECT_EQ(p.g.tutor().covering(), puzzle.toLay);

    p(Hint());
    EXPECT_EQ(p.statusText().rfind("deze tegel hoort er niet bij", 0), 0u) << p.statusText();
    EXPECT_EQ(p.playersTiles(), 1);
    p({Press(wrong.x, wrong.y), Release()});
    ASSERT_EQ(p.playersTiles(), 0);
    p(Hint());
    EXPECT_EQ(p.statusText().rfind("hint: ", 0), 0u) << p.statusText();
    EXPECT_EQ(p.playersTiles(), 0);
}

INSTANTIATE_TEST_SUITE_P(Ways, PuzzleComeback, ::testing::ValuesIn(comebacks), NamedParam());

TEST(GamePuzzle, SolveSearchesFromTheGivenTiles) {
    PuzzleGame p("Shift+N");
    const Puzzle puzzle = p.puzzle();
    p.lay(wrongTile(puzzle, p.g.board()));
    const BoardModel withWrongTile = p.g.board();

    // In a puzzle solve asks first; the second shows the solution.
    p.g.apply(Command::of(Action::solve));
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
