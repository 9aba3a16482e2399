// How many coverings a board has: the ways to cover its empty cells with
// 1 x 3 tiles, keeping the green tile and every tile already on it.
//
// Counted exactly by a dynamic programme over the cells
// (covering_frontier.h), never by listing coverings. Every covering is
// reached through exactly one sequence of choices (at each empty cell that
// no tile covers yet, in reading order: a horizontal or a vertical tile
// from it), so no count of partial coverings exceeds 2^56, the choices of
// the largest board: every count fits in 64 bits.
#pragma once

#include <cstdint>

#include "core/board/board.h"

namespace vullo {

// The number of coverings of the board as it is: every nonzero cell of the
// square is kept. A full board has one (itself); a board whose dim is not
// 1..maxDim has none.
std::uint64_t countCoverings(const BoardModel& board);

enum class Coverings : u8 { none, one, many };

// countCoverings() told only as none, one or more than one: cheaper, since
// it never counts past two, and it stops as soon as no partial covering is
// left.
Coverings coveringsUpToTwo(const BoardModel& board);

// The same for a board that one known covering completes: `covering` is the
// board with that covering's tiles laid (every nonzero cell of `board` as it
// is there). The count then stops as soon as two partial coverings reach a
// state the known one passes through, since the known one's remaining tiles
// complete both: on a board with many coverings that is usually long before
// the last cell. A `covering` that does not complete the board only loses
// that shortcut.
Coverings coveringsUpToTwo(const BoardModel& board, const BoardModel& covering);

}  // namespace vullo
