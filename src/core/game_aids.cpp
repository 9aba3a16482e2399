// The game's aids to winning: the hint, and the green-cell discs that every
// input brings up to date as its last change.
#include "core/game.h"

#include "core/complete.h"

namespace vullo {
namespace {

// The cells whose look erasing these marks restores from the grid: the
// marked cell and the two cells beyond it in each direction of the set.
CellFlags cellsUnderMarks(const Candidate& marks, const BoardModel& board) {
    CellFlags cells{};
    forMarkedCells(marks, [&](int x, int y) {
        if (board.inBoard(x, y)) cells[x - 1][y - 1] = true;
    });
    return cells;
}

// The cells whose look the front-end restores from the grid, or rebuilds,
// before it comes to the discs: the discs on them are gone.
CellFlags cellsWipedBy(const GameChanges& c, const BoardModel& board) {
    CellFlags wiped{};
    if (c.redraw) {
        for (auto& column : wiped) column.fill(true);
        return wiped;
    }
    if (c.erasedMarks) wiped = cellsUnderMarks(*c.erasedMarks, board);
    if (c.lifted) {
        forTileCells(*c.lifted, [&](int x, int y, u8) {
            if (board.inBoard(x, y)) wiped[x - 1][y - 1] = true;
        });
    }
    return wiped;
}

}  // namespace

GameChanges Game::hint() {
    GameChanges c;
    if (searching_) return c;
    const Completion completion = completeBoard(board_);
    if (!completion.solved()) {
        c.status = completionFailureMessage(completion.result);
        return withDiscs(c);
    }
    if (completion.tiles.empty()) {
        // The board is full already.
        c.status = moveCountMessage(board_.tilesPlaced, board_.tilesNeeded);
        return withDiscs(c);
    }
    const BoardModel before = board_;
    dropPress(c, false);
    const Tile& tile = completion.tiles.front();
    board_.layTile(tile.kind, tile.x, tile.y);
    c.laid = tile;
    countTiles(c);
    record(before);
    return withDiscs(c);
}

GameChanges Game::toggleDiscs() {
    GameChanges c;
    if (searching_) return c;
    discsOn_ = !discsOn_;
    return withDiscs(c);
}

CellFlags Game::wantedDiscs() {
    CellFlags want{};
    if (searching_ || (board_.greenPlaced && !discsOn_)) return want;
    if (coverableDim_ != board_.dim) {
        coverable_ = coverableGreenCells(board_.dim);
        coverableDim_ = board_.dim;
    }
    for (int x = 1; x <= board_.dim; ++x)
        for (int y = 1; y <= board_.dim; ++y)
            want[x - 1][y - 1] = coverable_[x - 1][y - 1] && board_.cell(x, y) == cellEmpty;
    return want;
}

GameChanges& Game::withDiscs(GameChanges& c) {
    const CellFlags want = wantedDiscs();
    const int dim = board_.dim;
    // Marks that stay drawn through this input lie over discs; a disc that
    // came or went under them would cut into them, so they are drawn anew
    // over the discs.
    if (press_.hintSet != 0 && !c.drawnMarks && !c.erasedMarks) {
        const Candidate marks{press_.hintSet, press_.hintX, press_.hintY};
        const CellFlags under = cellsUnderMarks(marks, board_);
        bool discChangesUnder = false;
        for (int x = 1; x <= dim; ++x)
            for (int y = 1; y <= dim; ++y)
                discChangesUnder |= under[x - 1][y - 1] && want[x - 1][y - 1] != discs_[x - 1][y - 1];
        if (discChangesUnder) {
            c.erasedMarks = marks;
            c.drawnMarks = marks;
        }
    }
    const CellFlags wiped = cellsWipedBy(c, board_);
    DiscChanges changes;
    bool changed = false;
    for (int x = 1; x <= dim; ++x) {
        for (int y = 1; y <= dim; ++y) {
            const bool shown = discs_[x - 1][y - 1] && !wiped[x - 1][y - 1];
            const bool wanted = want[x - 1][y - 1];
            if (wanted && !shown) {
                changes.drawn[x - 1][y - 1] = true;
                changed = true;
            } else if (!wanted && shown && board_.cell(x, y) == cellEmpty) {
                // A disc under a tile is hidden by the tile; only an
                // empty cell needs its disc taken off.
                changes.erased[x - 1][y - 1] = true;
                changed = true;
            }
        }
    }
    discs_ = want;
    if (changed) c.discs = changes;
    return c;
}

}  // namespace vullo
