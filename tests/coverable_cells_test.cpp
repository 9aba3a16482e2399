// Which green positions leave a board that 1 x 3 tiles can cover. Colour
// cell (x, y) with (x + y) mod 3 and with (x - y) mod 3: every tile covers
// one cell of each colour in both colourings, so the green cell must have
// the colour the square has one cell too many of in both. For the board
// sizes of the game that leaves, counting from 1, the cells with x and y
// both 1 mod 3 when dim is 1 mod 3, both 0 mod 3 when dim is 2 mod 3, and
// the search finds a covering for every one of them. Checked against the
// plain loop on the boards it searches quickly, and with the fast search on
// every board, one row of green positions per test; the core's answer
// (greenCellCoverable) must be the search's on every cell.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/coverable_cells.h"
#include "core/fast_search.h"
#include "search_recording.h"

namespace vullo {
namespace {

bool coverable(int dim, int x, int y) {
    const int want = dim % 3 == 1 ? 1 : 0;
    return x % 3 == want && y % 3 == want;
}

struct Row {
    int dim;
    int y;  // 0: the board without the green tile
};

std::vector<Row> everyRow() {
    std::vector<Row> rows;
    for (int i = dimIndexMin; i <= dimIndexMax; ++i) {
        const int dim = dimTable[i];
        for (int y = 0; y <= dim; ++y) rows.push_back({dim, y});
    }
    return rows;
}

class CoverableCells : public ::testing::TestWithParam<Row> {};

TEST_P(CoverableCells, SearchFindsACoveringExactlyWhereTheColouringAllowsOne) {
    const auto [dim, y] = GetParam();
    std::vector<testing::Green> greens;
    if (y == 0) greens.push_back(std::nullopt);
    for (int x = 1; y > 0 && x <= dim; ++x) greens.push_back(std::pair{x, y});

    static SubtreeTable table;
    for (const testing::Green& green : greens) {
        const bool expected = green && coverable(dim, green->first, green->second);
        SCOPED_TRACE(testing::positionName(dim, green));
        BoardModel board = testing::freshBoard(dim, green);
        SilentHost host;
        const SearchOutcome fast = fastSearch(board, host, table);
        EXPECT_EQ(int{fast.result}, expected ? int{resultSolved} : int{resultNoSolution});
        EXPECT_EQ(green && greenCellCoverable(dim, green->first, green->second), fast.result == resultSolved);
        EXPECT_EQ(board.tilesOnBoard(), expected ? tilesNeededFor(static_cast<u8>(dim)) : 0);
        if (dim <= 8) {
            BoardModel plainBoard = testing::freshBoard(dim, green);
            EXPECT_EQ(int{plainSearch(plainBoard, host).result}, int{fast.result});
        }
    }
}

TEST(CoverableGreenCells, CountPerSize) {
    const struct {
        int dim;
        int cells;
    } cases[] = {{4, 4}, {5, 1}, {7, 9}, {8, 4}, {10, 16}, {11, 9}, {13, 25}, {6, 0}, {0, 0}};
    for (const auto& c : cases) {
        const CellFlags flags = coverableGreenCells(c.dim);
        int n = 0;
        for (int x = 1; x <= maxDim; ++x)
            for (int y = 1; y <= maxDim; ++y) {
                n += flags[x - 1][y - 1];
                EXPECT_EQ(flags[x - 1][y - 1], greenCellCoverable(c.dim, x, y)) << c.dim << ": " << x << ", " << y;
            }
        EXPECT_EQ(n, c.cells) << c.dim;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryBoard, CoverableCells, ::testing::ValuesIn(everyRow()),
                         [](const ::testing::TestParamInfo<Row>& param) {
                             const Row& r = param.param;
                             return "dim" + std::to_string(r.dim) +
                                    (r.y == 0 ? std::string("_nogreen") : "_y" + std::to_string(r.y));
                         });

}  // namespace
}  // namespace vullo
