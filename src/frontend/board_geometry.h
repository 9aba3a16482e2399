// Pixel geometry of the board: cells of cellPitch pixels between 1-pixel
// grid lines, and how a pointer's position on the board becomes a command.
// All values are logical pixels (CSS pixels in the browser); a picture may
// hold more device pixels per logical pixel.
#pragma once

#include <algorithm>
#include <cstdint>

#include "core/game/command.h"

namespace vullo::frontend {

// The one place the size of a cell is set; every other measure of the
// board's picture follows from it (board_look.h).
inline constexpr int cellPitch = 30;
// The inside of a cell, between its grid lines.
inline constexpr int cellInterior = cellPitch - 1;

// Side of the board image for a dimension: grid lines at 0, pitch, ...,
// dim * pitch.
constexpr int boardSide(int dim) { return dim * cellPitch + 1; }

// Top-left interior pixel of cell x (or row y), counted from 1.
constexpr int cellToPixel(int cell) { return (cell - 1) * cellPitch + 1; }

// The cell a pixel lies in: pixel div pitch + 1, the quotient truncated
// toward zero. A grid line belongs to the cell right of (below) it, so the
// outer line dim * pitch gives dim + 1: callers check the result against
// the board. Far-off positions are clamped to the 16-bit range instead of
// wrapping.
constexpr int pixelToCell(int pixel) {
    const int p = std::clamp(pixel, int{INT16_MIN}, int{INT16_MAX});
    return p / cellPitch + 1;
}

// A pointer action (press, move) at pixel (px, py) of the board's surface,
// as the game's command. A move left of or above the board counts as
// column or row 1; a press there lies off the board.
constexpr Command pointerCommand(Action action, int px, int py) {
    if (action == Action::move) {
        px = std::max(px, 0);
        py = std::max(py, 0);
    }
    return Command::at(action, pixelToCell(px), pixelToCell(py));
}

}  // namespace vullo::frontend
