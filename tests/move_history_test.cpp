// The undo history on its own: steps kept as what they changed undo and
// redo to the very boards they were made from, the oldest steps go past
// either bound (the number of steps, the tiles they name), and what is
// left still undoes to the right boards.
#include <gtest/gtest.h>

#include "core/board/board_text.h"
#include "core/history/move_history.h"
#include "support/board_rules.h"

namespace vullo::test {
namespace {

BoardModel boardOf(const char* text) {
    ParsedBoard parsed = boardFromText(text);
    EXPECT_TRUE(parsed.board) << describe(parsed.error);
    return parsed.board.value_or(BoardModel{});
}

// Board i of a long run of lay-and-lift steps: on even i the 4 x 4 board
// holds one tile, which of eight depends on i; on odd i none.
BoardModel layAndLiftBoard(std::size_t i) {
    BoardModel b = emptyBoardOfSize(4);
    b.setGreen(4, 4);
    if (i % 2 == 0) {
        const int k = static_cast<int>((i / 2) % 8);
        if (k < 4)
            b.layTile(kindH, 1, k + 1);
        else
            b.layTile(kindV, k - 3, 1);
    }
    return b;
}

TEST(MoveHistory, AStepOfEveryKindUndoesAndRedoesToItsBoards) {
    struct Case {
        const char* name;
        BoardModel before, after;
    };
    BoardModel thirteen = boardOf(
        "<-><-><-><->.\n<-><-><-><->.\n^^^^^^^^^^^^.\n||||||||||||^\nvvvvvvvvvvvv|\n"
        "............v\n......G......\n.............\n.............\n.............\n"
        ".............\n.............\n.............\n");
    BoardModel four = emptyBoardOfSize(4);
    four.greenX = 12;  // where the green tile last lay on the larger board
    four.greenY = 7;
    const Case cases[] = {
        {"layATile", boardOf("G...\n....\n....\n....\n"), boardOf("G<->\n....\n....\n....\n")},
        {"liftATile", boardOf("G...\n^...\n|...\nv...\n"), boardOf("G...\n....\n....\n....\n")},
        {"moveTheGreenTileOverTiles", boardOf("G<->\n....\n....\n....\n"), boardOf("....\n....\n..G.\n....\n")},
        {"fillTheBoard", boardOf("G...\n....\n....\n....\n"), boardOf("G<->\n<->^\n<->|\n<->v\n")},
        {"changeTheSizeOfAFullBoard", thirteen, four},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MoveHistory h;
        h.push(c.before, c.after);
        const BoardModel* back = h.undo();
        ASSERT_TRUE(back);
        EXPECT_TRUE(samePosition(*back, c.before)) << boardToText(*back);
        EXPECT_EQ(boardFault(*back), "");
        const BoardModel* forward = h.redo();
        ASSERT_TRUE(forward);
        EXPECT_TRUE(samePosition(*forward, c.after)) << boardToText(*forward);
    }
}

TEST(MoveHistory, AnAmendedStepEndsAtTheNewBoardAndGoesWhenItChangesNothing) {
    const BoardModel a = boardOf("G...\n....\n....\n....\n");
    const BoardModel b = boardOf(".G..\n....\n....\n....\n");
    const BoardModel c = boardOf("....\n..G.\n....\n....\n");
    MoveHistory h;
    h.push(a, b);
    EXPECT_TRUE(h.amendLast(c));
    EXPECT_EQ(h.steps(), 1u);
    EXPECT_TRUE(samePosition(*h.lastDone(), c));
    EXPECT_TRUE(samePosition(*h.undo(), a));
    h.redo();
    EXPECT_FALSE(h.amendLast(a));
    EXPECT_EQ(h.steps(), 0u);
    EXPECT_FALSE(h.canUndo());
}

TEST(MoveHistory, PastItsBoundTheOldestStepsGoAndTheRestUndoToTheirBoards) {
    MoveHistory h;
    const std::size_t total = MoveHistory::maxSteps + 2'345;
    for (std::size_t i = 1; i <= total; ++i) h.push(layAndLiftBoard(i - 1), layAndLiftBoard(i));
    ASSERT_EQ(h.steps(), MoveHistory::maxSteps);
    ASSERT_EQ(h.stepsDone(), MoveHistory::maxSteps);
    // Undo walks back to the board before the oldest step kept, board by
    // board, and no further.
    for (std::size_t i = total; i > total - MoveHistory::maxSteps; --i) {
        const BoardModel* back = h.undo();
        ASSERT_TRUE(back) << i;
        ASSERT_TRUE(samePosition(*back, layAndLiftBoard(i - 1))) << "undo to board " << i - 1;
    }
    EXPECT_FALSE(h.canUndo());
    EXPECT_EQ(h.undo(), nullptr);
    for (std::size_t i = total - MoveHistory::maxSteps + 1; i <= total; ++i)
        ASSERT_TRUE(samePosition(*h.redo(), layAndLiftBoard(i))) << "redo to board " << i;
    EXPECT_FALSE(h.canRedo());
    EXPECT_LT(h.bytes(), std::size_t{8} << 20);
}

// Steps that each lift and lay more than a hundred tiles meet the bound on
// tiles long before the one on steps.
TEST(MoveHistory, LargeStepsAreBoundByTheTilesTheyName) {
    BoardModel rows = emptyBoardOfSize(13);
    BoardModel columns = emptyBoardOfSize(13);
    for (int a = 1; a <= 13; ++a)
        for (int b = 1; b <= 10; b += 3) {
            rows.layTile(kindH, b, a);
            columns.layTile(kindV, a, b);
        }
    const auto boardAfter = [&](std::size_t i) -> const BoardModel& { return i % 2 ? columns : rows; };
    MoveHistory h;
    const std::size_t total = 30'000;
    for (std::size_t i = 1; i <= total; ++i) h.push(boardAfter(i - 1), boardAfter(i));
    const std::size_t kept = h.steps();
    EXPECT_LT(kept, total);
    EXPECT_LE(kept * 104, MoveHistory::maxTileChanges);
    EXPECT_GT((kept + 1) * 104, MoveHistory::maxTileChanges) << "no more went than the bound asks";
    for (std::size_t i = total; i > total - kept; --i) ASSERT_TRUE(samePosition(*h.undo(), boardAfter(i - 1))) << i;
    EXPECT_FALSE(h.canUndo());
}

// Whole games kept by the steps between them count by what they hold:
// every tile of both boards and the two puzzles' names, and they come
// back with their puzzles, given tiles and seeds of all 64 bits.
TEST(MoveHistory, StepsThatSwitchGamesKeepThemWholeAndCountByWhatTheyHold) {
    BoardModel full = emptyBoardOfSize(13);
    for (int a = 1; a <= 13; ++a)
        for (int b = 1; b <= 10; b += 3) full.layTile(kindH, b, a);
    PuzzleInPlay puzzle{{13, 3, 0xFEDCBA9876543210u}, {}};
    forTileCells(Tile{kindH, 4, 2}, [&](int x, int y, u8) { puzzle.given[x - 1][y - 1] = true; });
    const BoardModel free = emptyBoardOfSize(4);
    const auto stepAfter = [&](std::size_t i) {
        return i % 2 ? StepChange::switchBetween(full, puzzle, free, std::nullopt)
                     : StepChange::switchBetween(free, std::nullopt, full, puzzle);
    };
    MoveHistory h;
    const std::size_t total = 30'000;
    for (std::size_t i = 1; i <= total; ++i) h.push(stepAfter(i), i % 2 ? free : full);
    // 52 tiles and two names of five values each.
    const std::size_t kept = h.steps();
    EXPECT_LE(kept * 62, MoveHistory::maxTileChanges);
    EXPECT_GT((kept + 1) * 62, MoveHistory::maxTileChanges);
    EXPECT_EQ(h.step(kept - 1), stepAfter(total));
    EXPECT_EQ(h.step(kept - 2), stepAfter(total - 1));
    EXPECT_EQ(h.step(kept - 1).puzzleAfter, puzzle);
    EXPECT_EQ(h.step(kept - 2).puzzleBefore, puzzle);
    ASSERT_TRUE(samePosition(*h.undo(), free));
    ASSERT_TRUE(samePosition(*h.undo(), full));
}

TEST(MoveHistory, ANewStepAfterUndoingDropsTheStepsUndone) {
    MoveHistory h;
    for (std::size_t i = 1; i <= 6; ++i) h.push(layAndLiftBoard(i - 1), layAndLiftBoard(i));
    h.undo();
    h.undo();
    h.undo();
    BoardModel other = layAndLiftBoard(3);
    other.layTile(kindV, 1, 1);
    h.push(layAndLiftBoard(3), other);
    EXPECT_EQ(h.steps(), 4u);
    EXPECT_FALSE(h.canRedo());
    EXPECT_TRUE(samePosition(*h.undo(), layAndLiftBoard(3)));
    EXPECT_TRUE(samePosition(*h.undo(), layAndLiftBoard(2)));
}

}  // namespace
}  // namespace vullo::test
