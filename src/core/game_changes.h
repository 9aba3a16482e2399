// What one input to the game changed, for a front-end to show. A front-end
// applies the parts in the order they are declared: erase the old marks,
// rebuild the picture at a new size, redraw it from the board, erase the
// lifted tile, draw the laid one, take off and put on green-cell discs,
// draw the new marks, move the cursor, show the status message.
#pragma once

#include <optional>

#include "core/board.h"
#include "core/coverable_cells.h"
#include "core/status_message.h"

namespace vullo {

struct CellPos {
    u8 x = 0;
    u8 y = 0;
    friend bool operator==(const CellPos&, const CellPos&) = default;
};

// Green-cell discs: the small discs on the empty cells where the green tile
// could lie in a covering of the whole board. Both sets hold empty cells of
// the board. An erased disc's cell gets back the look of an empty cell; a
// drawn disc's cell gets that look with a disc on it. Marks drawn in the
// same change go over the discs.
struct DiscChanges {
    CellFlags erased{};
    CellFlags drawn{};
};

struct GameChanges {
    std::optional<Candidate> erasedMarks;
    // The board has a new size (or was set up anew at its size): the
    // picture and everything showing the size must follow.
    bool resized = false;
    // The whole picture must be rebuilt from the board; marks are gone.
    bool redraw = false;
    std::optional<Tile> lifted;
    std::optional<Tile> laid;
    std::optional<DiscChanges> discs;
    std::optional<Candidate> drawnMarks;
    // Where the green tile was put; it comes with a redraw.
    std::optional<CellPos> greenTo;
    // The keyboard cursor moved, appeared or disappeared.
    bool cursorChanged = false;
    std::optional<StatusMessage> status;
};

}  // namespace vullo
