/*
 * Rebuilds the disc cells from nothing on each call, so an early return leaves none drawn.
 */
#include "core/game/green_discs.h"

#include "core/search/coverable_cells.h"

namespace vullo {

void GreenDiscs::follow(const BoardModel& board, bool busy) {
    cells_ = CellFlags{};
    if (busy || (board.greenPlaced && !on_)) return;
    // coverableDim_ starts at 0, so the first board that needs discs fills the cache.
    if (coverableDim_ != board.dim) {
        coverable_ = coverableGreenCells(board.dim);
        coverableDim_ = board.dim;
    }
    for (int x = 1; x <= board.dim; ++x)
        for (int y = 1; y <= board.dim; ++y)
            cells_[x - 1][y - 1] = coverable_[x - 1][y - 1] && board.cell(x, y) == cellEmpty;
}

}  // namespace vullo
