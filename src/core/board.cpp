/*
 * Keeps the board's cell codes, the green square and the tile counts, with coordinates counted
 * from 1. Tiles are three cells with codes of their own, named by their left or top cell, the
 * anchor, so laying, lifting and looking up all work from that cell. Laying and lifting check only
 * that the tile lies on the board: callers test for room first, with candidateSet or the fits
 * functions, and keep tilesPlaced up to date themselves. Changing the size leaves cells, green
 * tile and counts as they were, so those are reset separately.
 */
#include "core/board.h"

#include <algorithm>

namespace vullo {

// Moves at most one entry in dimTable per call, whatever the step, and stays put at either end.
void BoardModel::selectSize(int step) {
    const int next = std::clamp(dimIndex + std::clamp(step, -1, 1), int{dimIndexMin}, int{dimIndexMax});
    dimIndex = static_cast<u8>(next);
    dim = dimTable[dimIndex];
}

// Cells beyond dim keep their codes.
void BoardModel::clearTiles() {
    for (int x = 1; x <= dim; ++x)
        for (int y = 1; y <= dim; ++y)
            if (cell(x, y) != cellGreen) cell(x, y) = cellEmpty;
}

void BoardModel::removeGreen() {
    if (!greenPlaced) return;
    // The size may already have shrunk below the green cell (the size
    // selector picks the size first): its code must go all the same, or a
    // later, larger board finds it there without a green tile.
    if (greenX >= 1 && greenY >= 1 && greenX <= maxDim && greenY <= maxDim) cell(greenX, greenY) = cellEmpty;
    greenPlaced = false;
}

// Outside the current size nothing is written, but the green tile's position is still remembered.
void BoardModel::putGreenBack() {
    if (greenPlaced && inBoard(greenX, greenY)) cell(greenX, greenY) = cellGreen;
}

// Overwrites whatever the cell holds and leaves an earlier green cell standing, so removeGreen
// goes first when the tile moves.
void BoardModel::setGreen(int x, int y) {
    if (!inBoard(x, y)) return;
    greenPlaced = true;
    greenX = static_cast<u8>(x);
    greenY = static_cast<u8>(y);
    cell(x, y) = cellGreen;
}

void BoardModel::resetTileCount() {
    tilesNeeded = tilesNeededFor(dim);
    tilesPlaced = 0;
}

Candidate BoardModel::candidateSet(int x, int y) const {
    Candidate c{0, static_cast<u8>(x), static_cast<u8>(y)};
    if (!inBoard(x, y) || cell(x, y) != cellEmpty) return c;
    if (x <= dim - 2 && cell(x + 1, y) == cellEmpty && cell(x + 2, y) == cellEmpty) c.set |= dirRight;
    if (y <= dim - 2 && cell(x, y + 1) == cellEmpty && cell(x, y + 2) == cellEmpty) c.set |= dirDown;
    // Needs two cells to the left: from x = 3 the tile covers 1 to 3.
    if (x >= 3 && cell(x - 1, y) == cellEmpty && cell(x - 2, y) == cellEmpty) c.set |= dirLeft;
    if (y >= 3 && cell(x, y - 1) == cellEmpty && cell(x, y - 2) == cellEmpty) c.set |= dirUp;
    return c;
}

namespace {
// Whether the tile anchored at (x, y) lies wholly on a board of side dim.
bool tileOnBoard(const BoardModel& b, char kind, int x, int y) {
    if (kind == kindH) return b.inBoard(x, y) && x + 2 <= b.dim;
    if (kind == kindV) return b.inBoard(x, y) && y + 2 <= b.dim;
    return false;
}
}  // namespace

bool BoardModel::layTile(char kind, int x, int y) {
    if (!tileOnBoard(*this, kind, x, y)) return false;
    if (kind == kindH) {
        cell(x, y) = cellHLeft;
        cell(x + 1, y) = cellHMiddle;
        cell(x + 2, y) = cellHRight;
    } else {
        cell(x, y) = cellVTop;
        cell(x, y + 1) = cellVMiddle;
        cell(x, y + 2) = cellVBottom;
    }
    return true;
}

// Empties the three cells without looking at their codes, so the anchor must be that of a tile
// really there, as tileAt gives it.
bool BoardModel::liftTile(char kind, int x, int y) {
    if (!tileOnBoard(*this, kind, x, y)) return false;
    const int dx = kind == kindH ? 1 : 0;
    const int dy = kind == kindV ? 1 : 0;
    for (int i = 0; i < 3; ++i) cell(x + i * dx, y + i * dy) = cellEmpty;
    return true;
}

std::optional<Tile> BoardModel::layTileInDirection(u8 d, int x, int y) {
    Tile t;
    switch (d) {
        case dirRight: t = {kindH, static_cast<u8>(x), static_cast<u8>(y)}; break;
        case dirUp: t = {kindV, static_cast<u8>(x), static_cast<u8>(y - 2)}; break;
        // The anchor is the far end here: left from (5, 2) gives (3, 2), covering x 3 to 5.
        case dirLeft: t = {kindH, static_cast<u8>(x - 2), static_cast<u8>(y)}; break;
        case dirDown: t = {kindV, static_cast<u8>(x), static_cast<u8>(y)}; break;
        default: return std::nullopt;
    }
    // Anchors are computed as ints first so that x - 2 < 1 is caught here
    // rather than wrapping to a large byte.
    const int ax = d == dirLeft ? x - 2 : x;
    const int ay = d == dirUp ? y - 2 : y;
    if (!layTile(t.kind, ax, ay)) return std::nullopt;
    return t;
}

// The code tells how far the anchor is: a right end at (5, 2) belongs to the tile at (3, 2). Empty
// and green cells give none.
std::optional<Tile> BoardModel::tileAt(int x, int y) const {
    if (!inBoard(x, y)) return std::nullopt;
    const auto tile = [](char k, int ax, int ay) {
        return Tile{k, static_cast<u8>(ax), static_cast<u8>(ay)};
    };
    switch (cell(x, y)) {
        case cellHLeft: return tile(kindH, x, y);
        case cellHMiddle: return tile(kindH, x - 1, y);
        case cellHRight: return tile(kindH, x - 2, y);
        case cellVTop: return tile(kindV, x, y);
        case cellVMiddle: return tile(kindV, x, y - 1);
        case cellVBottom: return tile(kindV, x, y - 2);
        default: return std::nullopt;
    }
}

// Searches row by row from (x, y) itself onwards; x and y change only when a cell is found.
bool BoardModel::findEmpty(u8& x, u8& y) const {
    int cx = x;
    int cy = y;
    if (cx < 1) cx = 1;
    if (cy < 1) cy = 1;
    while (cy <= dim) {
        if (cx <= dim && cell(cx, cy) == cellEmpty) {
            x = static_cast<u8>(cx);
            y = static_cast<u8>(cy);
            return true;
        }
        if (++cx > dim) {
            cx = 1;
            ++cy;
        }
    }
    return false;
}

// Tests only the two cells after (x, y); that (x, y) itself is empty is up to the caller.
bool BoardModel::fitsH(int x, int y) const {
    return inBoard(x, y) && x <= dim - 2 && cell(x + 1, y) == cellEmpty && cell(x + 2, y) == cellEmpty;
}

bool BoardModel::fitsV(int x, int y) const {
    return inBoard(x, y) && y <= dim - 2 && cell(x, y + 1) == cellEmpty && cell(x, y + 2) == cellEmpty;
}

BoardModel emptyBoardOfSize(u8 dim) {
    BoardModel b;
    for (u8 i = dimIndexMin; i <= dimIndexMax; ++i)
        if (dimTable[i] == dim) {
            b.dimIndex = i;
            b.dim = dim;
        }
    // Must come before clearTiles, which spares green cells.
    b.removeGreen();
    b.clearTiles();
    b.resetTileCount();
    return b;
}

int BoardModel::tilesOnBoard() const {
    int n = 0;
    // Counting anchors alone counts each tile once.
    for (int x = 1; x <= dim; ++x)
        for (int y = 1; y <= dim; ++y)
            if (cell(x, y) == cellHLeft || cell(x, y) == cellVTop) ++n;
    return n;
}

}  // namespace vullo
