// How the board is drawn: each cell of the game's view (core/game/board_view.h)
// as a few shapes in drawing order, over the empty grid, with the keyboard
// cursor on top, from the values of frontend/board_look.h. A front-end
// supplies four primitives (a rectangle, a line, a ring, a disc) and
// nothing of the look: the window paints these shapes on its board images
// with QPainter (ui/board_picture.cpp), the browser page on its canvas
// (web/page/board_canvas.js, through the module). All measures are logical
// pixels from the board's top-left corner.
//
// No shape of a cell reaches into another cell's interior, so cells may be
// drawn in any order, and a cell repainted alone (after its block is
// restored from the empty grid) looks as in a whole drawing. A tile is the
// one thing that spans cells: it is drawn from its anchor, its left or top
// cell (tileShapes() serves a front-end that repaints another of its cells).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/board/board.h"
#include "core/game/board_view.h"
#include "frontend/board_look.h"

namespace vullo::frontend {

struct Shape {
    enum class Kind : std::uint8_t {
        rect,  // the rectangle (x, y, w, h), filled; edges on whole pixels
        line,  // a straight stroke from (x, y) to (x + w, y + h), `width`
               // pixels wide, in `fill`, antialiased, its ends squared off
               // half its width beyond the two points
        ring,  // the rectangle's edge, `width` pixels wide inward, in `fill`
        disc,  // centre (x, y), radius w, filled, antialiased; when outlined,
               // a 1-pixel line in `outline` centred on its edge
    };
    Kind kind = Kind::rect;
    double x = 0;
    double y = 0;
    double w = 0;
    double h = 0;
    int width = 0;
    Rgb fill{};
    Rgb outline{};
    bool outlined = false;
    friend bool operator==(const Shape&, const Shape&) = default;
};

// A few shapes, in drawing order.
struct Shapes {
    std::array<Shape, 16> items{};
    int count = 0;
    void add(const Shape& s) { items[static_cast<std::size_t>(count++)] = s; }
    void add(const Shapes& more) {
        for (const Shape& s : more) add(s);
    }
    const Shape* begin() const { return items.data(); }
    const Shape* end() const { return items.data() + count; }
};

// The empty board of side dim: the face, then the grid lines.
std::vector<Shape> gridShapes(int dim, Rgb face);

// What lies on cell (x, y) showing `look` (a view byte): the green tile, or
// a tile when the cell is the tile's anchor; nothing for another cell of a
// tile.
Shapes contentShapes(std::uint8_t look, int x, int y);

// A tile across its three cells, from its anchor; a puzzle's given tile
// (fixed) with the darker body.
Shapes tileShapes(const Tile& tile, bool fixed);

// What is drawn over the content of cell (x, y), in this order: a green-cell
// disc, the candidate marks, the cell's part of each tile the hints crossed
// out (`crossed`, a byte of the view's crossed: a line along the tile's
// middle, a bar across each of its ends), and what a puzzle's hint (`hint`,
// a byte of the view's hints) draws: the cell's part of the outline round
// a tile it speaks of, then the mark of a cell it speaks of. Along a tile,
// its line and outline reach over the cell's right or bottom grid line to
// join the next cell's. Not the cursor.
Shapes overlayShapes(std::uint8_t look, std::uint8_t hint, std::uint8_t crossed, int x, int y);

// The whole of cell (x, y): its content, then what is drawn over it.
Shapes cellShapes(std::uint8_t look, std::uint8_t hint, std::uint8_t crossed, int x, int y);

// The keyboard cursor on cell (x, y): a frame on the edge of its interior
// and a line inside it.
Shapes cursorShapes(int x, int y);

// The whole board of a view drawn afresh: the grid on the face, every cell,
// the cursor.
std::vector<Shape> boardShapes(const BoardView& view, Rgb face);

// Cells of a board, row by row as in BoardView: (x, y) at (y - 1) * dim + x - 1.
using CellSet = std::array<bool, maxDim * maxDim>;

// The cells to draw anew when a picture of `painted` becomes one of `view`,
// a view of the same size: those whose look (bits in `ignored` aside) or
// hint differs, and every cell of a tile, before or after, that lies on
// one of them (a hint's bytes count as the look). A tile is drawn whole over its three cells, so each of its
// cells is drawn anew with it, and what lies over one stays on top.
CellSet cellsToRepaint(const BoardView& painted, const BoardView& view, std::uint8_t ignored);

// Calls f(x, y) for each cell of the set on a board of side dim, row by row.
template <class F>
void forCellsIn(const CellSet& cells, int dim, F f) {
    for (int y = 1; y <= dim; ++y)
        for (int x = 1; x <= dim; ++x)
            if (cells[static_cast<std::size_t>((y - 1) * dim + x - 1)]) f(x, y);
}

// What turns a picture of `painted` into one of `view`, drawn over it: the
// cells of cellsToRepaint() (the cursor included), each first set back to
// the empty grid (its interior and its right and bottom grid lines), then
// drawn as in boardShapes(). The result is the picture boardShapes(view)
// draws. A board of another size, or none painted yet, is drawn afresh.
std::vector<Shape> repaintShapes(const BoardView& painted, const BoardView& view, Rgb face);

}  // namespace vullo::frontend
