// Which green positions leave a board that 1 x 3 tiles can cover: the
// colouring argument of core/search/coverable_cells.h against the search. Checked
// against the plain loop on the boards it searches quickly, and with the
// fast search on every board, one row of green positions per test; the
// core's answer (greenCellCoverable) must be the search's on every cell.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/search/coverable_cells.h"
#include "core/search/fast_search.h"
#include "support/param_names.h"
#include "support/positions.h"

namespace vullo::test {
namespace {

struct Row {
    int dim;
    int y;  // 0: the board without the green tile
    std::string name() const {
        return "dim" + std::to_string(dim) + (y == 0 ? "_nogreen" : "_greenRow" + std::to_string(y));
    }
};

void PrintTo(const Row& r, std::ostream* os) { *os << r.name(); }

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
    std::vector<Position> positions;
    if (y == 0) positions.push_back({dim, 0, 0});
    for (int x = 1; y > 0 && x <= dim; ++x) positions.push_back({dim, x, y});

    static SubtreeTable table;
    for (const Position& p : positions) {
        const bool expected = p.hasGreen() && colouringAllows(dim, p.x, p.y);
        SCOPED_TRACE(p.name());
        BoardModel board = p.board();
        SilentHost host;
        const SearchOutcome fast = fastSearch(board, host, table);
        EXPECT_EQ(int{fast.result}, expected ? int{resultSolved} : int{resultNoSolution});
        EXPECT_EQ(p.hasGreen() && greenCellCoverable(dim, p.x, p.y), fast.result == resultSolved);
        EXPECT_EQ(board.tilesOnBoard(), expected ? tilesNeededFor(static_cast<u8>(dim)) : 0);
        if (dim <= 8) {
            BoardModel plainBoard = p.board();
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

INSTANTIATE_TEST_SUITE_P(EveryBoard, CoverableCells, ::testing::ValuesIn(everyRow()), NamedParam());

}  // namespace
}  // namespace vullo::test
