/*
 * Works out the difference between two boards and applies it in either direction. Comparing boards
 * collects the tiles to lift and to lay, with the size and green tile of each side. Redo and undo
 * share one routine, turn(), which takes the two sides in opposite order: it checks the starting
 * side, clears what belongs to it, changes the size, then sets out the other side. The board is
 * edited in place, so a refusal midway leaves the earlier edits standing.
 */
#include "core/history/step_change.h"

#include <algorithm>

namespace vullo {

GreenSpot greenOf(const BoardModel& board) { return {board.greenPlaced, board.greenX, board.greenY}; }

namespace {

// The tiles of a board, each by its anchor, in column order; the whole
// array is looked at, so a board of any size is covered.
template <class F>
void forEachTile(const BoardModel& b, F f) {
    for (int x = 1; x <= maxDim; ++x)
        for (int y = 1; y <= maxDim; ++y) {
            const u8 code = b.cell(x, y);
            if (code == cellHLeft) f(Tile{kindH, static_cast<u8>(x), static_cast<u8>(y)});
            if (code == cellVTop) f(Tile{kindV, static_cast<u8>(x), static_cast<u8>(y)});
        }
}

// True when the tile's cells carry exactly the codes this tile would have there. Testing inBoard()
// before cell() means a tile with wild coordinates is refused without reading the cells outside.
bool holdsTile(const BoardModel& b, const Tile& t) {
    bool whole = t.kind == kindH || t.kind == kindV;
    forTileCells(t, [&](int x, int y, u8 code) { whole = whole && b.inBoard(x, y) && b.cell(x, y) == code; });
    return whole;
}

bool fitsTile(const BoardModel& b, const Tile& t) {
    bool fits = t.kind == kindH || t.kind == kindV;
    forTileCells(t, [&](int x, int y, u8) { fits = fits && b.inBoard(x, y) && b.cell(x, y) == cellEmpty; });
    return fits;
}

bool nothingOffSquare(const BoardModel& b) {
    for (int x = 1; x <= maxDim; ++x)
        for (int y = 1; y <= maxDim; ++y)
            if (!b.inBoard(x, y) && b.cell(x, y) != cellEmpty) return false;
    return true;
}

// One side of a step: the size, the green tile and the tiles that only
// that side holds.
struct Side {
    u8 dimIndex;
    GreenSpot green;
    // A view into the lists of the StepChange being applied, so a Side must not outlive that step.
    std::span<const Tile> tiles;
};

// Turns the board of side `from` into the board of side `to`.
bool turn(BoardModel& b, const Side& from, const Side& to) {
    // The green spot is compared with its coordinates even when it is off the board, so a stale
    // position is also a mismatch.
    if (b.dimIndex != from.dimIndex || greenOf(b) != from.green) return false;
    // Everything of the old side leaves before anything new is set down, because the new tiles may
    // need the same cells.
    for (const Tile& t : from.tiles) {
        if (!holdsTile(b, t)) return false;
        b.liftTile(t.kind, t.x, t.y);
    }
    if (from.green.placed) {
        if (!b.inBoard(from.green.x, from.green.y) || b.cell(from.green.x, from.green.y) != cellGreen) return false;
        b.cell(from.green.x, from.green.y) = cellEmpty;
    }
    if (to.dimIndex != from.dimIndex) {
        // The range is tested before the index is used on dimTable, and the size is set before
        // nothingOffSquare() measures the cells against it.
        if (to.dimIndex < dimIndexMin || to.dimIndex > dimIndexMax) return false;
        b.dimIndex = to.dimIndex;
        b.dim = dimTable[to.dimIndex];
        // What the smaller board would not hold must have gone with the step.
        if (!nothingOffSquare(b)) return false;
    }
    if (to.green.placed) {
        if (!b.inBoard(to.green.x, to.green.y) || b.cell(to.green.x, to.green.y) != cellEmpty) return false;
        b.cell(to.green.x, to.green.y) = cellGreen;
    }
    // The coordinates are stored even when the green tile is not placed, since the next turn()
    // compares them through greenOf().
    b.greenPlaced = to.green.placed;
    b.greenX = to.green.x;
    b.greenY = to.green.y;
    for (const Tile& t : to.tiles) {
        // Asked tile by tile against the board as it stands, so the green tile and the tiles laid
        // so far count as obstacles.
        if (!fitsTile(b, t)) return false;
        b.layTile(t.kind, t.x, t.y);
    }
    return true;
}

// Only the used part of each list is compared, and order matters: the same tiles listed in another
// order are not equal.
bool sameTiles(std::span<const Tile> a, std::span<const Tile> b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

}  // namespace

StepChange StepChange::between(const BoardModel& before, const BoardModel& after) {
    StepChange s;
    s.dimIndexBefore = before.dimIndex;
    s.dimIndexAfter = after.dimIndex;
    s.greenBefore = greenOf(before);
    s.greenAfter = greenOf(after);
    // A tile found at the same place on both boards is left out. Moving one tile therefore gives
    // one lifted and one laid, however full the board is.
    forEachTile(before, [&](const Tile& t) {
        if (!holdsTile(after, t)) s.lift(t);
    });
    forEachTile(after, [&](const Tile& t) {
        if (!holdsTile(before, t)) s.lay(t);
    });
    return s;
}

StepChange StepChange::switchBetween(const BoardModel& before, const std::optional<PuzzleInPlay>& puzzleBefore,
                                     const BoardModel& after, const std::optional<PuzzleInPlay>& puzzleAfter) {
    StepChange s;
    s.dimIndexBefore = before.dimIndex;
    s.dimIndexAfter = after.dimIndex;
    s.greenBefore = greenOf(before);
    s.greenAfter = greenOf(after);
    // Unlike in between(), tiles common to both boards are named too, because the history keeps a
    // puzzle's given cells as a mark on the tiles.
    forEachTile(before, [&](const Tile& t) { s.lift(t); });
    forEachTile(after, [&](const Tile& t) { s.lay(t); });
    s.switchesGame = true;
    s.puzzleBefore = puzzleBefore;
    s.puzzleAfter = puzzleAfter;
    return s;
}

bool StepChange::changesNothing() const {
    if (switchesGame && puzzleBefore != puzzleAfter) return false;
    return dimIndexBefore == dimIndexAfter && greenBefore == greenAfter && liftedCount == 0 && laidCount == 0;
}

bool StepChange::redo(BoardModel& board) const {
    return turn(board, {dimIndexBefore, greenBefore, liftedTiles()}, {dimIndexAfter, greenAfter, laidTiles()});
}

bool StepChange::undo(BoardModel& board) const {
    return turn(board, {dimIndexAfter, greenAfter, laidTiles()}, {dimIndexBefore, greenBefore, liftedTiles()});
}

bool operator==(const StepChange& a, const StepChange& b) {
    return a.dimIndexBefore == b.dimIndexBefore && a.dimIndexAfter == b.dimIndexAfter &&
           a.greenBefore == b.greenBefore && a.greenAfter == b.greenAfter &&
           sameTiles(a.liftedTiles(), b.liftedTiles()) && sameTiles(a.laidTiles(), b.laidTiles()) &&
           a.switchesGame == b.switchesGame && a.puzzleBefore == b.puzzleBefore && a.puzzleAfter == b.puzzleAfter;
}

}  // namespace vullo
