// The completion search proper: depth-first over bit rows, the empty cells
// in reading order, the horizontal tile before the vertical one, with a
// table of states that cannot be completed. completeBoard() (complete.h)
// puts the checks that need no search in front of it.
#pragma once

#include <cstdint>
#include <vector>

#include "core/search/completion_table.h"
#include "core/search/occupancy_rows.h"

namespace vullo {

struct CompletionSearch {
    bool solved = false;
    std::vector<Tile> tiles;  // the tiles laid, when solved
    std::uint64_t tilesLaid = 0;
    std::uint64_t statesSearched = 0;
};

// Precondition: start.dim is in dimTable.
CompletionSearch searchCompletion(const OccupancyRows& start, CompletionTable& table);

}  // namespace vullo
