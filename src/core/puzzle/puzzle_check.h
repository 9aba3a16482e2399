// Whether a kept puzzle is one: a saved game names its puzzle and marks its
// given tiles, and a text that has been tampered with may give tiles that
// leave no completion or several, or not the tiles its name makes.
#pragma once

#include <optional>
#include <string>

#include "core/board/board.h"
#include "core/search/coverable_cells.h"
#include "core/puzzle/puzzle_name.h"

namespace vullo {

// Why the board's green tile and its given tiles (the cells flagged in
// given, whole tiles of the board) are not the named puzzle; nothing when
// they are: exactly one covering completes them, and they are the green
// tile and the tiles that makePuzzle(name) gives.
std::optional<std::string> puzzleMismatch(const BoardModel& board, const CellFlags& given, const PuzzleName& name);

}  // namespace vullo
