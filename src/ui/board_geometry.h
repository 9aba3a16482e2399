// Pixel geometry of the board: 30-pixel cells between 1-pixel grid lines.
// All values are logical pixels; a board image may hold more device pixels
// per logical pixel (see BoardPicture).
#pragma once

#include <algorithm>
#include <cstdint>

namespace vullo::ui {

inline constexpr int cellPitch = 30;

// Side of the board image for a dimension: grid lines at 0, 30, ..., dim*30.
constexpr int boardSide(int dim) { return dim * cellPitch + 1; }

// Top-left interior pixel of cell x (or row y), counted from 1.
constexpr int cellToPixel(int cell) { return (cell - 1) * cellPitch + 1; }

// The cell a pixel lies in: pixel div 30 + 1, the quotient truncated toward
// zero. A grid line belongs to the cell right of (below) it, so the outer
// line dim*30 gives dim + 1: callers check the result against the board.
// Far-off positions are clamped to the 16-bit range instead of wrapping.
constexpr int pixelToCell(int pixel) {
    const int p = std::clamp(pixel, int{INT16_MIN}, int{INT16_MAX});
    return p / cellPitch + 1;
}

}  // namespace vullo::ui
