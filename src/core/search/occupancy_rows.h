// A board's occupancy as one bit row per board row: bit c of rows[y] is
// cell (c + 1, y), set when the cell holds anything. Columns past dim and
// the two rows below the board read as occupied, so that no tile fits
// there; rows[0] is unused.
#pragma once

#include <array>
#include <cstdint>

#include "core/board/board.h"

namespace vullo {

struct OccupancyRows {
    int dim = 0;
    std::uint32_t full = 0;  // the dim columns of a row
    std::array<std::uint32_t, maxDim + 3> rows{};

    // The empty cells of row y (1..dim + 2); rows below the board have none.
    std::uint32_t empty(int y) const { return ~rows[y] & full; }
};

// Precondition: 1 <= board.dim <= maxDim.
OccupancyRows occupancyOf(const BoardModel& board);

}  // namespace vullo
