// The game's aids to winning, without any window: when the green-cell
// discs show and on which cells, how they get along with the tiles and the
// marks, and the hint's tile and its place in the history. What a hint
// lays and says on given boards is in the play table of game_test.cpp.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/search/complete.h"
#include "support/disc_rules.h"
#include "support/game_inputs.h"
#include "support/param_names.h"
#include "support/view_rules.h"

namespace vullo::test {
namespace {

// Plays inputs on a game, checking after each one that the discs are the
// ones due and that the view shows them, and only on empty cells.
struct AidsPlay {
    Game g;

    Played play(const GameInput& in) {
        const Played p = playOn(g, commandOf(in));
        EXPECT_EQ(cellsDiffer(g.discs(), discsDue(g)), "") << "after " << in;
        EXPECT_EQ(viewFault(g), "") << "after " << in;
        return p;
    }
    void play(std::initializer_list<GameInput> inputs) { play(std::vector<GameInput>(inputs)); }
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
        p.play(Size(0));
        const CellFlags want = coverableGreenCells(dim);
        EXPECT_EQ(cellsDiffer(p.g.discs(), want), "") << dim;
        CellFlags shown{};
        for (int y = 1; y <= dim; ++y)
            for (int x = 1; x <= dim; ++x) shown[x - 1][y - 1] = p.g.view().at(x, y) & lookDisc;
        EXPECT_EQ(cellsDiffer(shown, want), "") << dim;
    }
}

TEST(Discs, ATileHidesItsDiscsAndLiftingItBringsThemBack) {
    AidsPlay p;
    p.play(Discs());
    ASSERT_TRUE(p.g.discs()[0][0]);  // (1, 1) on 10 x 10
    p.play(Cursor(dirRight));
    Played c = p.play(Lay(dirRight));
    ASSERT_EQ(c.view.laid, (Tile{kindH, 1, 1}));
    // The tile covers the disc: the cell shows the tile alone.
    EXPECT_TRUE(c.view.discsErased[0][0]);
    EXPECT_EQ(p.g.view().at(1, 1) & ~lookCursor, cellHLeft);
    EXPECT_FALSE(p.g.discs()[0][0]);
    c = p.play(Lift());
    EXPECT_TRUE(c.view.discsDrawn[0][0]);
    EXPECT_EQ(countCells(c.view.discsDrawn), 1);
}

TEST(Discs, MarksStayOverDiscsThatComeAndGoUnderThem) {
    AidsPlay p;
    p.play(Move(1, 1));
    const Candidate marks{dirRight | dirDown, 1, 1};
    ASSERT_EQ(p.g.press().marks.set, marks.set);
    for (int round = 0; round < 2; ++round) {
        const Played c = p.play(Discs());
        EXPECT_EQ(marksShown(p.g.view()), marks) << round;
        EXPECT_FALSE(c.view.erasedMarks || c.view.drawnMarks) << round;
        // The cell shows the disc and the mark over it: a front-end paints
        // the cell anew, mark last.
        EXPECT_TRUE(c.view.cells[0][0]) << round;
        EXPECT_EQ((p.g.view().at(1, 1) & lookDisc) != 0, round == 0) << round;
        EXPECT_EQ(c.view.discsDrawn[0][0], round == 0) << round;
    }
    // Marks away from the discs are left as they are.
    p.play(Move(2, 2));
    const Played c = p.play(Discs());
    EXPECT_FALSE(c.view.erasedMarks || c.view.drawnMarks);
    // The discs under marks that go stay on the view.
    const Played away = p.play(Move(1, 1));
    ASSERT_TRUE(away.view.erasedMarks);
    const Played back = p.play(Move(5, 6));
    EXPECT_TRUE(p.g.view().at(1, 1) & lookDisc);
    EXPECT_FALSE(back.view.discsErased[0][0]);
}

TEST(Discs, GoForASearchAndComeBackWithItsResult) {
    AidsPlay p;
    p.play(Size(0));
    ASSERT_GT(countCells(p.g.discs()), 0);
    // The search's board shows none.
    const Played begin = playOn(p.g, Command::of(Action::solve));
    EXPECT_GT(countCells(begin.view.discsErased), 0);
    EXPECT_EQ(countCells(p.g.discs()), 0);
    EXPECT_EQ(viewFault(p.g), "");
    // H and M are ignored while it runs.
    EXPECT_TRUE(playOn(p.g, Command::of(Action::toggleDiscs)).answer.ignored);
    EXPECT_FALSE(p.g.discsOn());
    const Played hint = playOn(p.g, Command::of(Action::hint));
    EXPECT_FALSE(hint.view.laid || hint.answer.status);
    const BoardView during = p.g.view();
    GameChanges end;
    while (p.g.searching()) end = p.g.runSearch(1e9, false);
    EXPECT_EQ(end.status, StatusMessage{Status::noSolution});
    EXPECT_EQ(viewFault(p.g), "");
    EXPECT_EQ(cellsDiffer(viewChanges(during, p.g.view()).discsDrawn, coverableGreenCells(10)), "");
}

TEST(Hint, LaysItsTileAsAHandMoveInThePlaceOfTheMarks) {
    AidsPlay p;
    p.play({Size(-1), Size(-1), Press(1, 1), Release(), Move(1, 3), Press(1, 3)});  // 7 x 7, a press going on
    ASSERT_EQ(p.g.board().dim, 7);
    ASSERT_EQ(p.g.press().pressMode, pressOnEmptyCell);
    const Completion whole = completeBoard(p.g.board());
    ASSERT_TRUE(whole.solved());
    const Played c = p.play(Hint());
    EXPECT_TRUE(c.view.erasedMarks);
    EXPECT_EQ(c.view.laid, whole.tiles.front());
    EXPECT_FALSE(c.view.resized);
    EXPECT_EQ(c.answer.status, moveCountMessage(1, 16));
    EXPECT_EQ(p.g.press().pressMode, pressNone);
    EXPECT_EQ(p.g.history().stepsDone(), 4u);  // two sizes, the green tile, the hint
    // Undone, it is gone; redone, it is back, and the count with it.
    EXPECT_EQ(p.play(Undo()).answer.status, StatusMessage{Status::empty});
    EXPECT_EQ(p.g.board().tilesOnBoard(), 0);
    EXPECT_EQ(p.play(Redo()).answer.status, moveCountMessage(1, 16));
    EXPECT_EQ(p.g.board().tileAt(whole.tiles.front().x, whole.tiles.front().y), whole.tiles.front());
}

TEST(Hint, ThatLaysNothingIsNoStepAndKeepsThePress) {
    AidsPlay p;  // 10 x 10 with the green tile on (5, 5): no covering
    p.play({Move(1, 1), Press(1, 1)});
    const Played c = p.play(Hint());
    EXPECT_EQ(c.answer.status, StatusMessage{Status::noCoveringGreenHere});
    EXPECT_FALSE(c.view.laid || c.view.erasedMarks);
    EXPECT_FALSE(p.g.history().canUndo());
    // The drag goes on.
    EXPECT_EQ(p.play(Move(3, 1)).view.laid, (Tile{kindH, 1, 1}));
}

}  // namespace
}  // namespace vullo::test
