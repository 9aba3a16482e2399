// What every cell of the board shows: a byte a cell of what lies on it and
// what is drawn over it, and two of what a puzzle's hint draws there. The
// game keeps its view current after every input (Game::view()); a
// front-end paints the view, and repaints only the cells
// whose bytes differ from the view it painted last. The rules behind the
// marks, the discs and the cursor stay in the game.
#pragma once

#include <array>
#include <cstdint>

#include "core/board/board.h"

namespace vullo {

// The low three bits: the cell's code (cellEmpty, cellHLeft ... cellVBottom,
// cellGreen), which names the part of a tile and its direction.
inline constexpr u8 lookContent = 7;
// Drawn over the content, in this order.
inline constexpr u8 lookDisc = 8;          // a green-cell disc (on an empty cell)
inline constexpr u8 lookMarkOwn = 16;      // the cell a tile would be laid from (red)
inline constexpr u8 lookMarkCovered = 32;  // a cell that tile would cover (orange)
inline constexpr u8 lookCursor = 64;       // the keyboard cursor
// A cell of a tile a puzzle gives, which the player cannot lift; drawn
// with a darker tile body.
inline constexpr u8 lookFixed = 128;

// What a puzzle's hint draws over a cell, in a byte of its own.
inline constexpr u8 hintMarked = 1;  // a cell the deduction speaks of: the one way, the dry cell, the region
// Bits 1 to 3: the part of a tile the hint outlines that lies on the cell,
// as the cell code it would have (cellHLeft ... cellVBottom); 0 for none.
// The outline runs round the tile's three cells as one.
inline constexpr u8 hintTileShift = 1;
inline constexpr u8 hintTileMask = 7 << hintTileShift;
// The outlined tile is an earlier one of a chain the hint follows, drawn
// fainter than the tile the step names.
inline constexpr u8 hintTileEarlier = 16;

constexpr u8 hintTilePart(u8 hint) { return static_cast<u8>((hint & hintTileMask) >> hintTileShift); }
constexpr u8 hintTileOf(u8 part) { return static_cast<u8>(part << hintTileShift); }

// The tiles the hints ruled out that lie over a cell, in a byte of their
// own: bit code - 1 for each part (cellHLeft ... cellVBottom) the cell is
// of such a tile, so that several crossed tiles over one cell all show.
constexpr u8 crossedPart(u8 code) { return static_cast<u8>(1u << (code - 1)); }
inline constexpr u8 crossedAcross = 7;  // the parts of lying tiles
inline constexpr u8 crossedDown = 56;   // the parts of standing tiles

struct BoardView {
    u8 dim = 0;
    // Row by row: cell (x, y) at (y - 1) * dim + x - 1; the rest stays 0.
    std::array<u8, maxDim * maxDim> cells{};
    // The hint's marks and outline, cell by cell as cells.
    std::array<u8, maxDim * maxDim> hints{};
    // The crossed tiles over each cell, cell by cell as cells.
    std::array<u8, maxDim * maxDim> crossed{};

    u8 at(int x, int y) const { return cells[static_cast<std::size_t>((y - 1) * dim + x - 1)]; }
    u8& at(int x, int y) { return cells[static_cast<std::size_t>((y - 1) * dim + x - 1)]; }
    u8 hintAt(int x, int y) const { return hints[static_cast<std::size_t>((y - 1) * dim + x - 1)]; }
    u8& hintAt(int x, int y) { return hints[static_cast<std::size_t>((y - 1) * dim + x - 1)]; }
    u8 crossedAt(int x, int y) const { return crossed[static_cast<std::size_t>((y - 1) * dim + x - 1)]; }
    u8& crossedAt(int x, int y) { return crossed[static_cast<std::size_t>((y - 1) * dim + x - 1)]; }

    friend bool operator==(const BoardView&, const BoardView&) = default;
};

}  // namespace vullo
