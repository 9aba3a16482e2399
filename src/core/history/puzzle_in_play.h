// A puzzle in play: its name and the cells of its given tiles.
#pragma once

#include "core/board/cell_flags.h"
#include "core/puzzle/puzzle_name.h"

namespace vullo {

// The given cells are [x - 1][y - 1], whole tiles of the board in play.
struct PuzzleInPlay {
    PuzzleName name;
    CellFlags given{};
    friend bool operator==(const PuzzleInPlay&, const PuzzleInPlay&) = default;
};

}  // namespace vullo
