// What every cell of the board shows, one byte a cell: what lies on it and
// what is drawn over it. The game keeps its view current after every input
// (Game::view()); a front-end paints the view, and repaints only the cells
// whose byte differs from the view it painted last. The rules behind the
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
inline constexpr u8 hintMarked = 1;   // a cell of the deduction the hint names
inline constexpr u8 hintCrossed = 2;  // a cell of a tile the hint ruled out

struct BoardView {
    u8 dim = 0;
    // Row by row: cell (x, y) at (y - 1) * dim + x - 1; the rest stays 0.
    std::array<u8, maxDim * maxDim> cells{};
    // The hint's marks, cell by cell as cells.
    std::array<u8, maxDim * maxDim> hints{};

    u8 at(int x, int y) const { return cells[static_cast<std::size_t>((y - 1) * dim + x - 1)]; }
    u8& at(int x, int y) { return cells[static_cast<std::size_t>((y - 1) * dim + x - 1)]; }
    u8 hintAt(int x, int y) const { return hints[static_cast<std::size_t>((y - 1) * dim + x - 1)]; }
    u8& hintAt(int x, int y) { return hints[static_cast<std::size_t>((y - 1) * dim + x - 1)]; }

    friend bool operator==(const BoardView&, const BoardView&) = default;
};

}  // namespace vullo
