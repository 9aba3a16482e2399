/*
 * Settles whether a started board can still be covered, running the cheap checks first so that the
 * exhaustive search starts only when none of them decides. Each early return leaves the tiles
 * empty and both counts at 0.
 */
#include "core/search/complete.h"

#include <algorithm>
#include <utility>

#include "core/search/completion_search.h"
#include "core/search/coverable_cells.h"
#include "core/search/quick_refutation.h"

namespace vullo {
namespace {

bool hasGreenTile(const BoardModel& b) {
    return b.greenPlaced && b.inBoard(b.greenX, b.greenY) && b.cell(b.greenX, b.greenY) == cellGreen;
}

// Lives until the program ends, so dead states stored for one board shorten later searches;
// nothing locks it, so calls sharing it must not overlap.
CompletionTable& programTable() {
    static CompletionTable table;
    return table;
}

}  // namespace

Completion completeBoard(const BoardModel& board, CompletionTable& table) {
    Completion c;
    // Any other dim is not a board (and its cells need not fit the array).
    if (!isBoardSize(board.dim)) return c;
    if (!hasGreenTile(board)) {
        c.result = CompletionResult::noGreenTile;
        return c;
    }
    if (!greenCellCoverable(board.dim, board.greenX, board.greenY)) {
        c.result = CompletionResult::greenCellUncoverable;
        return c;
    }
    // Stands as the answer for both the counting checks below and a search that runs out of moves;
    // only a solved search replaces it.
    c.result = CompletionResult::tilesBlock;
    const OccupancyRows start = occupancyOf(board);
    if (hasUncoverableCell(start) || hasUnbalancedRegion(start)) return c;

    CompletionSearch search = searchCompletion(start, table);
    if (search.solved) c.result = CompletionResult::solved;
    c.tiles = std::move(search.tiles);
    c.tilesLaid = search.tilesLaid;
    c.statesSearched = search.statesSearched;
    return c;
}

Completion completeBoard(const BoardModel& board) { return completeBoard(board, programTable()); }

}  // namespace vullo
