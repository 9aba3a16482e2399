// The puzzle's board: its size, the contents of every cell, the green tile
// and the two tile counters, with the rules for laying 1 x 3 tiles.
//
// Cells are addressed as (x, y): column first, both counted from 1 at the
// top-left. Only the square 1..dim x 1..dim is in play; every operation that
// takes a cell checks it against dim before touching the array, so a cell
// off the board (0, dim + 1, 200, ...) is answered as "nothing there" and
// never read or written.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace vullo {

using u8 = std::uint8_t;

// Board dimensions the player can choose, indexed 1..7 (entry 0 unused).
inline constexpr std::array<u8, 8> dimTable = {0, 4, 5, 7, 8, 10, 11, 13};
inline constexpr u8 dimIndexMin = 1;
inline constexpr u8 dimIndexMax = 7;
inline constexpr u8 maxDim = 13;
inline constexpr u8 maxTiles = (maxDim * maxDim - 1) / 3;  // 56

// Whether dim is one of the sizes in dimTable.
constexpr bool isBoardSize(long long dim) {
    for (std::size_t i = dimIndexMin; i <= dimIndexMax; ++i)
        if (dimTable[i] == dim) return true;
    return false;
}

// The sizes of dimTable in words, for messages.
inline constexpr std::string_view boardSizesText = "4, 5, 7, 8, 10, 11 or 13";

// Cell codes.
enum : u8 {
    cellEmpty = 0,
    cellHLeft = 1,  // anchor of a horizontal tile
    cellHMiddle = 2,
    cellHRight = 3,
    cellVTop = 4,  // anchor of a vertical tile
    cellVMiddle = 5,
    cellVBottom = 6,
    cellGreen = 7,
};

// Tile kinds; 'N' marks a move-stack entry that holds no move.
inline constexpr char kindH = 'H';
inline constexpr char kindV = 'V';
inline constexpr char kindNone = 'N';

// Bits of a direction set: the ways a tile can be laid from a cell.
enum : u8 {
    dirRight = 1,  // 'H' anchored at (x, y)
    dirUp = 2,     // 'V' anchored at (x, y - 2)
    dirLeft = 4,   // 'H' anchored at (x - 2, y)
    dirDown = 8,   // 'V' anchored at (x, y)
};

// One direction of a set, with the tile laid that way from a cell: the
// tile covers the cell and the two cells after it along (dx, dy), and its
// anchor (left or top cell) lies anchorSteps steps along (dx, dy) from the
// cell: 0 when the tile runs right or down from it, 2 when up or left.
struct Direction {
    u8 bit;
    int dx;
    int dy;
    char kind;
    int anchorSteps;

    constexpr int anchorX(int x) const { return x + anchorSteps * dx; }
    constexpr int anchorY(int y) const { return y + anchorSteps * dy; }
};

// The four directions in the order of their bits.
inline constexpr std::array<Direction, 4> directions = {{
    {dirRight, 1, 0, kindH, 0},
    {dirUp, 0, -1, kindV, 2},
    {dirLeft, -1, 0, kindH, 2},
    {dirDown, 0, 1, kindV, 0},
}};

// The entry of a single direction bit; nullptr for anything else.
constexpr const Direction* findDirection(u8 bit) {
    for (const Direction& d : directions)
        if (d.bit == bit) return &d;
    return nullptr;
}

// The direction from a tile's anchor to its other two cells: right for an
// 'H' tile, down for any other.
constexpr const Direction& alongTile(char kind) { return kind == kindH ? directions[0] : directions[3]; }

// Calls f(d) with d the direction from the anchor of a tile of this kind
// to its other two cells (right for 'H', down for 'V') and returns what f
// returns; false for any other kind.
template <class F>
constexpr bool withTileDirection(char kind, F f) {
    if (kind == kindH) return f(directions[0]);
    if (kind == kindV) return f(directions[3]);
    return false;
}

// The code of cell i of a tile, counted from its anchor (0 to 2).
constexpr u8 tileCellCode(char kind, int i) { return static_cast<u8>((kind == kindH ? cellHLeft : cellVTop) + i); }

// A tile named by its kind and its anchor (left or top cell).
struct Tile {
    char kind = kindNone;
    u8 x = 0;
    u8 y = 0;
    friend bool operator==(const Tile&, const Tile&) = default;
};

// Calls f(x, y, code) for the three cells of a tile, its anchor first, with
// the code each holds; the cells may lie off the board.
template <class F>
constexpr void forTileCells(const Tile& t, F f) {
    const Direction& d = alongTile(t.kind);
    for (int i = 0; i < 3; ++i) f(t.x + i * d.dx, t.y + i * d.dy, tileCellCode(t.kind, i));
}

// The tile that cell (x, y) is part of when it holds `code`, or none for
// an empty or green cell: the code names the cell's place in its tile.
constexpr std::optional<Tile> tileOfCode(u8 code, int x, int y) {
    if (code < cellHLeft || code > cellVBottom) return std::nullopt;
    const char kind = code <= cellHRight ? kindH : kindV;
    const int i = code - tileCellCode(kind, 0);
    const Direction& d = alongTile(kind);
    return Tile{kind, static_cast<u8>(x - i * d.dx), static_cast<u8>(y - i * d.dy)};
}

// The directions in which a tile fits from a cell, with that cell.
struct Candidate {
    u8 set = 0;
    u8 x = 0;
    u8 y = 0;
    friend bool operator==(const Candidate&, const Candidate&) = default;
};

// Calls f(x, y) for the candidate's cell and, for each direction of its
// set, the two further cells a tile laid that way covers: the cells its
// marks are drawn on. The cells may lie off the board.
template <class F>
constexpr void forMarkedCells(const Candidate& c, F f) {
    f(c.x, c.y);
    for (const Direction& d : directions)
        if (c.set & d.bit)
            for (int i = 1; i <= 2; ++i) f(c.x + i * d.dx, c.y + i * d.dy);
}

struct BoardModel {
    using Array = std::array<std::array<u8, maxDim>, maxDim>;

    u8 dimIndex = 5;
    u8 dim = 10;
    // board[x - 1][y - 1] is cell (x, y); use cell() to read and write it.
    Array board{};
    bool greenPlaced = true;
    u8 greenX = 5;
    u8 greenY = 5;
    u8 tilesNeeded = 0;
    u8 tilesPlaced = 0;

    // Precondition: 1 <= x, y <= maxDim. Callers check inBoard() first.
    u8& cell(int x, int y) { return board[x - 1][y - 1]; }
    u8 cell(int x, int y) const { return board[x - 1][y - 1]; }

    // True when (x, y) lies in the square in play.
    bool inBoard(int x, int y) const { return x >= 1 && y >= 1 && x <= dim && y <= dim; }

    // Steps dimIndex by -1, 0 or +1 within 1..7 and sets dim from dimTable.
    void selectSize(int step);
    // Every cell of the square that is not the green tile becomes empty.
    void clearTiles();
    void removeGreen();
    // Writes the green code back into its cell when greenPlaced.
    void putGreenBack();
    // Callers remove the old green tile and clear the tiles first.
    // A cell off the board places nothing.
    void setGreen(int x, int y);
    void resetTileCount();

    // Directions a tile can be laid in from (x, y); empty unless the cell is
    // empty and on the board.
    Candidate candidateSet(int x, int y) const;
    // Writes (or clears) the three codes of a tile. A tile that does not lie
    // wholly on the board changes nothing and returns false.
    bool layTile(char kind, int x, int y);
    bool liftTile(char kind, int x, int y);
    // Lays the tile that direction d (one bit) from (x, y) gives, without
    // checking that its cells are free; returns it, or nothing when d is
    // not a single direction or the tile would leave the board.
    std::optional<Tile> layTileInDirection(u8 d, int x, int y);
    // The tile covering (x, y), if any.
    std::optional<Tile> tileAt(int x, int y) const;
    // From (x, y) on in reading order, the first empty cell; moves (x, y)
    // there and returns true, or returns false and leaves (x, y) alone.
    bool findEmpty(u8& x, u8& y) const;
    // Whether the two cells right of (below) (x, y) are on the board and
    // empty; (x, y) itself is not looked at.
    bool fitsH(int x, int y) const;
    bool fitsV(int x, int y) const;

    // Number of 1 x 3 tiles on the board (each counted once, by its anchor).
    int tilesOnBoard() const;

    // Every field alike, the cells off the square in play included.
    friend bool operator==(const BoardModel&, const BoardModel&) = default;

private:
    // Whether the tile anchored at (x, y) that runs along d lies wholly on
    // the board.
    bool tileOnBoard(int x, int y, const Direction& d) const {
        return inBoard(x, y) && inBoard(x + 2 * d.dx, y + 2 * d.dy);
    }
    // Whether the two cells after (x, y) along d are on the board and empty.
    bool twoFreeCellsFrom(int x, int y, const Direction& d) const {
        return inBoard(x + 2 * d.dx, y + 2 * d.dy) && cell(x + d.dx, y + d.dy) == cellEmpty &&
               cell(x + 2 * d.dx, y + 2 * d.dy) == cellEmpty;
    }
};

// A board of side dim holding nothing, not even the green tile, with its
// counters reset. A dim not in dimTable gives the start-up size.
BoardModel emptyBoardOfSize(u8 dim);

// Whether two boards hold the same position: size, cells and green tile.
// The counters are left out; they follow from the cells.
bool samePosition(const BoardModel& a, const BoardModel& b);

// (dim * dim - 1) / 3 for a dimension.
constexpr u8 tilesNeededFor(u8 dim) { return static_cast<u8>((dim * dim - 1) / 3); }

}  // namespace vullo
