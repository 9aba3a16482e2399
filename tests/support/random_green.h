// A green tile put at random on one of the cells of its size that have a
// covering, for tests that draw boards from a seed.
#pragma once

#include <cstdint>

#include "core/board/board.h"
#include "core/search/coverable_cells.h"
#include "core/board/puzzle_random.h"

namespace vullo::test {

// Draws a column, then a row, until `coverable` marks the cell, and puts
// the green tile there. Precondition: `coverable` marks a cell of b's size.
inline void setRandomCoverableGreen(BoardModel& b, const CellFlags& coverable, PuzzleRandom& random) {
    const auto drawn = [&] { return 1 + static_cast<int>(random.below(static_cast<std::uint64_t>(b.dim))); };
    int gx = 0;
    int gy = 0;
    do {
        gx = drawn();
        gy = drawn();
    } while (!coverable[gx - 1][gy - 1]);
    b.setGreen(gx, gy);
}

}  // namespace vullo::test
