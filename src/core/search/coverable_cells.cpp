#include "core/search/coverable_cells.h"

namespace vullo {

bool greenCellCoverable(int dim, int x, int y) {
    if (!isBoardSize(dim) || x < 1 || y < 1 || x > dim || y > dim) return false;
    // The whole square has one cell too many of one colour in each
    // colouring (dim * dim is one more than a multiple of 3); the green
    // tile must take exactly that surplus.
    ColourCounts counts;
    for (int cx = 1; cx <= dim; ++cx)
        for (int cy = 1; cy <= dim; ++cy)
            if (cx != x || cy != y) {
                ++counts.sum[sumColour(cx, cy)];
                ++counts.diff[diffColour(cx, cy)];
            }
    return counts.balanced();
}

CellFlags coverableGreenCells(int dim) {
    CellFlags flags{};
    if (!isBoardSize(dim)) return flags;
    for (int x = 1; x <= dim; ++x)
        for (int y = 1; y <= dim; ++y) flags[x - 1][y - 1] = greenCellCoverable(dim, x, y);
    return flags;
}

}  // namespace vullo
