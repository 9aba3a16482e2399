/*
 * Implements the board's operations: choosing its size, laying and lifting three-cell tiles,
 * placing the green tile and searching for free cells. The cell array keeps its full extent
 * whatever dim is, so selecting a smaller size leaves old codes outside the square until something
 * clears them. Tiles are handled through a Direction, which lets one loop serve both kinds. Laying
 * and lifting a tile change only cells; tilesPlaced is not touched by them.
 */
#include "core/board/board.h"

#include <algorithm>

namespace vullo {

namespace {

// boardSizesText names exactly the sizes of dimTable, in order.
constexpr bool sizesTextNamesTable() {
    std::string_view t = boardSizesText;
    for (std::size_t i = dimIndexMin; i <= dimIndexMax; ++i) {
        int n = 0;
        // k counts the digits read. Zero digits is a mismatch, so an empty entry in the text
        // cannot pass as the number 0.
        std::size_t k = 0;
        while (k < t.size() && t[k] >= '0' && t[k] <= '9') n = n * 10 + (t[k++] - '0');
        if (k == 0 || n != dimTable[i]) return false;
        t.remove_prefix(k);
        // With seven sizes the gap is ", " after entries 1 to 5, " or " after the sixth and
        // nothing after the last.
        const std::string_view gap = i == dimIndexMax ? "" : i + 1 == dimIndexMax ? " or " : ", ";
        if (!t.starts_with(gap)) return false;
        t.remove_prefix(gap.size());
    }
    return t.empty();
}
static_assert(sizesTextNamesTable());

}  // namespace

void BoardModel::selectSize(int step) {
    // The inner clamp cuts any step to one place, the outer one stops at the ends: from index 7 a
    // step of 5 becomes 1, then 8 is held at 7.
    const int next = std::clamp(dimIndex + std::clamp(step, -1, 1), int{dimIndexMin}, int{dimIndexMax});
    dimIndex = static_cast<u8>(next);
    dim = dimTable[dimIndex];
}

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

void BoardModel::putGreenBack() {
    // A green tile left outside a shrunken square is not written, but greenPlaced stays true, so a
    // later call on a larger board can still restore it.
    if (greenPlaced && inBoard(greenX, greenY)) cell(greenX, greenY) = cellGreen;
}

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
    // An occupied or off-board cell leaves with set 0, so a caller sees no directions.
    if (!inBoard(x, y) || cell(x, y) != cellEmpty) return c;
    // From (1, 1) on an empty board only right and down fit, so the set is 1 + 8 = 9.
    for (const Direction& d : directions)
        if (twoFreeCellsFrom(x, y, d)) c.set |= d.bit;
    return c;
}

bool BoardModel::layTile(char kind, int x, int y) {
    return withTileDirection(kind, [&](const Direction& d) {
        if (!tileOnBoard(x, y, d)) return false;
        // Overwrites whatever the three cells hold. An 'H' at (2, 3) writes 1, 2, 3 into (2, 3),
        // (3, 3), (4, 3).
        for (int i = 0; i < 3; ++i) cell(x + i * d.dx, y + i * d.dy) = tileCellCode(d.kind, i);
        return true;
    });
}

bool BoardModel::liftTile(char kind, int x, int y) {
    return withTileDirection(kind, [&](const Direction& d) {
        if (!tileOnBoard(x, y, d)) return false;
        // Empties the cells without checking that this tile lies there, so the caller must name a
        // tile that does.
        for (int i = 0; i < 3; ++i) cell(x + i * d.dx, y + i * d.dy) = cellEmpty;
        return true;
    });
}

std::optional<Tile> BoardModel::layTileInDirection(u8 d, int x, int y) {
    const Direction* direction = findDirection(d);
    if (!direction) return std::nullopt;
    // The anchor is an int here, so that x - 2 < 1 is refused by layTile
    // rather than wrapping to a large byte.
    const int ax = direction->anchorX(x);
    // For dirUp from (4, 5) the anchor is 5 + 2 * -1 = 3, the top cell of the tile.
    const int ay = direction->anchorY(y);
    if (!layTile(direction->kind, ax, ay)) return std::nullopt;
    return Tile{direction->kind, static_cast<u8>(ax), static_cast<u8>(ay)};
}

std::optional<Tile> BoardModel::tileAt(int x, int y) const {
    if (!inBoard(x, y)) return std::nullopt;
    return tileOfCode(cell(x, y), x, y);
}

bool BoardModel::findEmpty(u8& x, u8& y) const {
    // Working on copies leaves x and y unchanged when nothing is found.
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
        // A start column beyond dim also ends up here and goes on at the next row.
        if (++cx > dim) {
            cx = 1;
            ++cy;
        }
    }
    return false;
}

bool BoardModel::fitsH(int x, int y) const { return inBoard(x, y) && twoFreeCellsFrom(x, y, alongTile(kindH)); }

bool BoardModel::fitsV(int x, int y) const { return inBoard(x, y) && twoFreeCellsFrom(x, y, alongTile(kindV)); }

BoardModel emptyBoardOfSize(u8 dim) {
    BoardModel b;
    for (u8 i = dimIndexMin; i <= dimIndexMax; ++i)
        if (dimTable[i] == dim) {
            b.dimIndex = i;
            b.dim = dim;
        }
    // A default BoardModel claims a green tile at (5, 5), so greenPlaced has to be switched off
    // explicitly, even when dim is 4.
    b.removeGreen();
    b.clearTiles();
    b.resetTileCount();
    return b;
}

int BoardModel::tilesOnBoard() const {
    int n = 0;
    for (int x = 1; x <= dim; ++x)
        for (int y = 1; y <= dim; ++y)
            if (cell(x, y) == cellHLeft || cell(x, y) == cellVTop) ++n;
    return n;
}

bool samePosition(const BoardModel& a, const BoardModel& b) {
    return a.dimIndex == b.dimIndex && a.dim == b.dim && a.board == b.board && a.greenPlaced == b.greenPlaced &&
           a.greenX == b.greenX && a.greenY == b.greenY;
}

}  // namespace vullo
