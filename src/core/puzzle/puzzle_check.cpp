/*
 * Rebuilds the puzzle's starting position from a board and tests it twice: first that it has
 * exactly one completion, then that it equals the board made afresh from the name. The first test
 * that fails gives the text returned.
 */
#include "core/puzzle/puzzle_check.h"

#include "core/covering/covering_count.h"
#include "core/puzzle/puzzle.h"

namespace vullo {

std::optional<std::string> puzzleMismatch(const BoardModel& board, const CellFlags& given, const PuzzleName& name) {
    BoardModel start = emptyBoardOfSize(board.dim);
    if (board.greenPlaced) start.setGreen(board.greenX, board.greenY);
    // Tiles the player laid stay out of start. The flags count from 0, the board's cells from 1.
    for (int y = 1; y <= board.dim; ++y)
        for (int x = 1; x <= board.dim; ++x)
            if (given[x - 1][y - 1]) start.cell(x, y) = board.cell(x, y);
    switch (coveringsUpToTwo(start)) {
        case Coverings::none: return "the puzzle's green tile and given tiles have no completion";
        case Coverings::many: return "the puzzle's green tile and given tiles have more than one completion";
        case Coverings::one: break;
    }
    // A name makes one puzzle (core/puzzle/puzzle.h).
    const Puzzle made = makePuzzle(name);
    // makePuzzle() may fall back to another size, so sizes are compared first; the loops below run
    // only while same holds.
    bool same = made.board.dim == start.dim && made.board.greenX == start.greenX && made.board.greenY == start.greenY;
    for (int y = 1; same && y <= start.dim; ++y)
        for (int x = 1; same && x <= start.dim; ++x) same = made.board.cell(x, y) == start.cell(x, y);
    if (!same) return "the green tile and given tiles are not those of puzzle " + puzzleNameText(name);
    return std::nullopt;
}

}  // namespace vullo
