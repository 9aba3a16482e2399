// Cheap proofs that the empty cells of a board cannot be covered with
// 1 x 3 tiles, made before any search:
// - an empty cell that no tile over empty cells can cover;
// - a connected region of empty cells (cells that share a side) whose
//   colour counts are unequal (see core/search/coverable_cells.h): every tile lies
//   inside one region and covers one cell of each colour in both
//   colourings.
// Both are necessary conditions only: passing them proves nothing.
#pragma once

#include "core/search/occupancy_rows.h"

namespace vullo {

bool hasUncoverableCell(const OccupancyRows& board);
bool hasUnbalancedRegion(const OccupancyRows& board);

}  // namespace vullo
