// Play by hand on the game alone, without any window: tables of inputs
// with the board, the counter and the status they must give, undo, redo
// and hints included; the marks and the keyboard cursor on the game's
// view; a search run by the game; and seeded random play checking the
// board rules, the discs and the view after every input and that undoing
// everything returns the start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/board/board_text.h"
#include "core/game/game.h"
#include "support/board_pictures.h"
#include "support/board_rules.h"
#include "support/disc_rules.h"
#include "support/game_inputs.h"
#include "support/param_names.h"
#include "support/random_picks.h"
#include "support/test_search_clock.h"
#include "support/view_rules.h"

namespace vullo::test {
namespace {

// Short names for the key tables. A direction is a single bit, as the random play below shows by
// making one with 1 << 0 to 1 << 3, so several can be joined with | into the set of marks a cell
// offers.
constexpr u8 R = dirRight;
constexpr u8 U = dirUp;
constexpr u8 L = dirLeft;
constexpr u8 D = dirDown;

// The gesture that lays a tile by mouse: point, press, drag, let go.
std::vector<GameInput> drag(int x0, int y0, int x1, int y1) {
    // The tile follows the way of the drag and is three cells long however far the pointer goes:
    // drag(1, 1, 4, 1) covers columns 1 to 3 of row 1. The release at the end closes the press, so
    // that a second drag can be joined on and start afresh.
    return {Move(x0, y0), Press(x0, y0), Move(x1, y1), Release()};
}

// Joins gestures in the order they are played. The left side is taken by value and grown, so the
// operands stay as they were and chains of + work. Both sides must be vectors of GameInput; a bare
// std::vector{Undo()} deduces that type by itself.
std::vector<GameInput> operator+(std::vector<GameInput> a, const std::vector<GameInput>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// One row of the play table. The inputs run in order on a fresh game, and the last three fields
// are compared once, after the last of them.
struct GameCase {
    const char* name;
    int dim, gx, gy;  // the start: only the green tile (none when gx is 0)
    std::vector<GameInput> inputs;
    const char* board;  // boardToText afterwards
    // Compared with the board's tilesPlaced, which must agree with the number of tiles drawn in
    // the picture above it.
    int counter;
    StatusMessage status;  // the last one any input gave
};

// GoogleTest finds this by argument lookup and prints the row's name when a test fails, where it
// would otherwise dump the bytes of the struct.
void PrintTo(const GameCase& c, std::ostream* os) { *os << c.name; }

// The needed number follows from the size, since the green tile takes one cell and a tile takes
// three: (25 - 1) / 3 = 8 on a board of 5, (16 - 1) / 3 = 5 on one of 4, and 33 on one of 10.
StatusMessage count(int placed, int needed) { return moveCountMessage(placed, needed); }

// Stands for a board with its green tile down and nothing more to say: the state a row with a
// green tile starts in, and the one a move of the green tile leads back to.
const StatusMessage ok{Status::ok};
// Expected when the green tile is there but the last tile has gone, by lifting, clearing or
// undoing; a board that lost its green tile gives placeGreen instead.
const StatusMessage nothing{Status::empty};

// Cells count from 1 at the top left, x along the row and y down. In the pictures a dot is an
// empty cell, G the green tile, <-> a lying tile, and ^ over | over v an upright one. So drag(1,
// 5, 1, 1) goes up column 1 from row 5 and fills rows 3 to 5. Pointer positions may lie off the
// board on purpose: a green tile dragged to (99, -7) on a board of 5 is held at (5, 1).
const GameCase cases[] = {
    // The mouse.
    {"dragRightLaysATile", 5, 3, 3, drag(1, 1, 4, 1), "<->..\n.....\n..G..\n.....\n.....\n", 1, count(1, 8)},
    {"dragUpLaysATileEndingOnThePressedCell", 5, 3, 3, drag(1, 5, 1, 1), ".....\n.....\n^.G..\n|....\nv....\n", 1,
     count(1, 8)},
    {"onePressLaysOneTile",
     5,
     3,
     3,
     {Move(1, 1), Press(1, 1), Move(3, 1), Move(1, 3), Move(1, 5), Move(2, 1), Release()},
     "<->..\n.....\n..G..\n.....\n.....\n",
     1,
     count(1, 8)},
    {"aDiagonalOrBackwardDragLaysNothing",
     5,
     3,
     3,
     {Move(1, 1), Press(1, 1), Move(2, 2), Move(0, 1), Release()},
     ".....\n.....\n..G..\n.....\n.....\n",
     0,
     ok},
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
    {"theGreenTileIsHeldToTheBoard",
     5,
     3,
     3,
     {Press(3, 3), Move(99, -7), Release()},
     "....G\n.....\n.....\n.....\n.....\n",
     0,
     ok},
    {"theGreenTileFollowsThePointerCellByCell",
     5,
     3,
     3,
     {Press(3, 3), Move(3, 5), Move(1, 5), Release()},
     ".....\n.....\n.....\n.....\nG....\n",
     0,
     ok},
    {"theGreenTileIsUnderThePointerBeforeTheRelease",
     5,
     3,
     3,
     {Press(3, 3), Move(3, 5)},
     ".....\n.....\n.....\n.....\n..G..\n",
     0,
     ok},
    {"aTileAfterAGreenDragCountsFromOneAgain", 5, 3, 3,
     drag(1, 1, 3, 1) + drag(3, 3, 4, 3) + drag(1, 1, 3, 1) + std::vector{Press(2, 1), Release()},
     ".....\n.....\n...G.\n.....\n.....\n", 0, nothing},
    {"aDragPastTheEdgeLaysTowardIt",
     5,
     3,
     3,
     {Move(3, 1), Press(3, 1), Move(99, 1), Release()},
     "..<->\n.....\n..G..\n.....\n.....\n",
     1,
     count(1, 8)},
    {"withoutTheGreenTileAPressPutsItDown",
     5,
     0,
     0,
     {Move(2, 2), Move(4, 4), Press(2, 2), Release()},
     ".....\n.G...\n.....\n.....\n.....\n",
     0,
     ok},
    {"withoutTheGreenTileADragLaysNothing",
     5,
     0,
     0,
     {Move(1, 1), Press(6, 1), Move(3, 1), Release()},
     ".....\n.....\n.....\n.....\n.....\n",
     0,
     StatusMessage{Status::sizeChosen}},
    {"clearLiftsTheTilesAndKeepsTheGreenTile", 5, 3, 3, drag(1, 1, 3, 1) + std::vector{Clear()},
     ".....\n.....\n..G..\n.....\n.....\n", 0, nothing},
    {"clearOnABoardWithoutTilesRemovesTheGreenTile", 5, 3, 3, drag(1, 1, 3, 1) + std::vector{Clear(), Clear()},
     ".....\n.....\n.....\n.....\n.....\n", 0, StatusMessage{Status::placeGreen}},
    {"theSizeSelectorEmptiesTheBoard", 5, 3, 3, drag(1, 1, 3, 1) + std::vector{Size(-1)}, "....\n....\n....\n....\n", 0,
     StatusMessage{Status::sizeChosen}},

    // The keys.
    {"shiftArrowLaysFromTheCursor",
     5,
     3,
     3,
     {Cursor(R), Lay(R)},
     "<->..\n.....\n..G..\n.....\n.....\n",
     1,
     count(1, 8)},
    {"shiftArrowLaysUpAndLeftToo",
     5,
     3,
     3,
     {Cursor(D), Cursor(D), Cursor(D), Lay(U), Cursor(D), Cursor(D), Cursor(R), Cursor(R), Lay(L)},
     "^....\n|....\nv.G..\n.....\n<->..\n",
     2,
     count(2, 8)},
    {"shiftArrowWhereNoTileFitsDoesNothing",
     5,
     3,
     3,
     {Cursor(R), Lay(L), Lay(U), Cursor(R), Cursor(R), Lay(D)},
     ".....\n.....\n..G..\n.....\n.....\n",
     0,
     ok},
    {"shiftArrowOnATileDoesNothing",
     5,
     3,
     3,
     {Cursor(R), Lay(R), Lay(D)},
     "<->..\n.....\n..G..\n.....\n.....\n",
     1,
     count(1, 8)},
    {"shiftArrowWithoutTheGreenTileDoesNothing",
     5,
     0,
     0,
     {Cursor(R), Lay(R), Lay(D)},
     ".....\n.....\n.....\n.....\n.....\n",
     0,
     StatusMessage{Status::sizeChosen}},
    {"deleteLiftsTheTileUnderTheCursor",
     5,
     3,
     3,
     {Cursor(R), Lay(D), Cursor(D), Cursor(D), Lift()},
     ".....\n.....\n..G..\n.....\n.....\n",
     0,
     nothing},
    {"deleteOnAnEmptyCellOrTheGreenTileDoesNothing",
     5,
     3,
     3,
     {Cursor(R), Lay(R), Cursor(D), Lift(), Cursor(D), Cursor(R), Cursor(R), Lift()},
     "<->..\n.....\n..G..\n.....\n.....\n",
     1,
     count(1, 8)},
    {"gMovesTheGreenTileAndClearsTheTiles",
     5,
     3,
     3,
     {Cursor(R), Lay(R), Cursor(D), Green()},
     ".....\nG....\n.....\n.....\n.....\n",
     0,
     ok},
    {"gPutsDownAMissingGreenTile",
     5,
     0,
     0,
     {Cursor(R), Cursor(R), Green()},
     ".G...\n.....\n.....\n.....\n.....\n",
     0,
     ok},
    {"theCursorStopsAtTheEdge",
     4,
     1,
     1,
     {Cursor(L), Cursor(L), Cursor(U), Cursor(R), Cursor(R), Cursor(R), Cursor(R), Cursor(R), Lay(L)},
     "G<->\n....\n....\n....\n",
     1,
     count(1, 5)},

    // Undo and redo.
    {"undoTakesBackOneTile", 5, 3, 3, drag(1, 1, 3, 1) + drag(1, 2, 3, 2) + std::vector{Undo()},
     "<->..\n.....\n..G..\n.....\n.....\n", 1, count(1, 8)},
    {"redoLaysItAgain", 5, 3, 3, drag(1, 1, 3, 1) + drag(1, 2, 3, 2) + std::vector{Undo(), Redo()},
     "<->..\n<->..\n..G..\n.....\n.....\n", 2, count(2, 8)},
    {"undoBringsBackALiftedTile",
     5,
     3,
     3,
     {Cursor(R), Lay(D), Lift(), Undo()},
     "^....\n|....\nv.G..\n.....\n.....\n",
     1,
     count(1, 8)},
    {"aNewChangeAfterUndoDropsTheRedo", 5, 3, 3,
     drag(1, 1, 3, 1) + std::vector{Undo()} + drag(5, 1, 5, 3) + std::vector{Redo()},
     "....^\n....|\n..G.v\n.....\n.....\n", 1, count(1, 8)},
    {"oneGreenDragIsOneStep", 5, 3, 3,
     drag(1, 1, 3, 1) + std::vector{Press(3, 3), Move(4, 3), Move(4, 4), Move(5, 5), Release(), Undo()},
     "<->..\n.....\n..G..\n.....\n.....\n", 1, count(1, 8)},
    {"aGreenDragBackToItsCellIsNoStep",
     5,
     3,
     3,
     {Press(3, 3), Move(4, 3), Move(3, 3), Release(), Undo()},
     ".....\n.....\n.....\n.....\n.....\n",
     0,
     StatusMessage{Status::placeGreen}},
    {"undoTakesClearBackStageByStage", 5, 3, 3, drag(1, 1, 3, 1) + std::vector{Clear(), Clear(), Undo()},
     ".....\n.....\n..G..\n.....\n.....\n", 0, nothing},
    {"undoTakesBothClearStagesBack", 5, 3, 3, drag(1, 1, 3, 1) + std::vector{Clear(), Clear(), Undo(), Undo()},
     "<->..\n.....\n..G..\n.....\n.....\n", 1, count(1, 8)},
    {"undoTakesASizeChangeBack", 5, 3, 3, drag(1, 1, 3, 1) + std::vector{Size(+1), Undo()},
     "<->..\n.....\n..G..\n.....\n.....\n", 1, count(1, 8)},
    {"redoMakesTheSizeChangeAgain", 5, 3, 3, drag(1, 1, 3, 1) + std::vector{Size(+1), Undo(), Redo()},
     ".......\n.......\n.......\n.......\n.......\n.......\n.......\n", 0, StatusMessage{Status::placeGreen}},
    {"undoWithoutTheGreenTileAsksForIt",
     5,
     0,
     0,
     {Press(2, 2), Release(), Undo()},
     ".....\n.....\n.....\n.....\n.....\n",
     0,
     StatusMessage{Status::placeGreen}},
    {"aFullBoardCongratulatesAgainAfterUndoAndRedo", 4, 1, 1,
     drag(2, 1, 4, 1) + drag(1, 2, 3, 2) + drag(4, 2, 4, 4) + drag(1, 3, 3, 3) + drag(1, 4, 3, 4) +
         std::vector{Undo(), Redo()},
     "G<->\n<->^\n<->|\n<->v\n", 5, StatusMessage{Status::congratulations}},
    {"liftingATileFromAFullBoardCountsBack", 4, 1, 1,
     drag(2, 1, 4, 1) + drag(1, 2, 3, 2) + drag(4, 2, 4, 4) + drag(1, 3, 3, 3) + drag(1, 4, 3, 4) +
         std::vector{Press(4, 4), Release()},
     "G<->\n<->.\n<->.\n<->.\n", 4, count(4, 5)},

    // Hints.
    {"aHintLaysTheNextTileInReadingOrder", 4, 1, 1, {Hint()}, "G<->\n....\n....\n....\n", 1, count(1, 5)},
    {"aHintKeepsTheTilesLaid", 4, 1, 1, drag(2, 1, 2, 3) + std::vector{Hint()}, "G^^.\n.||.\n.vv.\n....\n", 2,
     count(2, 5)},
    {"hintsFillTheBoardToTheCongratulation",
     4,
     1,
     1,
     {Hint(), Hint(), Hint(), Hint(), Hint()},
     "G<->\n<->^\n<->|\n<->v\n",
     5,
     StatusMessage{Status::congratulations}},
    {"aHintOnAFullBoardLaysNothing",
     4,
     1,
     1,
     {Hint(), Hint(), Hint(), Hint(), Hint(), Hint()},
     "G<->\n<->^\n<->|\n<->v\n",
     5,
     StatusMessage{Status::congratulations}},
    {"aHintWhereTheTilesBlockLaysNothing", 5, 3, 3, drag(2, 1, 4, 1) + std::vector{Hint()},
     ".<->.\n.....\n..G..\n.....\n.....\n", 1, StatusMessage{Status::noCoveringWithTiles}},
    {"aHintWhereTheGreenTileAdmitsNoCoveringLaysNothing",
     5,
     1,
     1,
     {Hint()},
     "G....\n.....\n.....\n.....\n.....\n",
     0,
     StatusMessage{Status::noCoveringGreenHere}},
    {"aHintWithoutTheGreenTileAsksForIt",
     5,
     0,
     0,
     {Hint()},
     ".....\n.....\n.....\n.....\n.....\n",
     0,
     StatusMessage{Status::placeGreen}},
    {"undoTakesBackAHint", 4, 1, 1, {Hint(), Hint(), Undo()}, "G<->\n....\n....\n....\n", 1, count(1, 5)},
    {"redoLaysTheHintAgain",
     4,
     1,
     1,
     {Hint(), Hint(), Undo(), Undo(), Redo()},
     "G<->\n....\n....\n....\n",
     1,
     count(1, 5)},
    {"aHintEndsAPress",
     4,
     1,
     1,
     {Move(1, 2), Press(1, 2), Hint(), Move(3, 2), Release()},
     "G<->\n....\n....\n....\n",
     1,
     count(1, 5)},
    {"theDiscsKeyIsNoStep", 4, 1, 1, drag(2, 1, 4, 1) + std::vector{Discs(), Undo()}, "G...\n....\n....\n....\n", 0,
     nothing},
};

// Empty because each row builds its own game in the test body; the class only carries the row.
class GameTable : public ::testing::TestWithParam<GameCase> {};

// Plays a row input by input. The board rules and the counter must hold after every single input,
// while the picture and the status are the row's own and are compared at the end.
TEST_P(GameTable, GivesItsBoardCounterAndStatus) {
    const GameCase& c = GetParam();
    Game g = gameOn(c.dim, c.gx, c.gy);
    // The setup's own answers are not seen here, so the status it leaves is filled in by hand.
    // Without it, a row in which no input says anything would have nothing to compare.
    StatusMessage last = c.gx > 0 ? ok : StatusMessage{Status::sizeChosen};
    for (const GameInput& in : c.inputs) {
        const GameChanges changes = apply(g, in);
        // An answer without a status leaves the earlier message standing, as on a status line. The
        // release after a drag may say nothing, and the count given by the laying move is still
        // the one expected.
        if (changes.status) last = *changes.status;
        // An empty string means no fault. The check stops the row at the first input that breaks a
        // rule, so the message names the culprit and not a later input that suffers from it.
        ASSERT_EQ(boardFault(g.board()), "") << "after " << in;
        ASSERT_EQ(counterFault(g.board()), "") << "after " << in;
    }
    EXPECT_EQ(boardToText(g.board()), c.board);
    EXPECT_EQ(g.board().tilesPlaced, c.counter);
    EXPECT_EQ(last, c.status) << "status " << int(last.id) << " " << last.value << "/" << last.total;
}

INSTANTIATE_TEST_SUITE_P(Play, GameTable, ::testing::ValuesIn(cases), NamedParam());

// A game with shorthand for its inputs, each answering with the game's
// answer and what the view changed.
struct Player {
    // Held by value, so that each Player has a game of its own; tests reach into it for the state
    // that an answer does not carry.
    Game g;
    explicit Player(Game game) : g(std::move(game)) {}
    // Turns the input into a command and goes the same way as the overload below, so tests can mix
    // inputs with commands that have no input here, such as solve, stop and step.
    Played operator()(const GameInput& in) { return playOn(g, commandOf(in)); }
    Played operator()(const Command& c) { return playOn(g, c); }
};

TEST(GameMarks, FollowThePointerAndGoWhenItLeavesTheBoard) {
    Player play(gameOn(10, 5, 5));
    Played p = play(Move(1, 1));
    ASSERT_TRUE(p.view.drawnMarks);
    // In the top left corner only right and down have room for three cells, so the set has just
    // those two bits. In the opposite corner, further on, only left and up are left.
    EXPECT_EQ(*p.view.drawnMarks, (Candidate{dirRight | dirDown, 1, 1}));
    EXPECT_FALSE(p.view.erasedMarks);
    // The same cell again changes nothing; another one moves the marks.
    p = play(Move(1, 1));
    EXPECT_FALSE(p.view.drawnMarks || p.view.erasedMarks);
    p = play(Move(10, 10));
    EXPECT_EQ(p.view.erasedMarks, (Candidate{dirRight | dirDown, 1, 1}));
    EXPECT_EQ(p.view.drawnMarks, (Candidate{dirLeft | dirUp, 10, 10}));
    // Onto the green tile: the marks go, none come.
    p = play(Move(5, 5));
    EXPECT_TRUE(p.view.erasedMarks);
    EXPECT_FALSE(p.view.drawnMarks);
    EXPECT_EQ(play.g.press().marks.set, 0);

    // Puts the marks back first, since the move onto the green tile took them away and the leave
    // would have nothing to erase. The same is done before the other way of leaving the board.
    play(Move(1, 1));
    p = play(Leave());
    EXPECT_EQ(p.view.erasedMarks, (Candidate{dirRight | dirDown, 1, 1}));
    EXPECT_EQ(play.g.press().marks.set, 0);
    play(Move(1, 1));
    p = play(OverWindow());
    EXPECT_TRUE(p.view.erasedMarks);
    EXPECT_EQ(play.g.press().marks.set, 0);
}

// On a board of 10, a tile from (8, 1) fits to the right exactly (8 to 10), to the left (6 to 8)
// and down, but not up: hence the three directions expected below.
TEST(GameMarks, APressKeepsItsMarksWhenThePointerLeavesTheBoard) {
    Player play(gameOn(10, 5, 5));
    play(Move(8, 1));
    play(Press(8, 1));
    EXPECT_FALSE(play(Leave()).view.erasedMarks);
    // The drag goes on past the edge and lays the tile.
    const Played p = play(Move(1, 1));
    EXPECT_EQ(p.view.erasedMarks, (Candidate{dirRight | dirDown | dirLeft, 8, 1}));
    // Dragged to the left, the tile covers columns 6 to 8 and is named by its leftmost cell, not
    // by the pressed one. The pointer's distance of seven cells gives only the direction.
    EXPECT_EQ(p.view.laid, (Tile{kindH, 6, 1}));
}

TEST(GameMarks, ComeBackInTheSameCellAfterAReleaseAndNeverOffTheBoard) {
    Player play(gameOn(10, 5, 5));
    play(Move(1, 1));
    play(Press(1, 1));
    play(Release());
    // The release takes the marks away although the pointer has not moved, so the next move to the
    // very same cell has to draw them again and may not be dismissed as no change.
    ASSERT_EQ(play.g.press().marks.set, 0);
    EXPECT_EQ(play(Move(1, 1)).view.drawnMarks, (Candidate{dirRight | dirDown, 1, 1}));
    // Past the last cell (the outer grid line) there are none.
    for (const GameInput off : {Move(11, 3), Move(3, 11), Move(11, 11)}) {
        const Played p = play(off);
        EXPECT_FALSE(p.view.drawnMarks) << off;
        EXPECT_EQ(play.g.press().marks.set, 0) << off;
    }
}

TEST(GameMarks, APressWithoutAMoveDrawsTheMarksOfItsCell) {
    Player play(gameOn(10, 5, 5));
    play(Move(1, 1));
    // No press came before this release; it clears the marks all the same, which gives the press
    // below a cell without marks to start from.
    play(Release());  // takes the marks away
    ASSERT_EQ(play.g.press().marks.set, 0);
    const Played p = play(Press(1, 1));
    EXPECT_EQ(p.view.drawnMarks, (Candidate{dirRight | dirDown, 1, 1}));
    EXPECT_EQ(play.g.press().pressMode, pressOnEmptyCell);
}

TEST(GameMarks, ALaidTileTakesThePlaceOfItsMarks) {
    Player play(gameOn(10, 5, 5));
    play(Move(1, 1));
    play(Press(1, 1));
    const Played p = play(Move(3, 1));
    EXPECT_EQ(p.view.erasedMarks, (Candidate{dirRight | dirDown, 1, 1}));
    EXPECT_EQ(p.view.laid, (Tile{kindH, 1, 1}));
    // Only the cells of the marks change: the tile's three and the two below.
    EXPECT_FALSE(p.view.resized);
    // The cells are (1, 1), (2, 1) and (3, 1) for the tile, and (1, 2) and (1, 3), where the
    // downward mark vanishes. A higher number would mean that cells are reported which look the
    // same as before.
    EXPECT_EQ(p.view.cellCount, 5);
    EXPECT_EQ(p.answer.status, count(1, 33));
}

TEST(GameCursor, TheFirstArrowShowsItThenArrowsMoveIt) {
    // The braces matter: Player play(Game()) would be read as the declaration of a function, not
    // as a player with a new game.
    Player play{Game()};
    Game& g = play.g;
    EXPECT_FALSE(g.cursor().visible);
    const Played p = play(Cursor(dirRight));
    EXPECT_TRUE(p.view.cursorChanged);
    // The view keeps several things about a cell in one value, so the cursor is tested as a bit
    // and not by comparing the whole value.
    EXPECT_TRUE(g.view().at(1, 1) & lookCursor);
    EXPECT_TRUE(g.cursor().visible);
    EXPECT_EQ(g.cursor().x, 1);
    EXPECT_EQ(g.cursor().y, 1);
    // The first arrow only showed the cursor at (1, 1). From here on arrows move it: right gives
    // (2, 1), then down gives (2, 2).
    play(Cursor(dirRight));
    play(Cursor(dirDown));
    EXPECT_EQ(g.cursor().x, 2);
    EXPECT_EQ(g.cursor().y, 2);
    // At the edge it stays, and nothing moves on the view.
    play(Cursor(dirUp));
    // The up key before this one went from row 2 to row 1; this second one has nowhere to go and
    // must not report a change.
    EXPECT_FALSE(play(Cursor(dirUp)).view.cursorChanged);
    EXPECT_EQ(g.cursor().y, 1);
}

TEST(GameCursor, TheMouseOnTheBoardHidesItAndAnArrowShowsItWhereItWas) {
    // Each mouse input gets a new game, so that one hiding the cursor cannot cover for another
    // that fails to. A release counts even though no press came before it.
    for (const GameInput mouse : {Move(1, 1), Press(7, 7), Release()}) {
        Player play{Game()};
        play(Cursor(dirRight));
        play(Cursor(dirRight));
        const Played p = play(mouse);
        EXPECT_TRUE(p.view.cursorChanged) << mouse;
        EXPECT_FALSE(play.g.cursor().visible) << mouse;
        // With the cursor hidden, an arrow only brings it back. The two arrows above left it at
        // (2, 1), and the downward key must not carry it on to row 2.
        play(Cursor(dirDown));
        EXPECT_TRUE(play.g.cursor().visible) << mouse;
        EXPECT_EQ(play.g.cursor().x, 2) << mouse;
        EXPECT_EQ(play.g.cursor().y, 1) << mouse;
    }
    // Beside the board the pointer leaves the cursor alone.
    Player play{Game()};
    play(Cursor(dirRight));
    play(OverWindow());
    play(Leave());
    EXPECT_TRUE(play.g.cursor().visible);
}

TEST(GameCursor, StaysOnABoardThatShrinksUnderIt) {
    Player play{Game()};
    Game& g = play.g;
    // Going from 1 to 10 takes nine moves and the first key only shows the cursor, so twelve
    // rounds are more than enough to reach the far corner, with some left over to push against the
    // edge.
    for (int i = 0; i < 12; ++i) {
        play(Cursor(dirDown));
        play(Cursor(dirRight));
    }
    ASSERT_EQ(g.cursor().x, 10);
    // The next size down from 10 is 8. With 9, the 80 cells beside the green tile could not be
    // divided into tiles of three, so the cursor has to come in by two cells.
    play(Size(-1));
    EXPECT_EQ(g.cursor().x, 8);
    EXPECT_EQ(g.cursor().y, 8);
    play(Size(+1));
    play(Size(+1));
    play(Undo());
    play(Undo());
    // Both size changes upwards were steps of their own, so two undos lead back to the size of 8
    // and leave the cursor on a cell that exists there.
    EXPECT_EQ(g.board().dim, 8);
    EXPECT_EQ(g.cursor().x, 8);
    // The green tile goes to the cursor's cell on the board in play.
    play(Green());
    EXPECT_EQ(g.board().cell(8, 8), cellGreen);
}

TEST(GameHistory, UndoAndRedoWithNothingToDoChangeNothing) {
    Player play{Game()};
    Game& g = play.g;
    // A copy, not a reference, as it must keep the first state while the game goes on.
    const BoardModel start = g.board();
    const Played undo = play(Undo());
    EXPECT_FALSE(undo.answer.status || undo.view.any());
    EXPECT_FALSE(play(Redo()).view.any());
    EXPECT_EQ(g.board(), start);
    // Neither do a hover, a press on the green tile or a cursor key.
    play(Move(1, 1));
    // The press takes hold of the green tile, but without a move it is released on its own cell,
    // so there is no change to record.
    play(Press(5, 5));
    play(Release());
    play(Cursor(dirRight));
    play(Cursor(dirRight));
    EXPECT_FALSE(g.history().canUndo());
}

TEST(GameHistory, UndoOfASizeChangeResizesAndShowsTheBoardBefore) {
    Player play(gameOn(10, 5, 5));
    Game& g = play.g;
    // Changing the size empties the board, green tile included. The undo therefore has to bring
    // back the size, the green tile and the number of tiles needed together.
    play(Size(+1));
    Played p = play(Undo());
    EXPECT_TRUE(p.view.resized);
    EXPECT_EQ(viewFault(g), "");
    // The mask keeps only what lies on the cell; other bits in the value, such as the cursor's,
    // would spoil the comparison.
    EXPECT_EQ(g.view().at(5, 5) & lookContent, cellGreen);
    EXPECT_EQ(g.board().dim, 10);
    EXPECT_EQ(g.board().tilesNeeded, 33);
    EXPECT_EQ(p.answer.status, nothing);
    // Undoing a tile keeps the size and takes the tile off the view.
    play(Lay(dirRight));
    p = play(Undo());
    EXPECT_FALSE(p.view.resized);
    EXPECT_EQ(p.view.lifted, (Tile{kindH, 1, 1}));
}

// The setup put the green tile down as a step, so there is something to undo although nothing has
// been laid. The undo must also drop the press and its marks, since they belong to a board that is
// no longer there.
TEST(GameHistory, AnUndoInTheMiddleOfADragEndsThePress) {
    Player play(gameOn(10, 5, 5));
    Game& g = play.g;
    play(Move(1, 1));
    play(Press(1, 1));
    const Played p = play(Undo());  // the green tile's placing
    EXPECT_EQ(g.press().pressMode, pressNone);
    EXPECT_EQ(g.press().marks.set, 0);
    EXPECT_TRUE(p.view.erasedMarks);
    EXPECT_FALSE(marksShown(g.view()));
    // With the button still down, the pointer moves on: nothing is laid.
    play(Move(3, 1));
    EXPECT_EQ(g.board().tilesOnBoard(), 0);
}

// Runs the search in step mode until it has `tiles` tiles on the board, or
// to its end; returns the statuses it gave, in order.
std::vector<StatusMessage> stepSearch(Game& g, int tiles) {
    std::vector<StatusMessage> said;
    // The tile count is tested before a pause is released, so a search that reaches the number is
    // left waiting for its step. With 0 the loop does not run at all; with 99 on a board of 4,
    // where five tiles fit, the search goes on to its end.
    while (g.searching() && int{g.board().tilesOnBoard()} < tiles) {
        // A paused search ignores runSearch until it gets a step. Without this line the loop would
        // turn forever on the first pause.
        if (g.searchPhase() == Game::SearchPhase::waitingForStep) g.apply(Command::of(Action::step));
        const GameChanges c = g.runSearch(1e9, true);
        if (c.status) said.push_back(*c.status);
    }
    return said;
}

// A search: the game lifts the hand-laid tiles, the search fills its
// board, and the whole of it becomes one step.
TEST(GameSearch, IsOneStepThatUndoTakesBackWithTheHandLaidTiles) {
    Player play(gameOn(4, 1, 1));
    Game& g = play.g;
    // The first key shows the cursor at (1, 1), on the green tile, and the second moves it to (2,
    // 1), the one place in the top row from which a tile to the right fits.
    play(Cursor(dirRight));
    play(Cursor(dirRight));
    play(Lay(dirRight));
    const std::string handBoard = boardToText(g.board());
    ASSERT_EQ(handBoard, "G<->\n....\n....\n....\n");

    play(Command::of(Action::solve));
    EXPECT_TRUE(g.searching());
    // The hand-laid tile is gone as soon as the search is asked for, before any of it has run.
    EXPECT_EQ(g.board().tilesOnBoard(), 0);
    // While it runs, every input is ignored.
    for (const GameInput in : {Press(2, 2), Move(2, 2), Release(), Size(1), Clear(), Cursor(R), Lay(D), Lift(), Green(),
                               Undo(), Redo(), Hint(), Discs()}) {
        const Played p = play(in);
        EXPECT_TRUE(p.answer.ignored) << in;
        EXPECT_FALSE(p.answer.status || p.view.any()) << in;
    }
    EXPECT_EQ(g.board().tilesOnBoard(), 0);
    EXPECT_TRUE(play(Command::of(Action::solve)).answer.ignored);

    // Two tiles in step mode, then a stop, which acts after the next step.
    stepSearch(g, 2);
    ASSERT_EQ(g.searchPhase(), Game::SearchPhase::waitingForStep);
    // The stop is accepted but only noted. The next line shows that the pause still holds, and
    // only the step after it lets the search run on and see the stop, before it lays a third tile.
    EXPECT_FALSE(play(Command::of(Action::stop)).answer.ignored);
    EXPECT_TRUE(g.runSearch(1e9, true).ignored) << "a pause goes on only after the step key";
    play(Command::of(Action::step));
    const GameChanges end = g.runSearch(1e9, true);
    EXPECT_EQ(end.status, StatusMessage{Status::aborted});
    EXPECT_FALSE(g.searching());
    EXPECT_EQ(viewFault(g), "");
    EXPECT_EQ(g.board().tilesPlaced, 2);
    const std::string searchBoard = boardToText(g.board());
    EXPECT_EQ(searchBoard, "G<->\n<->.\n....\n....\n");

    // One undo does two things: it removes the two tiles of the search and puts back the tile laid
    // by hand, which was lifted when the search began. The redo then restores the search's board
    // without searching again.
    Played p = play(Undo());
    EXPECT_EQ(boardToText(g.board()), handBoard);
    EXPECT_EQ(g.board().tilesPlaced, 1);
    EXPECT_EQ(p.answer.status, count(1, 5));
    play(Redo());
    EXPECT_EQ(boardToText(g.board()), searchBoard);
    EXPECT_EQ(g.board().tilesPlaced, 2);
    EXPECT_TRUE(g.runSearch(1e9, false).ignored) << "no search runs";
    EXPECT_TRUE(play(Command::of(Action::stop)).answer.ignored) << "no search runs";
    EXPECT_TRUE(play(Command::of(Action::step)).answer.ignored) << "no search runs";
}

TEST(GameSearch, SaysHowItEndedAndIsAStepWhenItChangedTheBoard) {
    struct Case {
        int gx, gy;
        bool stopAtOnce;
        StatusMessage message;
        // Whether the history must grow. A search that finds nothing, or is stopped before its
        // first tile, leaves an empty board as empty as before and adds no step.
        bool step;
    };
    const Case table[] = {
        {2, 1, false, {Status::noSolution}, false},
        {1, 1, false, {Status::solved, 0}, true},  // the test's clock stands still
        {1, 1, true, {Status::aborted}, false},
    };
    for (const Case& c : table) {
        // Declared before the game, so it is destroyed after it.
        TestSearchClock clock;
        Game g(clock);
        // Four steps down from 10 pass 8, 7 and 5 and end at 4, since multiples of three are left
        // out. The green tile is lost on the way, so the press that follows puts it on the cell of
        // the case.
        g.apply(Command::size(-1));
        g.apply(Command::size(-1));
        g.apply(Command::size(-1));
        g.apply(Command::size(-1));
        g.apply(Command::at(Action::press, c.gx, c.gy));
        g.apply(Command::of(Action::release));
        // Taken after the setup, whose size changes and green tile are steps too; only what the
        // search adds may count.
        const std::size_t stepsBefore = g.history().stepsDone();
        g.apply(Command::of(Action::solve));
        if (c.stopAtOnce) g.apply(Command::of(Action::stop));
        // Overwritten by each run of the search, so after the loop it holds the answer that ended
        // it.
        GameChanges end;
        while (g.searching()) end = g.runSearch(1e9, false);
        EXPECT_EQ(end.status, c.message) << c.gx << "," << c.gy;
        EXPECT_EQ(g.history().stepsDone() > stepsBefore, c.step) << c.gx << "," << c.gy;
    }
}

TEST(GameSearch, StepModePausesAfterEveryTileWithItsDepth) {
    Game g = gameOn(4, 1, 1);
    g.apply(Command::of(Action::solve));
    // 99 is more than the board can hold, so the search is stepped through to the end and every
    // status is collected.
    const std::vector<StatusMessage> said = stepSearch(g, 99);
    std::vector<StatusMessage> want;
    // Five tiles fill the board and the depth goes straight from 1 to 5. If the search ever had to
    // take a tile back here, a depth would come twice and the lists would differ.
    for (int depth = 1; depth <= 5; ++depth) want.push_back({Status::stepPause, depth});
    // The time is copied from the answer itself, so only the kind of message is tested and not how
    // long the search took. The test for an empty list is needed because back() may not be called
    // on one.
    want.push_back({Status::solved, said.empty() ? 0 : said.back().value});
    EXPECT_EQ(said, want);
    EXPECT_EQ(boardToText(g.board()), "G<->\n<->^\n<->|\n<->v\n");
}

TEST(GameSearch, AbandonedEndsAtOnceAsStopped) {
    // Covers a search that has not run yet and one that waits in a pause with three tiles laid.
    // Unlike a stop, which needs another run to take effect, the abandon must end both in the one
    // call.
    for (bool paused : {false, true}) {
        Game g = gameOn(10, 5, 5);
        g.apply(Command::of(Action::solve));
        if (paused) stepSearch(g, 3);
        const GameChanges c = g.abandonSearch();
        EXPECT_EQ(c.status, StatusMessage{Status::aborted}) << paused;
        EXPECT_FALSE(g.searching()) << paused;
        EXPECT_EQ(viewFault(g), "") << paused;
        EXPECT_TRUE(g.abandonSearch().ignored);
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
    const BoardModel start = g.board();
    for (int i = 0; i < 20000; ++i) {
        // Read anew for each input, because earlier ones may have changed the size.
        const int dim = g.board().dim;
        // One pick in eight may fall off the board: on a board of 10 it lies between -2 and 11,
        // else between 1 and 10. This keeps the play mostly useful while the edges are still
        // tried.
        const auto cell = [&] { return below(8) == 0 ? below(dim + 4) - 2 : 1 + below(dim); };
        const u8 dir = static_cast<u8>(1 << below(4));
        GameInput in;
        // The number of case labels sets how often an input comes: of 22 picks, four are moves and
        // three are presses, while a hint has one. A new kind needs its own labels and a higher
        // number here, or the default takes its place.
        switch (below(22)) {
            case 0:
            case 1:
            case 2: in = Press(cell(), cell()); break;
            case 3:
            case 4:
            case 5:
            case 6: in = Move(cell(), cell()); break;
            case 7:
            case 8: in = Release(); break;
            case 9: in = below(2) ? Leave() : OverWindow(); break;
            // One time in four a clear, else a size change of -1, 0 or +1, so the change that asks
            // for no other size is tried as well.
            case 10: in = below(4) ? Size(below(3) - 1) : Clear(); break;
            case 11:
            case 12: in = Cursor(dir); break;
            case 13:
            case 14: in = Lay(dir); break;
            case 15: in = below(2) ? Lift() : Green(); break;
            case 16:
            case 17: in = Undo(); break;
            case 18:
            case 19: in = Redo(); break;
            case 20: in = Hint(); break;
            default: in = Discs(); break;
        }
        if (below(500) == 0) {
            // Now and then a search that is stopped after a few tiles.
            g.apply(Command::of(Action::solve));
            ASSERT_EQ(viewFault(g), "") << "search before input " << i;
            // Up to three tiles. With 0 the search is stopped before it has run at all.
            stepSearch(g, below(4));
            g.apply(Command::of(Action::stop));
            // The stop does not end a paused search by itself, so steps are given until it is
            // over; the input picked above would otherwise be ignored.
            while (g.searching()) {
                g.apply(Command::of(Action::step));
                g.runSearch(1e9, true);
            }
            ASSERT_EQ(viewFault(g), "") << "search before input " << i;
        }
        // Taken after the search, so that the comparison below sees only what the input itself
        // changed.
        const BoardView before = g.view();
        const GameChanges c = apply(g, in);
        ASSERT_EQ(viewFault(g), "") << "input " << i << ": " << in;
        // Compares the discs the game keeps with those due for its present state, so one left
        // behind by an earlier input shows up at once.
        ASSERT_EQ(cellsDiffer(g.discs(), discsDue(g)), "") << "input " << i << ": " << in;
        ASSERT_EQ(boardFault(g.board()), "") << "input " << i << ": " << in;
        ASSERT_EQ(counterFault(g.board()), "") << "input " << i << ": " << in;
        const BoardModel* recorded = g.history().lastDone();
        // The last step recorded must hold the position now on the board, or the start when
        // nothing is left to undo. This is asked after every input, so also in the middle of a
        // green drag and not only after its release.
        ASSERT_TRUE(samePosition(g.board(), recorded ? *recorded : start)) << "input " << i << ": " << in;
        ASSERT_TRUE(g.board().inBoard(g.cursor().x, g.cursor().y)) << "input " << i << ": " << in;
        // An undo or redo that can be seen must also speak, or the status line would go on
        // describing the board before it.
        if ((in.kind == GameInput::undo || in.kind == GameInput::redo) && g.view() != before) {
            ASSERT_TRUE(c.status) << "input " << i;
        }
    }
    const BoardModel end = g.board();
    // Fixed before the undoing starts, as the same number is used for the way back and for the
    // redoing after it.
    const std::size_t done = g.history().stepsDone();
    // Guards the test itself: with hardly any steps left after the random play, the two walks
    // below would pass without proving much.
    ASSERT_GT(done, 100u);
    for (std::size_t i = 0; i < done; ++i) {
        ASSERT_FALSE(apply(g, Undo()).ignored) << "undo " << i;
        ASSERT_EQ(viewFault(g), "") << "undo " << i;
    }
    EXPECT_FALSE(g.history().canUndo());
    EXPECT_EQ(g.board(), start);
    // Redoing is possible all the way because nothing but undos came in between; a new change
    // would have dropped the steps ahead.
    for (std::size_t i = 0; i < done; ++i) {
        ASSERT_FALSE(apply(g, Redo()).ignored) << "redo " << i;
        ASSERT_EQ(viewFault(g), "") << "redo " << i;
        ASSERT_EQ(boardFault(g.board()), "") << "redo " << i;
    }
    EXPECT_EQ(g.board(), end);
}

INSTANTIATE_TEST_SUITE_P(Seeds, GameRandomPlay, ::testing::Values(1u, 2u, 77u, 2026u), NumberedParam{"seed"});

// The answer names the one tile its input laid, whoever laid it, so that
// a front-end need not compare two views to find it.
TEST(GameAnswer, CarriesTheOneTileItsInputLaid) {
    struct Row {
        const char* name;
        std::vector<GameInput> inputs;
        std::optional<Tile> laid;  // by the last input
    };
    // The arrow key in these rows only shows the cursor, so it stays at (1, 1) although it points
    // down, and the tile starts there. To the left of that cell there is no room, which gives the
    // row without a tile. In the drag rows a move of one cell is enough to lay all three.
    const Row rows[] = {
        {"aDragLaysOnItsMove", {Press(1, 1), Move(2, 1)}, Tile{kindH, 1, 1}},
        {"theReleaseAfterLaysNothing", {Press(1, 1), Move(2, 1), Release()}, std::nullopt},
        {"aShiftArrowLaysFromTheCursor", {Cursor(dirDown), Lay(dirRight)}, Tile{kindH, 1, 1}},
        {"downwardsIsUpright", {Cursor(dirDown), Lay(dirDown)}, Tile{kindV, 1, 1}},
        {"noRoomLaysNothing", {Cursor(dirDown), Lay(dirLeft)}, std::nullopt},
        {"undoLaysNothing", {Cursor(dirDown), Lay(dirDown), Undo()}, std::nullopt},
        {"redoLaysNothing", {Cursor(dirDown), Lay(dirDown), Undo(), Redo()}, std::nullopt},
        {"liftingLaysNothing", {Cursor(dirDown), Lay(dirDown), Lift()}, std::nullopt},
    };
    for (const Row& r : rows) {
        Game g = gameOn(5, 3, 3);
        GameChanges last;
        // Each answer replaces the one before, so a tile laid by an earlier input must not turn up
        // again in the answer to a release, an undo or a redo.
        for (const GameInput& in : r.inputs) last = apply(g, in);
        EXPECT_EQ(last.laidTile, r.laid) << r.name;
    }
    // The free board's hint: the tile it laid is the one the board holds.
    Game g = gameOn(5, 3, 3);
    const GameChanges hinted = apply(g, Hint());
    ASSERT_TRUE(hinted.laidTile);
    // Looks the tile up by the place the answer names, so a wrong place or a wrong direction would
    // both show.
    EXPECT_EQ(g.board().tileAt(hinted.laidTile->x, hinted.laidTile->y), hinted.laidTile);
    EXPECT_EQ(g.board().tilesOnBoard(), 1);
}

}  // namespace
}  // namespace vullo::test
