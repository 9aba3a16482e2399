// What the page draws on each cell, read from the game after real inputs.
#include <gtest/gtest.h>

#include "core/game.h"
#include "view_cells.h"

namespace vullo::web {
namespace {

std::uint8_t at(const ViewCells& v, int dim, int x, int y) { return v[static_cast<std::size_t>((y - 1) * dim + x - 1)]; }

TEST(ViewCells, ShowTheGreenTileAndTheTilesFromTheirAnchors) {
    Game game;  // 10 x 10, green tile on (5, 5)
    game.pressAt(1, 1);
    game.moveTo(2, 1);  // lays the horizontal tile (1..3, 1)
    game.release();
    game.pressAt(10, 1);
    game.moveTo(10, 2);  // the vertical tile (10, 1..3)
    game.release();
    ASSERT_EQ(game.board().tilesOnBoard(), 2);

    const ViewCells v = viewCells(game, std::nullopt);
    EXPECT_EQ(at(v, 10, 5, 5), viewGreen);
    EXPECT_EQ(at(v, 10, 1, 1), viewTileH);
    EXPECT_EQ(at(v, 10, 2, 1), viewTileRest);
    EXPECT_EQ(at(v, 10, 3, 1), viewTileRest);
    EXPECT_EQ(at(v, 10, 10, 1), viewTileV);
    EXPECT_EQ(at(v, 10, 10, 3), viewTileRest);
    EXPECT_EQ(at(v, 10, 4, 1), viewEmpty);
    EXPECT_EQ(at(v, 10, 10, 4), viewEmpty);
}

TEST(ViewCells, MarkThePressedCellAndTheCellsItsTilesWouldCover) {
    Game game;
    // A press on an empty corner: tiles fit to the right and downwards.
    const GameChanges c = game.pressAt(1, 1);
    ASSERT_TRUE(c.drawnMarks);
    const ViewCells v = viewCells(game, c.drawnMarks);
    EXPECT_EQ(at(v, 10, 1, 1), viewMarkOwn);
    for (const auto& [x, y] : {std::pair{2, 1}, {3, 1}, {1, 2}, {1, 3}}) EXPECT_EQ(at(v, 10, x, y), viewMarkCovered);
    EXPECT_EQ(at(v, 10, 4, 1), viewEmpty);
    EXPECT_EQ(at(v, 10, 2, 2), viewEmpty);
}

TEST(ViewCells, MarksOffTheBoardAreLeftOut) {
    Game game;
    game.selectSize(-1);  // 8 x 8: a candidate of 10 x 10 now reaches past the edge
    const ViewCells v = viewCells(game, Candidate{dirRight, 7, 8});
    EXPECT_EQ(at(v, 8, 7, 8), viewMarkOwn);
    EXPECT_EQ(at(v, 8, 8, 8), viewMarkCovered);
    // Nothing spills into the bytes after the board.
    for (std::size_t i = 64; i < v.size(); ++i) EXPECT_EQ(v[i], 0) << i;
}

TEST(ViewCells, ShowTheDiscsAndTheCursorTheGameHolds) {
    Game game;
    game.clear();  // 10 x 10 without tiles: the green tile goes, the discs show
    game.moveCursor(dirRight);
    const ViewCells v = viewCells(game, std::nullopt);
    int discs = 0;
    for (int y = 1; y <= 10; ++y) {
        for (int x = 1; x <= 10; ++x) {
            const bool disc = (at(v, 10, x, y) & viewDisc) != 0;
            EXPECT_EQ(disc, game.discs()[x - 1][y - 1]) << x << "," << y;
            discs += disc;
        }
    }
    EXPECT_GT(discs, 0);
    ASSERT_TRUE(game.cursor().visible);
    EXPECT_TRUE(at(v, 10, game.cursor().x, game.cursor().y) & viewCursor);
}

}  // namespace
}  // namespace vullo::web
