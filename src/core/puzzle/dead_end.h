// The dead end a board shows as it lies, before any reasoning: an empty
// cell that no straight 1 x 3 over empty cells covers, or a region of empty
// cells (joined by shared sides) whose size is not a multiple of 3. What a
// hint marks to say why a tile cannot stay.
#pragma once

#include <optional>
#include <vector>

#include "core/board/board.h"
#include "core/puzzle/reasoning.h"

namespace vullo {

struct DeadEnd {
    Reason reason = Reason::dryCell;  // dryCell or region
    // The cell that no tile covers, or the region's cells, in reading order.
    std::vector<Cell> cells;
};

// The first empty cell in reading order that no tile can cover; else the
// smallest region whose size is not a multiple of 3 (the first in reading
// order among equals); else none. The green tile and tiles laid block.
std::optional<DeadEnd> deadEndOf(const BoardModel& board);

}  // namespace vullo
