// What the game's view shows on each cell, read after real inputs: the
// contents with their tiles' parts, the marks, the discs and the cursor,
// and nothing past the board.
#include <gtest/gtest.h>

#include "core/game/game.h"
#include "support/game_inputs.h"
#include "support/view_rules.h"

namespace vullo::test {
namespace {

void play(Game& g, std::initializer_list<GameInput> inputs) {
    for (const GameInput& in : inputs) apply(g, in);
}

TEST(BoardView, ShowsTheGreenTileAndEveryPartOfTheTiles) {
    Game game;  // 10 x 10, green tile on (5, 5)
    play(game, {Press(1, 1), Move(2, 1), Release(), Press(10, 1), Move(10, 2), Release()});
    ASSERT_EQ(game.board().tilesOnBoard(), 2);

    const BoardView& v = game.view();
    EXPECT_EQ(v.dim, 10);
    const struct {
        int x, y;
        u8 look;
    } cells[] = {
        {5, 5, cellGreen},    {1, 1, cellHLeft},    {2, 1, cellHMiddle}, {3, 1, cellHRight}, {10, 1, cellVTop},
        {10, 2, cellVMiddle}, {10, 3, cellVBottom}, {4, 1, cellEmpty},   {10, 4, cellEmpty},
    };
    for (const auto& c : cells) EXPECT_EQ(v.at(c.x, c.y), c.look) << "(" << c.x << ", " << c.y << ")";
}

TEST(BoardView, MarksThePressedCellAndTheCellsItsTilesWouldCover) {
    Game game;
    // A press on an empty corner: tiles fit to the right and downwards.
    apply(game, Press(1, 1));
    const BoardView& v = game.view();
    EXPECT_EQ(v.at(1, 1), lookMarkOwn);
    for (const auto& [x, y] : {std::pair{2, 1}, {3, 1}, {1, 2}, {1, 3}}) EXPECT_EQ(v.at(x, y), lookMarkCovered);
    EXPECT_EQ(v.at(4, 1), cellEmpty);
    EXPECT_EQ(v.at(2, 2), cellEmpty);
}

TEST(BoardView, HoldsNothingPastTheBoard) {
    Game game;
    // 8 x 8 with the cursor and marks in the last row and column.
    play(game, {Size(-1), Press(4, 4), Release()});
    for (int i = 0; i < 9; ++i) play(game, {Cursor(dirRight), Cursor(dirDown)});
    play(game, {Move(8, 8), Discs()});
    const BoardView& v = game.view();
    ASSERT_EQ(v.dim, 8);
    EXPECT_TRUE(v.at(8, 8) & lookMarkOwn);
    EXPECT_TRUE(v.at(8, 6) & lookMarkCovered);
    for (std::size_t i = 64; i < v.cells.size(); ++i) EXPECT_EQ(v.cells[i], 0) << i;
    EXPECT_EQ(viewFault(game), "");
}

TEST(BoardView, ShowsTheDiscsAndTheCursorTheGameHolds) {
    Game game;
    play(game, {Clear(), Cursor(dirRight)});  // 10 x 10 without tiles: the green tile goes, the discs show
    const BoardView& v = game.view();
    int discs = 0;
    for (int y = 1; y <= 10; ++y) {
        for (int x = 1; x <= 10; ++x) {
            const bool disc = (v.at(x, y) & lookDisc) != 0;
            EXPECT_EQ(disc, game.discs()[x - 1][y - 1]) << x << "," << y;
            discs += disc;
        }
    }
    EXPECT_GT(discs, 0);
    ASSERT_TRUE(game.cursor().visible);
    EXPECT_TRUE(v.at(game.cursor().x, game.cursor().y) & lookCursor);
}

}  // namespace
}  // namespace vullo::test
