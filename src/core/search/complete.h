// Completing a board the player has started: a covering of the empty cells
// with 1 x 3 tiles that keeps every tile already on the board and the green
// tile where they are.
//
// The search is exhaustive and exact. It fills the empty cells in reading
// order, the horizontal tile before the vertical one, and backs up when
// stuck, so the covering it returns is the first one in that order and
// its tiles come in the order they would be laid by hand from the top-left
// on: the first is the next tile in reading order. Before searching it
// rejects boards that a counting argument already rules out (see
// core/search/coverable_cells.h), and while searching it remembers the states it
// found no way out of (core/search/completion_table.h).
#pragma once

#include <cstdint>
#include <vector>

#include "core/board/board.h"
#include "core/search/completion_table.h"

namespace vullo {

enum class CompletionResult : u8 {
    solved,                // tiles holds the rest of a covering
    noGreenTile,           // no green tile: dim * dim cells never divide into 1 x 3 tiles
    greenCellUncoverable,  // no covering at all with the green tile on its cell
    tilesBlock,            // coverings exist with the green tile there, none with these tiles
};

struct Completion {
    CompletionResult result = CompletionResult::tilesBlock;
    // The tiles to add, in reading order of their anchors; empty unless
    // solved (and when solved on a full board).
    std::vector<Tile> tiles;
    // Tiles the search laid, the ones it took back included. A state it
    // remembered adds what that state cost when it was searched, so the
    // count does not depend on what earlier calls left in the table.
    std::uint64_t tilesLaid = 0;
    // Cells the search really decided (a state it remembered counts once):
    // the work done, which the table makes far smaller than tilesLaid.
    std::uint64_t statesSearched = 0;

    bool solved() const { return result == CompletionResult::solved; }
};

// Completes the board as it is. Every nonzero cell of the square is kept:
// the green tile, whole tiles, anything else. The board is not changed.
// A board whose dim is not in dimTable has no covering (tilesBlock).
Completion completeBoard(const BoardModel& board, CompletionTable& table);

// The same with one table for the whole program, made on the first call.
Completion completeBoard(const BoardModel& board);

}  // namespace vullo
