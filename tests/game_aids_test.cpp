// The game's aids to winning, without any window: when the green-cell
// discs show and on which cells, how they get along with the tiles and the
// marks, and the hint's tile and its place in the history. What a hint
// lays and says on given boards is in the play table of game_test.cpp.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/complete.h"
#include "support/disc_rules.h"
#include "support/game_inputs.h"
#include "support/param_names.h"

namespace vullo::test {
namespace {

// Plays inputs on a game, checking after each one that the discs a
// front-end shows from the changes are the game's, and are the ones due.
struct AidsPlay {
    Game g;
    ShownAids shown;

    GameChanges play(const GameInput& in) {
        const GameChanges c = apply(g, in);
        EXPECT_EQ(shown.apply(c, g.board()), "") << "after " << in;
        EXPECT_EQ(cellsDiffer(g.discs(), discsDue(g)), "") << "after " << in;
        EXPECT_EQ(cellsDiffer(shown.discs(), g.discs()), "") << "shown after " << in;
        return c;
    }
    void play(const std::vector<GameInput>& inputs) {
        for (const GameInput& in : inputs) play(in);
    }
};

struct WhenCase {
    const char* name;
    std::vector<GameInput> inputs;  // from the start-up board
    bool shown;
};

void PrintTo(const WhenCase& c, std::ostream* os) { *os << c.name; }

const WhenCase whenCases[] = {
    {"notAtStartUp", {}, false},
    {"afterASizeChange", {Size(0)}, true},
    {"afterClearHasTakenTheGreenTile", {Cursor(dirRight), Lay(dirRight), Clear(), Clear()}, true},
    {"notWhileClearLeavesTheGreenTile", {Cursor(dirRight), Lay(dirRight), Clear()}, false},
    {"notOnceTheGreenTileIsDown", {Size(0), Press(2, 2), Release()}, false},
    {"afterAnUndoThatTakesTheGreenTileAway", {Size(0), Press(2, 2), Release(), Undo()}, true},
    {"notAfterARedoThatPutsItBack", {Size(0), Press(2, 2), Release(), Undo(), Redo()}, false},
    {"notAfterUndoingTheSizeChange", {Size(0), Undo()}, false},
    {"withMOnABoardWithTheGreenTile", {Discs()}, true},
    {"notWhenMSwitchesThemOffAgain", {Discs(), Discs()}, false},
    {"withMStillOnAfterASizeChangeAndANewGreenTile", {Discs(), Size(+1), Press(3, 3), Release()}, true},
    {"whileWaitingForTheGreenTileWithMOff", {Discs(), Size(0), Discs()}, true},
};

class DiscsShow : public ::testing::TestWithParam<WhenCase> {};

TEST_P(DiscsShow, WhileTheBoardWaitsForTheGreenTileOrMSwitchesThemOn) {
    AidsPlay p;
    p.play(GetParam().inputs);
    EXPECT_EQ(countCells(p.g.discs()) > 0, GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(When, DiscsShow, ::testing::ValuesIn(whenCases), NamedParam());

// On an empty board every cell the core names gets a disc, and no other.
TEST(Discs, AreTheCoverableGreenCellsOnEverySize) {
    for (int i = dimIndexMin; i <= dimIndexMax; ++i) {
        const int dim = dimTable[i];
        AidsPlay p;
        p.play(Size(0));
        while (p.g.board().dim > dim) p.play(Size(-1));
        while (p.g.board().dim < dim) p.play(Size(+1));
        const GameChanges c = p.play(Size(0));
        const CellFlags want = coverableGreenCells(dim);
        EXPECT_EQ(cellsDiffer(p.g.discs(), want), "") << dim;
        ASSERT_TRUE(c.discs) << dim;
        EXPECT_EQ(cellsDiffer(c.discs->drawn, want), "") << dim;
    }
}

TEST(Discs, ATileHidesItsDiscsAndLiftingItBringsThemBack) {
    AidsPlay p;
    p.play(Discs());
    ASSERT_TRUE(p.g.discs()[0][0]);  // (1, 1) on 10 x 10
    p.play(Cursor(dirRight));
    GameChanges c = p.play(Lay(dirRight));
    ASSERT_EQ(c.laid, (Tile{kindH, 1, 1}));
    // The tile is drawn over the disc; taking the disc off would cut a
    // hole in the tile.
    EXPECT_FALSE(c.discs && c.discs->erased[0][0]);
    EXPECT_FALSE(p.g.discs()[0][0]);
    c = p.play(Lift());
    ASSERT_TRUE(c.discs);
    EXPECT_TRUE(c.discs->drawn[0][0]);
    EXPECT_EQ(countCells(c.discs->drawn), 1);
}

TEST(Discs, MarksOverDiscsAreDrawnAgainWhenTheDiscsChangeUnderThem) {
    AidsPlay p;
    p.play(Move(1, 1));
    const Candidate marks{dirRight | dirDown, 1, 1};
    ASSERT_EQ(p.g.press().hintSet, marks.set);
    for (int round = 0; round < 2; ++round) {
        const GameChanges c = p.play(Discs());
        EXPECT_EQ(c.erasedMarks, marks) << round;
        EXPECT_EQ(c.drawnMarks, marks) << round;
        ASSERT_TRUE(c.discs) << round;
        EXPECT_EQ(c.discs->drawn[0][0], round == 0);
    }
    // Marks away from the discs are left as they are.
    p.play(Move(2, 2));
    const GameChanges c = p.play(Discs());
    EXPECT_FALSE(c.erasedMarks || c.drawnMarks);
    // Erasing marks takes the discs under them along: they come back.
    const GameChanges away = p.play(Move(1, 1));
    ASSERT_TRUE(away.erasedMarks);
    const GameChanges back = p.play(Move(5, 6));
    ASSERT_TRUE(back.discs);
    EXPECT_TRUE(back.discs->drawn[0][0]);
}

TEST(Discs, GoForASearchAndComeBackWithItsResult) {
    AidsPlay p;
    p.play(Size(0));
    ASSERT_GT(countCells(p.g.discs()), 0);
    // The search's own redraws take them away from the picture.
    const GameChanges begin = p.g.beginSearch();
    EXPECT_FALSE(begin.discs);
    EXPECT_EQ(countCells(p.g.discs()), 0);
    // H and M are ignored while it runs.
    EXPECT_FALSE(p.g.toggleDiscs().discs);
    EXPECT_FALSE(p.g.discsOn());
    const GameChanges hint = p.g.hint();
    EXPECT_FALSE(hint.laid || hint.status);
    const GameChanges end = p.g.endSearch(resultNoSolution, 0);
    ASSERT_TRUE(end.redraw && end.discs);
    EXPECT_EQ(cellsDiffer(end.discs->drawn, coverableGreenCells(10)), "");
}

TEST(Hint, LaysItsTileAsAHandMoveAfterTheMarksAreErased) {
    AidsPlay p;
    p.play({Size(-1), Size(-1), Press(1, 1), Release(), Move(1, 3), Press(1, 3)});  // 7 x 7, a press going on
    ASSERT_EQ(p.g.board().dim, 7);
    ASSERT_EQ(p.g.press().pressMode, pressOnEmptyCell);
    const Completion whole = completeBoard(p.g.board());
    ASSERT_TRUE(whole.solved());
    const GameChanges c = p.play(Hint());
    EXPECT_TRUE(c.erasedMarks);
    EXPECT_EQ(c.laid, whole.tiles.front());
    EXPECT_FALSE(c.redraw);
    EXPECT_EQ(c.status, moveCountMessage(1, 16));
    EXPECT_EQ(p.g.press().pressMode, pressNone);
    EXPECT_EQ(p.g.history().stepsDone(), 4u);  // two sizes, the green tile, the hint
    // Undone, it is gone; redone, it is back, and the count with it.
    EXPECT_EQ(p.play(Undo()).status, StatusMessage{Status::empty});
    EXPECT_EQ(p.g.board().tilesOnBoard(), 0);
    EXPECT_EQ(p.play(Redo()).status, moveCountMessage(1, 16));
    EXPECT_EQ(p.g.board().tileAt(whole.tiles.front().x, whole.tiles.front().y), whole.tiles.front());
}

TEST(Hint, ThatLaysNothingIsNoStepAndKeepsThePress) {
    AidsPlay p;  // 10 x 10 with the green tile on (5, 5): no covering
    p.play({Move(1, 1), Press(1, 1)});
    const GameChanges c = p.play(Hint());
    EXPECT_EQ(c.status, StatusMessage{Status::noCoveringGreenHere});
    EXPECT_FALSE(c.laid || c.erasedMarks);
    EXPECT_FALSE(p.g.history().canUndo());
    // The drag goes on.
    EXPECT_EQ(p.play(Move(3, 1)).laid, (Tile{kindH, 1, 1}));
}

}  // namespace
}  // namespace vullo::test
