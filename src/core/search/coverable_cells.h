// Where the green tile may lie on a board that 1 x 3 tiles are to cover.
//
// Colour cell (x, y) with (x + y) mod 3 and, separately, with (x - y) mod 3.
// A tile covers three cells in a row or a column, so in both colourings it
// covers one cell of each colour. A set of cells can therefore only be
// covered when it holds as many cells of each colour as of the others, in
// both colourings. On the empty boards of the game this rules out every
// green cell but one in nine or so, and the search covers every board the
// rule allows (tests/coverable_cells_test.cpp checks each cell of each
// size against the search).
#pragma once

#include <array>

#include "core/board/board.h"
#include "core/board/cell_flags.h"

namespace vullo {

// The two colours of cell (x, y); x - y is shifted up so that the modulus
// of a negative difference cannot come out negative.
constexpr int sumColour(int x, int y) { return (x + y) % 3; }
constexpr int diffColour(int x, int y) { return (x - y + 3 * maxDim) % 3; }

// Cells counted per colour in both colourings.
struct ColourCounts {
    std::array<int, 3> sum{};   // by (x + y) mod 3
    std::array<int, 3> diff{};  // by (x - y) mod 3

    bool balanced() const { return sum[0] == sum[1] && sum[1] == sum[2] && diff[0] == diff[1] && diff[1] == diff[2]; }
};

// Whether a dim x dim board holding only the green tile at (x, y) can be
// covered. False for a cell off the board and for a dim not in dimTable.
bool greenCellCoverable(int dim, int x, int y);

// greenCellCoverable() for every cell: entry [x - 1][y - 1] answers (x, y);
// cells past dim are false.
CellFlags coverableGreenCells(int dim);

}  // namespace vullo
