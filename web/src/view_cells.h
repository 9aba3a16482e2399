// What the page draws on each cell of the board: the game's state turned
// into one byte a cell, so that the page's script needs to know nothing
// of the board's cell codes or of the rules behind the marks.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "core/board.h"
#include "core/game.h"

namespace vullo::web {

// The low three bits: what lies on the cell.
enum ViewContent : std::uint8_t {
    viewEmpty = 0,
    viewGreen = 1,
    viewTileH = 2,     // the left cell of a horizontal tile: the tile is drawn from here
    viewTileV = 3,     // the top cell of a vertical tile: the tile is drawn from here
    viewTileRest = 4,  // the other cells of a tile
};
inline constexpr std::uint8_t viewContentMask = 7;

// Marks over the content.
enum ViewMark : std::uint8_t {
    viewMarkOwn = 8,       // the pressed cell of a candidate (red)
    viewMarkCovered = 16,  // a cell a candidate tile would cover (orange)
    viewDisc = 32,         // a green-cell disc
    viewCursor = 64,       // the keyboard cursor
};

// dim x dim bytes, row by row: index (y - 1) * dim + x - 1.
using ViewCells = std::array<std::uint8_t, maxDim * maxDim>;

// marks: the candidate whose marks are shown now, if any.
ViewCells viewCells(const Game& game, const std::optional<Candidate>& marks);

}  // namespace vullo::web
