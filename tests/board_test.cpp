/*
 * Checks the board model by playing small scenes on it: changing size, counting tiles, finding
 * directions a tile can take, laying and lifting tiles, looking up a tile from one of its cells,
 * and placing the green tile. Boards are drawn as text, one character per cell, then read through
 * the model or turned back into text for comparison. Coordinates start at 1, with x the column and
 * y the row. The tests share no board, so they can run in any order. Much of the checking concerns
 * cells outside the square in play, which must neither count nor change.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "core/board/board.h"
#include "support/board_pictures.h"

namespace vullo::test {
namespace {

// Writes the code into every cell of the square: stale codes a larger
// board might leave, not a board a player can make.
void fill(BoardModel& b, u8 code) {
    // Writes straight to the cells up to the current dim, without layTile's checks, so the result
    // need not form whole tiles.
    for (int x = 1; x <= b.dim; ++x)
        for (int y = 1; y <= b.dim; ++y) b.cell(x, y) = code;
}

// A new board already says the green tile is placed at (5, 5), yet that cell holds 0 until
// putGreenBack writes the code. Code that reads the cells of a new board has to make that call
// first.
TEST(BoardModel, StartsAsTenByTenWithGreenAtFiveFive) {
    BoardModel b;
    EXPECT_EQ(b.dim, 10);
    EXPECT_EQ(b.dimIndex, 5);
    EXPECT_TRUE(b.greenPlaced);
    EXPECT_EQ(b.greenX, 5);
    EXPECT_EQ(b.greenY, 5);
    for (int x = 1; x <= maxDim; ++x)
        for (int y = 1; y <= maxDim; ++y) EXPECT_EQ(b.cell(x, y), 0);
    b.putGreenBack();
    b.resetTileCount();
    EXPECT_EQ(b.cell(5, 5), cellGreen);
    // A 10 x 10 board less the green cell leaves 99 cells, which is 33 tiles of three.
    EXPECT_EQ(b.tilesNeeded, 33);
}

// The size moves along a table by index, not by adding to dim: from 10 at index 5, one step up
// gives 11 and the next 13. Steps beyond either end leave the size as it is.
TEST(BoardModel, SelectSizeStaysWithinTheTable) {
    BoardModel b;
    const std::vector<u8> upward = {11, 13, 13, 13};
    for (u8 expected : upward) {
        b.selectSize(+1);
        EXPECT_EQ(b.dim, expected);
    }
    EXPECT_EQ(b.dimIndex, 7);
    // Six steps lead from 13 down to 4, and the last two must stay there.
    const std::vector<u8> downward = {11, 10, 8, 7, 5, 4, 4, 4};
    for (u8 expected : downward) {
        b.selectSize(-1);
        EXPECT_EQ(b.dim, expected);
    }
    EXPECT_EQ(b.dimIndex, 1);
    b.selectSize(0);
    EXPECT_EQ(b.dim, 4);
}

// The tile count is right without a call to resetTileCount, and the whole array is compared, so
// cells beyond the chosen size must be zero too.
TEST(BoardModel, EmptyBoardOfEverySize) {
    for (u8 i = dimIndexMin; i <= dimIndexMax; ++i) {
        const BoardModel b = emptyBoardOfSize(dimTable[i]);
        EXPECT_EQ(b.dimIndex, i);
        EXPECT_EQ(b.dim, dimTable[i]);
        EXPECT_FALSE(b.greenPlaced);
        EXPECT_EQ(b.tilesNeeded, tilesNeededFor(b.dim));
        EXPECT_EQ(b.board, BoardModel::Array{});
    }
    EXPECT_EQ(emptyBoardOfSize(6).dim, 10) << "a size not offered gives the start-up size";
}

// The count is (dim * dim - 1) / 3, the one cell being the green tile's: 4 gives 15 / 3 = 5, and
// 13 gives 168 / 3 = 56.
TEST(BoardModel, TilesNeededPerSize) {
    const std::vector<std::pair<u8, u8>> table = {{4, 5}, {5, 8}, {7, 16}, {8, 21}, {10, 33}, {11, 40}, {13, 56}};
    for (auto [dim, needed] : table) {
        BoardModel b = emptyBoardOfSize(dim);
        b.resetTileCount();
        EXPECT_EQ(b.tilesNeeded, needed) << "dim " << int{dim};
        EXPECT_EQ(b.tilesPlaced, 0);
    }
}

// A direction belongs to the set when the next two cells that way are on the board and empty. The
// cell itself must be empty as well, otherwise the set is 0.
TEST(BoardModel, CandidateSetOnTenByTen) {
    const char* const empty =
        "..........\n..........\n..........\n..........\n..........\n"
        "..........\n..........\n..........\n..........\n..........\n";
    // From (5, 5), right is blocked by the green tile at (7, 5) and up by the tile end at (5, 3),
    // both two cells away, so left and down remain.
    const char* const obstacles =
        "....^.....\n"
        "....|.....\n"
        "....v.....\n"
        "..........\n"
        "......G^..\n"
        ".......|..\n"
        ".......v..\n"
        "..........\n"
        ".<->......\n"
        "..........\n";
    const struct {
        const char* name;
        const char* board;
        u8 x, y;
        u8 expected;
    } cases[] = {
        {"top-left corner", empty, 1, 1, dirRight | dirDown},
        {"bottom-right corner", empty, 10, 10, dirLeft | dirUp},
        {"middle of empty board", empty, 5, 5, dirRight | dirDown | dirLeft | dirUp},
        {"(9,5) has neither right nor left beside (8,5)", obstacles, 9, 5, dirDown | dirUp},
        {"x = dim-1 never has right", empty, 9, 1, dirDown | dirLeft},
        {"x = 2 never has left", empty, 2, 10, dirRight | dirUp},
        {"one cell away from the far cell blocks", obstacles, 5, 5, dirDown | dirLeft},
        {"occupied cell", obstacles, 3, 9, 0},
        {"green cell", obstacles, 7, 5, 0},
    };
    for (const auto& c : cases) {
        // The position comes back in the candidate even when its set is 0.
        const Candidate got = pictured(c.board).candidateSet(c.x, c.y);
        EXPECT_EQ(got.set, c.expected) << c.name;
        EXPECT_EQ(got.x, c.x) << c.name;
        EXPECT_EQ(got.y, c.y) << c.name;
    }
}

TEST(BoardModel, CandidateSetNeverLooksPastTheSquareInPlay) {
    // Stale codes from a larger board must not matter on a smaller one.
    BoardModel b = emptyBoardOfSize(13);
    fill(b, cellHMiddle);
    b.selectSize(-1);
    b.selectSize(-1);  // 10
    b.clearTiles();
    // Clearing covers the 10 x 10 square alone, so column 11 still holds the code written at size
    // 13.
    EXPECT_EQ(b.cell(11, 1), cellHMiddle);
    EXPECT_EQ(b.candidateSet(10, 1).set, dirLeft | dirDown);
    EXPECT_EQ(b.candidateSet(1, 10).set, dirRight | dirUp);
}

// The returned tile is named by its left or top cell, not by the cell it was laid from: going left
// from (3, 3) gives a tile at (1, 3). liftTile takes that same origin.
TEST(BoardModel, LayTileInEveryDirection) {
    const struct {
        u8 d;
        Tile tile;
        const char* board;
    } cases[] = {
        {dirRight, {kindH, 3, 3}, ".....\n.....\n..<->\n.....\n.....\n"},
        {dirUp, {kindV, 3, 1}, "..^..\n..|..\n..v..\n.....\n.....\n"},
        {dirLeft, {kindH, 1, 3}, ".....\n.....\n<->..\n.....\n.....\n"},
        {dirDown, {kindV, 3, 3}, ".....\n.....\n..^..\n..|..\n..v..\n"},
    };
    for (const auto& c : cases) {
        BoardModel b = emptyBoardOfSize(5);
        const auto tile = b.layTileInDirection(c.d, 3, 3);
        // Stops the test here on failure, because the following lines dereference the optional.
        ASSERT_TRUE(tile.has_value()) << int{c.d};
        EXPECT_EQ(*tile, c.tile);
        EXPECT_EQ(boardToText(b), c.board) << int{c.d};
        EXPECT_EQ(b.tilesOnBoard(), 1);
        b.liftTile(tile->kind, tile->x, tile->y);
        EXPECT_EQ(b, emptyBoardOfSize(5)) << int{c.d};
    }
}

TEST(BoardModel, TilesThatWouldLeaveTheBoardAreRefused) {
    BoardModel b = emptyBoardOfSize(4);
    // A horizontal tile from x = 3 would need columns 3 to 5 of a board 4 wide.
    EXPECT_FALSE(b.layTile(kindH, 3, 1));
    EXPECT_FALSE(b.layTile(kindV, 1, 3));
    EXPECT_FALSE(b.layTile(kindH, 0, 1));
    EXPECT_FALSE(b.layTile(kindV, 1, 0));
    EXPECT_FALSE(b.layTile('X', 1, 1));
    EXPECT_FALSE(b.layTileInDirection(dirLeft, 2, 1).has_value());
    EXPECT_FALSE(b.layTileInDirection(dirUp, 1, 2).has_value());
    // Two directions at once are refused: a candidate's set must be narrowed to one bit before
    // laying.
    EXPECT_FALSE(b.layTileInDirection(dirRight | dirDown, 1, 1).has_value());
    EXPECT_FALSE(b.liftTile(kindH, 13, 13));
    EXPECT_EQ(b.tilesOnBoard(), 0);
    // Looks through the storage up to maxDim, not just the 4 x 4 square, so part of a refused tile
    // written beyond the edge would show.
    for (int x = 1; x <= maxDim; ++x)
        for (int y = 1; y <= maxDim; ++y) EXPECT_EQ(b.cell(x, y), 0);
}

TEST(BoardModel, TileAtEveryCode) {
    const BoardModel b = pictured(
        "..........\n"
        "..........\n"
        ".<->......\n"
        "......^...\n"
        "......|...\n"
        "......v...\n"
        "..........\n"
        "..........\n"
        "........G.\n"
        "..........\n");
    // The three cells of a tile lead to the same origin. Empty cells, the green tile at (9, 9) and
    // positions off the board give no tile.
    const std::vector<std::tuple<int, int, std::optional<Tile>>> cases = {
        {2, 3, Tile{kindH, 2, 3}}, {3, 3, Tile{kindH, 2, 3}}, {4, 3, Tile{kindH, 2, 3}}, {7, 4, Tile{kindV, 7, 4}},
        {7, 5, Tile{kindV, 7, 4}}, {7, 6, Tile{kindV, 7, 4}}, {1, 1, std::nullopt},      {9, 9, std::nullopt},
        {0, 3, std::nullopt},      {11, 3, std::nullopt},     {3, 200, std::nullopt},
    };
    for (const auto& [x, y, expected] : cases) EXPECT_EQ(b.tileAt(x, y), expected) << x << "," << y;
}

TEST(BoardModel, FindEmptyScansInReadingOrder) {
    BoardModel b = pictured("<->G\n....\n....\n....\n");
    u8 x = 1, y = 1;
    ASSERT_TRUE(b.findEmpty(x, y));
    EXPECT_EQ(std::pair(x, y), std::pair(u8{1}, u8{2}));
    // The search begins at the position passed in: (1, 2) is empty here but comes before (3, 2),
    // so the answer is (1, 3).
    x = 3, y = 2;
    b = pictured("<->G\n.<->\n....\n....\n");
    ASSERT_TRUE(b.findEmpty(x, y));
    EXPECT_EQ(std::pair(x, y), std::pair(u8{1}, u8{3}));
}

// Callers may rely on x and y after a failed search, so the scan must not use them as its running
// position.
TEST(BoardModel, FindEmptyOnAFullBoardLeavesThePositionAlone) {
    for (u8 dim : {4, 13}) {
        BoardModel b = emptyBoardOfSize(dim);
        fill(b, cellHMiddle);
        u8 x = 2, y = 3;
        EXPECT_FALSE(b.findEmpty(x, y));
        EXPECT_EQ(x, 2);
        EXPECT_EQ(y, 3);
    }
}

// The two cells after the start decide the answer; the start may be occupied, as the green code at
// (1, 1) shows. A caller must check that cell itself.
TEST(BoardModel, FitsIgnoresTheCellItselfAndStopsAtTheEdge) {
    BoardModel b = emptyBoardOfSize(5);
    b.cell(1, 1) = cellGreen;
    EXPECT_TRUE(b.fitsH(1, 1));
    EXPECT_TRUE(b.fitsV(1, 1));
    EXPECT_TRUE(b.fitsH(3, 5));
    EXPECT_FALSE(b.fitsH(4, 5));
    EXPECT_TRUE(b.fitsV(5, 3));
    EXPECT_FALSE(b.fitsV(5, 4));
    // This is the far cell of a horizontal tile from (1, 1); the code set at (1, 2) below is the
    // middle cell of a vertical one.
    b.cell(3, 1) = cellVTop;
    EXPECT_FALSE(b.fitsH(1, 1));
    b.cell(1, 2) = cellHLeft;
    EXPECT_FALSE(b.fitsV(1, 1));
    EXPECT_FALSE(b.fitsH(0, 1));
    EXPECT_FALSE(b.fitsV(1, 14));
}

TEST(BoardModel, GreenTileLifecycle) {
    BoardModel b = emptyBoardOfSize(10);
    b.setGreen(3, 4);
    EXPECT_TRUE(b.greenPlaced);
    EXPECT_EQ(b.cell(3, 4), cellGreen);
    b.layTile(kindH, 1, 1);
    // Clearing takes the tiles away but keeps a placed green tile in its cell.
    b.clearTiles();
    EXPECT_EQ(b.cell(1, 1), 0);
    EXPECT_EQ(b.cell(3, 4), cellGreen);

    b.removeGreen();
    EXPECT_FALSE(b.greenPlaced);
    EXPECT_EQ(b.cell(3, 4), 0);
    EXPECT_EQ(b.greenX, 3);  // the last place is kept
    // With greenPlaced false this writes nothing, although the last position is still remembered.
    b.putGreenBack();
    EXPECT_EQ(b.cell(3, 4), 0);

    b.setGreen(11, 1);  // off a 10 x 10 board: nothing happens
    EXPECT_FALSE(b.greenPlaced);
    EXPECT_EQ(b.cell(11, 1), 0);
}

TEST(BoardModel, OperationsOffTheBoardTouchNothing) {
    BoardModel b = emptyBoardOfSize(13);
    const auto before = b.board;
    // Positions lie past each of the four edges. At size 13 there is no spare row or column, so 14
    // is beyond the largest board, and 255 is the largest u8, where adding 1 in that type gives 0.
    const std::vector<std::pair<int, int>> cells = {{0, 0}, {0, 5}, {14, 1}, {1, 14}, {-3, 2}, {255, 255}};
    for (auto [x, y] : cells) {
        EXPECT_EQ(b.candidateSet(x, y).set, 0);
        EXPECT_FALSE(b.tileAt(x, y).has_value());
        EXPECT_FALSE(b.fitsH(x, y));
        EXPECT_FALSE(b.fitsV(x, y));
        EXPECT_FALSE(b.layTile(kindH, x, y));
        EXPECT_FALSE(b.layTile(kindV, x, y));
        EXPECT_FALSE(b.liftTile(kindH, x, y));
        for (u8 d : {dirRight, dirUp, dirLeft, dirDown}) EXPECT_FALSE(b.layTileInDirection(d, x, y));
    }
    // The return values alone would not reveal a stray write, so the whole array is compared.
    EXPECT_EQ(b.board, before);
}

}  // namespace
}  // namespace vullo::test
