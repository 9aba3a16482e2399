// Play by hand on the game alone, without any window: tables of inputs
// with the board, the counter and the status they must give, undo, redo
// and hints included; the marks, the keyboard cursor and a search
// bracketed by the game; and seeded random play checking the board rules
// and the green-cell discs after every input and that undoing everything
// returns the start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/board_text.h"
#include "core/game.h"
#include "support/board_pictures.h"
#include "support/board_rules.h"
#include "support/disc_rules.h"
#include "support/game_inputs.h"
#include "support/param_names.h"
#include "support/random_picks.h"

namespace vullo::test {
namespace {

constexpr u8 R = dirRight;
constexpr u8 U = dirUp;
constexpr u8 L = dirLeft;
constexpr u8 D = dirDown;

// The gesture that lays a tile by mouse: point, press, drag, let go.
std::vector<GameInput> drag(int x0, int y0, int x1, int y1) {
    return {Move(x0, y0), Press(x0, y0), Move(x1, y1), Release()};
}

std::vector<GameInput> operator+(std::vector<GameInput> a, const std::vector<GameInput>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct GameCase {
    const char* name;
    int dim, gx, gy;  // the start: only the green tile (none when gx is 0)
    std::vector<GameInput> inputs;
    const char* board;  // boardToText afterwards
    int counter;
    StatusMessage status;  // the last one any input gave
};

void PrintTo(const GameCase& c, std::ostream* os) { *os << c.name; }

StatusMessage count(int placed, int needed) { return moveCountMessage(placed, needed); }

const StatusMessage ok{Status::ok};
const StatusMessage nothing{Status::empty};

const GameCase cases[] = {
    // The mouse.
    {"dragRightLaysATile", 5, 3, 3, drag(1, 1, 4, 1), "<->..\n.....\n..G..\n.....\n.....\n", 1, count(1, 8)},
    {"dragUpLaysATileEndingOnThePressedCell", 5, 3, 3, drag(1, 5, 1, 1),
     ".....\n.....\n^.G..\n|....\nv....\n", 1, count(1, 8)},
    {"onePressLaysOneTile", 5, 3, 3,
     {Move(1, 1), Press(1, 1), Move(3, 1), Move(1, 3), Move(1, 5), Move(2, 1), Release()},
     "<->..\n.....\n..G..\n.....\n.....\n", 1, count(1, 8)},
    {"aDiagonalOrBackwardDragLaysNothing", 5, 3, 3, {Move(1, 1), Press(1, 1), Move(2, 2), Move(0, 1), Release()},
     ".....\n.....\n..G..\n.....\n.....\n", 0, ok},
    {"aPressRightAfterAReleaseLays", 5, 3, 3, drag(1, 1, 4, 1) + std::vector{Press(4, 1), Move(4, 3), Release()},
     "<->^.\n...|.\n..Gv.\n.....\n.....\n", 2, count(2, 8)},
    {"aPressOnACellJustFreedLays", 5, 3, 3,
     drag(1, 1, 3, 1) + std::vector{Move(2, 1), Press(2, 1), Release(), Press(2, 1), Move(2, 5), Release()},
     ".^...\n.|...\n.vG..\n.....\n.....\n", 1, count(1, 8)},
    {"aPressOnTheMiddleOfATileLiftsIt", 5, 3, 3,
     drag(1, 1, 1, 3) + drag(3, 1, 5, 1) + std::vector{Move(1, 2), Press(1, 2), Move(1, 5), Release()},
     "..<->\n.....\n..G..\n.....\n.....\n", 1, count(1, 8)},
    {"liftingTheLastTileEmptiesTheStatus", 5, 3, 3, drag(1, 1, 3, 1) + std::vector{Press(3, 1), Release()},
     ".....\n.....\n..G..\n.....\n.....\n", 0, nothing},
    {"aPressOnAnEmptyOrOffBoardCellLiftsNothing", 5, 3, 3,
     drag(1, 1, 3, 1) + std::vector{Press(5, 5), Release(), Press(0, 1), Press(6, 1), Press(1, -4), Press(1000, 1)},
     "<->..\n.....\n..G..\n.....\n.....\n", 1, count(1, 8)},
    {"draggingTheGreenTileClearsTheTiles", 5, 3, 3, drag(1, 1, 3, 1) + drag(3, 3, 4, 3),
     ".....\n.....\n...G.\n.....\n.....\n", 0, ok},
    {"theGreenTileIsHeldToTheBoard", 5, 3, 3, {Press(3, 3), Move(99, -7), Release()},
     "....G\n.....\n.....\n.....\n.....\n", 0, ok},
    {"withoutTheGreenTileAPressPutsItDown", 5, 0, 0, {Move(2, 2), Move(4, 4), Press(2, 2), Release()},
     ".....\n.G...\n.....\n.....\n.....\n", 0, ok},
    {"withoutTheGreenTileADragLaysNothing", 5, 0, 0, {Move(1, 1), Press(6, 1), Move(3, 1), Release()},
     ".....\n.....\n.....\n.....\n.....\n", 0, StatusMessage{Status::sizeChosen}},
    {"clearLiftsTheTilesAndKeepsTheGreenTile", 5, 3, 3, drag(1, 1, 3, 1) + std::vector{Clear()},
     ".....\n.....\n..G..\n.....\n.....\n", 0, nothing},
    {"clearOnABoardWithoutTilesRemovesTheGreenTile", 5, 3, 3, drag(1, 1, 3, 1) + std::vector{Clear(), Clear()},
     ".....\n.....\n.....\n.....\n.....\n", 0, StatusMessage{Status::placeGreen}},
    {"theSizeSelectorEmptiesTheBoard", 5, 3, 3, drag(1, 1, 3, 1) + std::vector{Size(-1)},
     "....\n....\n....\n....\n", 0, StatusMessage{Status::sizeChosen}},

    // The keys.
    {"shiftArrowLaysFromTheCursor", 5, 3, 3, {Cursor(R), Lay(R)}, "<->..\n.....\n..G..\n.....\n.....\n", 1,
     count(1, 8)},
    {"shiftArrowLaysUpAndLeftToo", 5, 3, 3,
     {Cursor(D), Cursor(D), Cursor(D), Lay(U), Cursor(D), Cursor(D), Cursor(R), Cursor(R), Lay(L)},
     "^....\n|....\nv.G..\n.....\n<->..\n", 2, count(2, 8)},
    {"shiftArrowWhereNoTileFitsDoesNothing", 5, 3, 3, {Cursor(R), Lay(L), Lay(U), Cursor(R), Cursor(R), Lay(D)},
     ".....\n.....\n..G..\n.....\n.....\n", 0, ok},
    {"shiftArrowOnATileDoesNothing", 5, 3, 3, {Cursor(R), Lay(R), Lay(D)}, "<->..\n.....\n..G..\n.....\n.....\n",
     1, count(1, 8)},
    {"shiftArrowWithoutTheGreenTileDoesNothing", 5, 0, 0, {Cursor(R), Lay(R), Lay(D)},
     ".....\n.....\n.....\n.....\n.....\n", 0, StatusMessage{Status::sizeChosen}},
    {"deleteLiftsTheTileUnderTheCursor", 5, 3, 3, {Cursor(R), Lay(D), Cursor(D), Cursor(D), Lift()},
     ".....\n.....\n..G..\n.....\n.....\n", 0, nothing},
    {"deleteOnAnEmptyCellOrTheGreenTileDoesNothing", 5, 3, 3,
     {Cursor(R), Lay(R), Cursor(D), Lift(), Cursor(D), Cursor(R), Cursor(R), Lift()},
     "<->..\n.....\n..G..\n.....\n.....\n", 1, count(1, 8)},
    {"gMovesTheGreenTileAndClearsTheTiles", 5, 3, 3, {Cursor(R), Lay(R), Cursor(D), Green()},
     ".....\nG....\n.....\n.....\n.....\n", 0, ok},
    {"gPutsDownAMissingGreenTile", 5, 0, 0, {Cursor(R), Cursor(R), Green()},
     ".G...\n.....\n.....\n.....\n.....\n", 0, ok},
    {"theCursorStopsAtTheEdge", 4, 1, 1, {Cursor(L), Cursor(L), Cursor(U), Cursor(R), Cursor(R), Cursor(R),
     Cursor(R), Cursor(R), Lay(L)}, "G<->\n....\n....\n....\n", 1, count(1, 5)},

    // Undo and redo.
    {"undoTakesBackOneTile", 5, 3, 3, drag(1, 1, 3, 1) + drag(1, 2, 3, 2) + std::vector{Undo()},
     "<->..\n.....\n..G..\n.....\n.....\n", 1, count(1, 8)},
    {"redoLaysItAgain", 5, 3, 3, drag(1, 1, 3, 1) + drag(1, 2, 3, 2) + std::vector{Undo(), Redo()},
     "<->..\n<->..\n..G..\n.....\n.....\n", 2, count(2, 8)},
    {"undoBringsBackALiftedTile", 5, 3, 3, {Cursor(R), Lay(D), Lift(), Undo()},
     "^....\n|....\nv.G..\n.....\n.....\n", 1, count(1, 8)},
    {"aNewChangeAfterUndoDropsTheRedo", 5, 3, 3, drag(1, 1, 3, 1) + std::vector{Undo()} + drag(5, 1, 5, 3) +
     std::vector{Redo()}, "....^\n....|\n..G.v\n.....\n.....\n", 1, count(1, 8)},
    {"oneGreenDragIsOneStep", 5, 3, 3,
     drag(1, 1, 3, 1) + std::vector{Press(3, 3), Move(4, 3), Move(4, 4), Move(5, 5), Release(), Undo()},
     "<->..\n.....\n..G..\n.....\n.....\n", 1, count(1, 8)},
    {"aGreenDragBackToItsCellIsNoStep", 5, 3, 3, {Press(3, 3), Move(4, 3), Move(3, 3), Release(), Undo()},
     ".....\n.....\n.....\n.....\n.....\n", 0, StatusMessage{Status::placeGreen}},
    {"undoTakesClearBackStageByStage", 5, 3, 3, drag(1, 1, 3, 1) + std::vector{Clear(), Clear(), Undo()},
     ".....\n.....\n..G..\n.....\n.....\n", 0, nothing},
    {"undoTakesBothClearStagesBack", 5, 3, 3, drag(1, 1, 3, 1) + std::vector{Clear(), Clear(), Undo(), Undo()},
     "<->..\n.....\n..G..\n.....\n.....\n", 1, count(1, 8)},
    {"undoTakesASizeChangeBack", 5, 3, 3, drag(1, 1, 3, 1) + std::vector{Size(+1), Undo()},
     "<->..\n.....\n..G..\n.....\n.....\n", 1, count(1, 8)},
    {"redoMakesTheSizeChangeAgain", 5, 3, 3, drag(1, 1, 3, 1) + std::vector{Size(+1), Undo(), Redo()},
     ".......\n.......\n.......\n.......\n.......\n.......\n.......\n", 0, StatusMessage{Status::placeGreen}},
    {"undoWithoutTheGreenTileAsksForIt", 5, 0, 0, {Press(2, 2), Release(), Undo()},
     ".....\n.....\n.....\n.....\n.....\n", 0, StatusMessage{Status::placeGreen}},
    {"aFullBoardCongratulatesAgainAfterUndoAndRedo", 4, 1, 1,
     drag(2, 1, 4, 1) + drag(1, 2, 3, 2) + drag(4, 2, 4, 4) + drag(1, 3, 3, 3) + drag(1, 4, 3, 4) +
         std::vector{Undo(), Redo()},
     "G<->\n<->^\n<->|\n<->v\n", 5, StatusMessage{Status::congratulations}},

    // Hints.
    {"aHintLaysTheNextTileInReadingOrder", 4, 1, 1, {Hint()}, "G<->\n....\n....\n....\n", 1, count(1, 5)},
    {"aHintKeepsTheTilesLaid", 4, 1, 1, drag(2, 1, 2, 3) + std::vector{Hint()}, "G^^.\n.||.\n.vv.\n....\n", 2,
     count(2, 5)},
    {"hintsFillTheBoardToTheCongratulation", 4, 1, 1, {Hint(), Hint(), Hint(), Hint(), Hint()},
     "G<->\n<->^\n<->|\n<->v\n", 5, StatusMessage{Status::congratulations}},
    {"aHintOnAFullBoardLaysNothing", 4, 1, 1, {Hint(), Hint(), Hint(), Hint(), Hint(), Hint()},
     "G<->\n<->^\n<->|\n<->v\n", 5, StatusMessage{Status::congratulations}},
    {"aHintWhereTheTilesBlockLaysNothing", 5, 3, 3, drag(2, 1, 4, 1) + std::vector{Hint()},
     ".<->.\n.....\n..G..\n.....\n.....\n", 1, StatusMessage{Status::noCoveringWithTiles}},
    {"aHintWhereTheGreenTileAdmitsNoCoveringLaysNothing", 5, 1, 1, {Hint()}, "G....\n.....\n.....\n.....\n.....\n",
     0, StatusMessage{Status::noCoveringGreenHere}},
    {"aHintWithoutTheGreenTileAsksForIt", 5, 0, 0, {Hint()}, ".....\n.....\n.....\n.....\n.....\n", 0,
     StatusMessage{Status::placeGreen}},
    {"undoTakesBackAHint", 4, 1, 1, {Hint(), Hint(), Undo()}, "G<->\n....\n....\n....\n", 1, count(1, 5)},
    {"redoLaysTheHintAgain", 4, 1, 1, {Hint(), Hint(), Undo(), Undo(), Redo()}, "G<->\n....\n....\n....\n", 1,
     count(1, 5)},
    {"aHintEndsAPress", 4, 1, 1, {Move(1, 2), Press(1, 2), Hint(), Move(3, 2), Release()},
     "G<->\n....\n....\n....\n", 1, count(1, 5)},
    {"theDiscsKeyIsNoStep", 4, 1, 1, drag(2, 1, 4, 1) + std::vector{Discs(), Undo()},
     "G...\n....\n....\n....\n", 0, nothing},
};

class GameTable : public ::testing::TestWithParam<GameCase> {};

TEST_P(GameTable, GivesItsBoardCounterAndStatus) {
    const GameCase& c = GetParam();
    Game g = gameOn(c.dim, c.gx, c.gy);
    StatusMessage last = c.gx > 0 ? ok : StatusMessage{Status::sizeChosen};
    for (const GameInput& in : c.inputs) {
        const GameChanges changes = apply(g, in);
        if (changes.status) last = *changes.status;
        ASSERT_EQ(boardFault(g.board()), "") << "after " << in;
        ASSERT_EQ(counterFault(g.board()), "") << "after " << in;
    }
    EXPECT_EQ(boardToText(g.board()), c.board);
    EXPECT_EQ(g.board().tilesPlaced, c.counter);
    EXPECT_EQ(last, c.status) << "status " << int(last.id) << " " << last.value << "/" << last.total;
}

INSTANTIATE_TEST_SUITE_P(Play, GameTable, ::testing::ValuesIn(cases), NamedParam());

TEST(GameMarks, FollowThePointerAndGoWhenItLeavesTheBoard) {
    Game g = gameOn(10, 5, 5);
    GameChanges c = g.moveTo(1, 1);
    ASSERT_TRUE(c.drawnMarks);
    EXPECT_EQ(*c.drawnMarks, (Candidate{dirRight | dirDown, 1, 1}));
    EXPECT_FALSE(c.erasedMarks);
    // The same cell again changes nothing; another one moves the marks.
    c = g.moveTo(1, 1);
    EXPECT_FALSE(c.drawnMarks || c.erasedMarks);
    c = g.moveTo(10, 10);
    EXPECT_EQ(c.erasedMarks, (Candidate{dirRight | dirDown, 1, 1}));
    EXPECT_EQ(c.drawnMarks, (Candidate{dirLeft | dirUp, 10, 10}));
    // Onto the green tile: the marks go, none come.
    c = g.moveTo(5, 5);
    EXPECT_TRUE(c.erasedMarks);
    EXPECT_FALSE(c.drawnMarks);
    EXPECT_EQ(g.press().hintSet, 0);

    g.moveTo(1, 1);
    c = g.pointerLeftBoard();
    EXPECT_EQ(c.erasedMarks, (Candidate{dirRight | dirDown, 1, 1}));
    EXPECT_EQ(g.press().hintSet, 0);
    g.moveTo(1, 1);
    c = g.pointerOverWindow();
    EXPECT_TRUE(c.erasedMarks);
    EXPECT_EQ(g.press().hintSet, 0);
}

TEST(GameMarks, APressKeepsItsMarksWhenThePointerLeavesTheBoard) {
    Game g = gameOn(10, 5, 5);
    g.moveTo(8, 1);
    g.pressAt(8, 1);
    EXPECT_FALSE(g.pointerLeftBoard().erasedMarks);
    // The drag goes on past the edge and lays the tile.
    const GameChanges c = g.moveTo(1, 1);
    EXPECT_EQ(c.erasedMarks, (Candidate{dirRight | dirDown | dirLeft, 8, 1}));
    EXPECT_EQ(c.laid, (Tile{kindH, 6, 1}));
}

TEST(GameMarks, APressWithoutAMoveDrawsTheMarksOfItsCell) {
    Game g = gameOn(10, 5, 5);
    g.moveTo(1, 1);
    g.release();  // takes the marks away
    ASSERT_EQ(g.press().hintSet, 0);
    const GameChanges c = g.pressAt(1, 1);
    EXPECT_EQ(c.drawnMarks, (Candidate{dirRight | dirDown, 1, 1}));
    EXPECT_EQ(g.press().pressMode, pressOnEmptyCell);
}

TEST(GameMarks, ALaidTileComesAfterItsMarksAreErased) {
    Game g = gameOn(10, 5, 5);
    g.moveTo(1, 1);
    g.pressAt(1, 1);
    const GameChanges c = g.moveTo(3, 1);
    EXPECT_EQ(c.erasedMarks, (Candidate{dirRight | dirDown, 1, 1}));
    EXPECT_EQ(c.laid, (Tile{kindH, 1, 1}));
    EXPECT_FALSE(c.redraw);
    EXPECT_EQ(c.status, count(1, 33));
}

TEST(GameCursor, TheFirstArrowShowsItThenArrowsMoveIt) {
    Game g;
    EXPECT_FALSE(g.cursor().visible);
    GameChanges c = g.moveCursor(dirRight);
    EXPECT_TRUE(c.cursorChanged);
    EXPECT_TRUE(g.cursor().visible);
    EXPECT_EQ(g.cursor().x, 1);
    EXPECT_EQ(g.cursor().y, 1);
    g.moveCursor(dirRight);
    g.moveCursor(dirDown);
    EXPECT_EQ(g.cursor().x, 2);
    EXPECT_EQ(g.cursor().y, 2);
    // At the edge it stays, and says nothing moved.
    g.moveCursor(dirUp);
    EXPECT_FALSE(g.moveCursor(dirUp).cursorChanged);
    EXPECT_EQ(g.cursor().y, 1);
}

TEST(GameCursor, TheMouseOnTheBoardHidesItAndAnArrowShowsItWhereItWas) {
    for (const GameInput mouse : {Move(1, 1), Press(7, 7), Release()}) {
        Game g;
        g.moveCursor(dirRight);
        g.moveCursor(dirRight);
        const GameChanges c = apply(g, mouse);
        EXPECT_TRUE(c.cursorChanged) << mouse;
        EXPECT_FALSE(g.cursor().visible) << mouse;
        g.moveCursor(dirDown);
        EXPECT_TRUE(g.cursor().visible) << mouse;
        EXPECT_EQ(g.cursor().x, 2) << mouse;
        EXPECT_EQ(g.cursor().y, 1) << mouse;
    }
    // Beside the board the pointer leaves the cursor alone.
    Game g;
    g.moveCursor(dirRight);
    g.pointerOverWindow();
    g.pointerLeftBoard();
    EXPECT_TRUE(g.cursor().visible);
}

TEST(GameCursor, StaysOnABoardThatShrinksUnderIt) {
    Game g;
    for (int i = 0; i < 12; ++i) {
        g.moveCursor(dirDown);
        g.moveCursor(dirRight);
    }
    ASSERT_EQ(g.cursor().x, 10);
    g.selectSize(-1);
    EXPECT_EQ(g.cursor().x, 8);
    EXPECT_EQ(g.cursor().y, 8);
    g.selectSize(+1);
    g.selectSize(+1);
    g.undo();
    g.undo();
    EXPECT_EQ(g.board().dim, 8);
    EXPECT_EQ(g.cursor().x, 8);
    // The green tile goes to the cursor's cell on the board in play.
    g.placeGreenAtCursor();
    EXPECT_EQ(g.board().cell(8, 8), cellGreen);
}

TEST(GameHistory, UndoAndRedoWithNothingToDoChangeNothing) {
    Game g;
    const BoardModel start = g.board();
    const GameChanges c = g.undo();
    EXPECT_FALSE(c.redraw || c.status || c.resized);
    EXPECT_FALSE(g.redo().redraw);
    EXPECT_EQ(g.board(), start);
    // Neither do a hover, a press on the green tile or a cursor key.
    g.moveTo(1, 1);
    g.pressAt(5, 5);
    g.release();
    g.moveCursor(dirRight);
    g.moveCursor(dirRight);
    EXPECT_FALSE(g.history().canUndo());
}

TEST(GameHistory, UndoOfASizeChangeResizesAndRedraws) {
    Game g = gameOn(10, 5, 5);
    g.selectSize(+1);
    GameChanges c = g.undo();
    EXPECT_TRUE(c.resized);
    EXPECT_TRUE(c.redraw);
    EXPECT_EQ(g.board().dim, 10);
    EXPECT_EQ(g.board().tilesNeeded, 33);
    EXPECT_EQ(c.status, nothing);
    // Undoing a tile keeps the size.
    g.layFromCursor(dirRight);
    c = g.undo();
    EXPECT_FALSE(c.resized);
    EXPECT_TRUE(c.redraw);
}

TEST(GameHistory, AnUndoInTheMiddleOfADragEndsThePress) {
    Game g = gameOn(10, 5, 5);
    g.moveTo(1, 1);
    g.pressAt(1, 1);
    const GameChanges c = g.undo();  // the green tile's placing
    EXPECT_EQ(g.press().pressMode, pressNone);
    EXPECT_EQ(g.press().hintSet, 0);
    EXPECT_TRUE(c.redraw);
    // With the button still down, the pointer moves on: nothing is laid.
    g.moveTo(3, 1);
    EXPECT_EQ(g.board().tilesOnBoard(), 0);
}

// A search: the game lifts the hand-laid tiles, the search fills its
// board, and the whole of it becomes one step.
TEST(GameSearch, IsOneStepThatUndoTakesBackWithTheHandLaidTiles) {
    Game g = gameOn(4, 1, 1);
    g.moveCursor(dirRight);
    g.moveCursor(dirRight);
    g.layFromCursor(dirRight);
    const std::string handBoard = boardToText(g.board());
    ASSERT_EQ(handBoard, "G<->\n....\n....\n....\n");

    g.beginSearch();
    EXPECT_TRUE(g.searching());
    EXPECT_EQ(g.board().tilesOnBoard(), 0);
    // While it runs, every input is ignored.
    for (const GameInput in : {Press(2, 2), Move(2, 2), Release(), Size(1), Clear(), Cursor(R), Lay(D), Lift(),
                               Green(), Undo(), Redo()}) {
        const GameChanges c = apply(g, in);
        EXPECT_FALSE(c.redraw || c.status || c.cursorChanged || c.drawnMarks) << in;
    }
    EXPECT_EQ(g.board().tilesOnBoard(), 0);
    EXPECT_FALSE(g.beginSearch().redraw);

    // What the search leaves on the board.
    g.board().layTile(kindH, 2, 1);
    g.board().layTile(kindH, 1, 2);
    GameChanges c = g.endSearch(resultAborted, 0);
    EXPECT_EQ(c.status, StatusMessage{Status::aborted});
    EXPECT_TRUE(c.redraw);
    EXPECT_EQ(g.board().tilesPlaced, 2);
    const std::string searchBoard = boardToText(g.board());

    c = g.undo();
    EXPECT_EQ(boardToText(g.board()), handBoard);
    EXPECT_EQ(g.board().tilesPlaced, 1);
    EXPECT_EQ(c.status, count(1, 5));
    g.redo();
    EXPECT_EQ(boardToText(g.board()), searchBoard);
    EXPECT_EQ(g.board().tilesPlaced, 2);
    EXPECT_FALSE(g.endSearch(resultSolved, 5).status) << "no search runs";
}

TEST(GameSearch, SaysHowItEnded) {
    const std::pair<SearchResult, StatusMessage> table[] = {
        {resultNoSolution, {Status::noSolution}},
        {resultSolved, {Status::solved, 1234}},
        {resultAborted, {Status::aborted}},
    };
    for (const auto& [result, message] : table) {
        Game g;
        g.beginSearch();
        EXPECT_EQ(g.endSearch(result, 1234).status, message) << int(result);
        // A search that left the board as it found it is no step.
        EXPECT_FALSE(g.history().canUndo());
    }
}

// Random inputs of every kind on every size: the board rules and the
// counter after each one, the history a chain from the start board to the
// board now, and undoing everything, then redoing it, walks that chain.
class GameRandomPlay : public ::testing::TestWithParam<unsigned> {};

TEST_P(GameRandomPlay, KeepsTheRulesAndUndoesBackToTheStart) {
    RandomPicks picks(GetParam());
    const auto below = [&picks](int n) { return picks.below(n); };
    Game g;
    ShownAids shown;
    const BoardModel start = g.board();
    for (int i = 0; i < 20000; ++i) {
        const int dim = g.board().dim;
        const auto cell = [&] { return below(8) == 0 ? below(dim + 4) - 2 : 1 + below(dim); };
        const u8 dir = static_cast<u8>(1 << below(4));
        GameInput in;
        switch (below(22)) {
            case 0: case 1: case 2: in = Press(cell(), cell()); break;
            case 3: case 4: case 5: case 6: in = Move(cell(), cell()); break;
            case 7: case 8: in = Release(); break;
            case 9: in = below(2) ? Leave() : OverWindow(); break;
            case 10: in = below(4) ? Size(below(3) - 1) : Clear(); break;
            case 11: case 12: in = Cursor(dir); break;
            case 13: case 14: in = Lay(dir); break;
            case 15: in = below(2) ? Lift() : Green(); break;
            case 16: case 17: in = Undo(); break;
            case 18: case 19: in = Redo(); break;
            case 20: in = Hint(); break;
            default: in = Discs(); break;
        }
        if (below(500) == 0) {
            // Now and then a search that stops after a few tiles.
            const GameChanges begin = g.beginSearch();
            u8 x = 1, y = 1;
            for (int t = below(4); t > 0 && g.board().findEmpty(x, y); --t) {
                if (g.board().fitsH(x, y))
                    g.board().layTile(kindH, x, y);
                else if (g.board().fitsV(x, y))
                    g.board().layTile(kindV, x, y);
                else
                    break;
            }
            ASSERT_EQ(shown.apply(begin, g.board()), "") << "search before input " << i;
            ASSERT_EQ(shown.apply(g.endSearch(resultAborted, 0), g.board()), "") << "search before input " << i;
        }
        const GameChanges c = apply(g, in);
        ASSERT_EQ(shown.apply(c, g.board()), "") << "input " << i << ": " << in;
        ASSERT_EQ(cellsDiffer(g.discs(), discsDue(g)), "") << "input " << i << ": " << in;
        ASSERT_EQ(cellsDiffer(shown.discs(), g.discs()), "") << "shown, input " << i << ": " << in;
        ASSERT_EQ(boardFault(g.board()), "") << "input " << i << ": " << in;
        ASSERT_EQ(counterFault(g.board()), "") << "input " << i << ": " << in;
        const BoardModel* recorded = g.history().lastDone();
        ASSERT_TRUE(samePosition(g.board(), recorded ? *recorded : start)) << "input " << i << ": " << in;
        ASSERT_TRUE(g.board().inBoard(g.cursor().x, g.cursor().y)) << "input " << i << ": " << in;
        if ((in.kind == GameInput::undo || in.kind == GameInput::redo) && c.redraw) {
            ASSERT_TRUE(c.status) << "input " << i;
        }
    }
    const BoardModel end = g.board();
    const std::size_t done = g.history().stepsDone();
    ASSERT_GT(done, 100u);
    for (std::size_t i = 0; i < done; ++i) ASSERT_TRUE(g.undo().redraw) << "undo " << i;
    EXPECT_FALSE(g.history().canUndo());
    EXPECT_EQ(g.board(), start);
    for (std::size_t i = 0; i < done; ++i) {
        ASSERT_TRUE(g.redo().redraw) << "redo " << i;
        ASSERT_EQ(boardFault(g.board()), "") << "redo " << i;
    }
    EXPECT_EQ(g.board(), end);
}

INSTANTIATE_TEST_SUITE_P(Seeds, GameRandomPlay, ::testing::Values(1u, 2u, 77u, 2026u), NumberedParam{"seed"});

}  // namespace
}  // namespace vullo::test
