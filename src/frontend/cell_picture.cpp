/*
 * Turns a view of the board into a flat list of primitive shapes, in the order they must be
 * painted. contentShapes() and overlayShapes() make one cell, cellShapes() joins them, and
 * boardShapes() lays the cells over gridShapes() and puts the cursor last. repaintShapes() yields
 * a list for a picture that already exists: cellsToRepaint() compares the two views and picks the
 * cells, which are then cleared and redrawn in the same order. Nothing here keeps state between
 * calls, so the caller must hold on to the view it painted last.
 */
#include "frontend/cell_picture.h"

namespace vullo::frontend {
namespace {

Shape rect(double x, double y, double w, double h, Rgb fill) { return {Shape::Kind::rect, x, y, w, h, 0, fill}; }

Shape disc(int px, int py, const DiscShape& d, Rgb fill, Rgb outline) {
    return {Shape::Kind::disc, px + d.centre, py + d.centre, d.radius, 0, 0, fill, outline, d.outlined};
}

Shape ring(int x, int y, int side, int width, Rgb colour) {
    return {Shape::Kind::ring, double(x), double(y), double(side), double(side), width, colour};
}

Shape line(double x0, double y0, double x1, double y1, int width, Rgb colour) {
    return {Shape::Kind::line, x0, y0, x1 - x0, y1 - y0, width, colour};
}

// How far inside the cell's interior a hint's cross begins and ends.
constexpr int crossInset = 3;

}  // namespace

std::vector<Shape> gridShapes(int dim, Rgb face) {
    const int side = boardSide(dim);
    std::vector<Shape> out{rect(0, 0, side, side, face)};
    for (int off = 0; off <= side; off += cellPitch) {
        out.push_back(rect(0, off, side, 1, gridColour));
        out.push_back(rect(off, 0, 1, side, gridColour));
    }
    return out;
}

Shapes tileShapes(const Tile& tile, bool fixed) {
    const bool across = tile.kind == kindH;
    const double w = across ? tileLength : tileThickness;
    const double h = across ? tileThickness : tileLength;
    const double x = cellToPixel(tile.x) + tileInset;
    const double y = cellToPixel(tile.y) + tileInset;
    Shapes out;
    // A black bar, and the body inside its frame.
    out.add(rect(x, y, w, h, gridColour));
    out.add(rect(x + tileFrame, y + tileFrame, w - 2 * tileFrame, h - 2 * tileFrame, fixed ? fixedTileBody : tileBody));
    return out;
}

Shapes contentShapes(std::uint8_t look, int x, int y) {
    const int px = cellToPixel(x);
    const int py = cellToPixel(y);
    Shapes out;
    const u8 content = look & lookContent;
    if (content == cellGreen) {
        out.add(rect(px, py, cellInterior, cellInterior, greenBackground));
        out.add(disc(px, py, greenTileDisc, greenDisc, gridColour));
    } else if (content == cellHLeft || content == cellVTop) {
        out = tileShapes({content == cellHLeft ? kindH : kindV, static_cast<u8>(x), static_cast<u8>(y)},
                         (look & lookFixed) != 0);
    }
    return out;
}

Shapes overlayShapes(std::uint8_t look, std::uint8_t hint, int x, int y) {
    const int px = cellToPixel(x);
    const int py = cellToPixel(y);
    Shapes out;
    if (look & lookDisc) out.add(disc(px, py, greenCellDisc, greenCellDiscFill, greenCellDiscOutline));
    if (look & lookMarkOwn) out.add(disc(px, py, markDisc, markOwnCell, gridColour));
    if (look & lookMarkCovered) out.add(disc(px, py, markDisc, markCovered, gridColour));
    if (hint & hintCrossed) {
        // Corner to corner, inside the interior by crossInset.
        const double a = crossInset;
        const double b = cellInterior - crossInset;
        out.add(line(px + a, py + a, px + b, py + b, hintCrossWidth, hintCross));
        out.add(line(px + b, py + a, px + a, py + b, hintCrossWidth, hintCross));
    }
    if (hint & hintMarked) out.add(disc(px, py, markDisc, hintMark, gridColour));
    return out;
}

Shapes cellShapes(std::uint8_t look, std::uint8_t hint, int x, int y) {
    Shapes out = contentShapes(look, x, y);
    // Content gives at most two shapes and the overlay at most six (three discs, the cross's two
    // strokes, the hint's mark), which together fill the eight places of Shapes exactly. add()
    // does not check the count, so one more shape in a cell needs a larger array.
    out.add(overlayShapes(look, hint, x, y));
    return out;
}

Shapes cursorShapes(int x, int y) {
    const int px = cellToPixel(x);
    const int py = cellToPixel(y);
    const int f = cursorFrameWidth;
    Shapes out;
    out.add(ring(px, py, cellInterior, f, cursorFrame));
    // The line starts where the frame ends: f pixels further in on each side, hence a side shorter
    // by 2 * f, so the two rings touch without overlapping.
    out.add(ring(px + f, py + f, cellInterior - 2 * f, cursorLineWidth, cursorLine));
    return out;
}

std::vector<Shape> boardShapes(const BoardView& view, Rgb face) {
    std::vector<Shape> out = gridShapes(view.dim, face);
    // Row by row, a tile's anchor comes before its other two cells, so a mark or disc on those
    // lands on top of the tile instead of under it.
    for (int y = 1; y <= view.dim; ++y)
        for (int x = 1; x <= view.dim; ++x)
            for (const Shape& s : cellShapes(view.at(x, y), view.hintAt(x, y), x, y)) out.push_back(s);
    for (int y = 1; y <= view.dim; ++y)
        for (int x = 1; x <= view.dim; ++x)
            if (view.at(x, y) & lookCursor)
                for (const Shape& s : cursorShapes(x, y)) out.push_back(s);
    return out;
}

CellSet cellsToRepaint(const BoardView& painted, const BoardView& view, std::uint8_t ignored) {
    const int dim = view.dim;
    const auto index = [dim](int x, int y) { return static_cast<std::size_t>((y - 1) * dim + x - 1); };
    const u8 seen = static_cast<u8>(~ignored);
    CellSet redo{};
    for (int y = 1; y <= dim; ++y) {
        for (int x = 1; x <= dim; ++x) {
            redo[index(x, y)] =
                (painted.at(x, y) & seen) != (view.at(x, y) & seen) || painted.hintAt(x, y) != view.hintAt(x, y);
        }
    }
    const CellSet changed = redo;
    // Both views are searched, since a tile may stand in only one of them. If the cursor moves
    // onto (5, 2), the middle of a lying tile anchored at (4, 2), that cell alone of the tile
    // differs, yet the tile can only be drawn from (4, 2) and covers (6, 2) too, so all three join
    // the set.
    for (const BoardView* v : {&painted, &view}) {
        for (int y = 1; y <= dim; ++y) {
            for (int x = 1; x <= dim; ++x) {
                if (!changed[index(x, y)]) continue;
                if (const auto tile = tileOfCode(v->at(x, y) & lookContent, x, y))
                    forTileCells(*tile, [&](int cx, int cy, u8) { redo[index(cx, cy)] = true; });
            }
        }
    }
    return redo;
}

std::vector<Shape> repaintShapes(const BoardView& painted, const BoardView& view, Rgb face) {
    const int dim = view.dim;
    if (painted.dim != dim || dim == 0) return boardShapes(view, face);
    const CellSet redo = cellsToRepaint(painted, view, 0);
    std::vector<Shape> out;
    const auto each = [&](auto f) { forCellsIn(redo, dim, f); };
    // All cells are cleared before any is drawn: a tile painted from its anchor reaches into cells
    // later in the order, and clearing those afterwards would wipe out part of it.
    each([&](int x, int y) {
        out.push_back(rect(cellToPixel(x), cellToPixel(y), cellPitch, cellPitch, gridColour));
        out.push_back(rect(cellToPixel(x), cellToPixel(y), cellInterior, cellInterior, face));
    });
    each([&](int x, int y) {
        for (const Shape& s : cellShapes(view.at(x, y), view.hintAt(x, y), x, y)) out.push_back(s);
    });
    // A cursor outside the set needs nothing: its cell looks the same in both views, so the
    // earlier picture already shows it.
    each([&](int x, int y) {
        if (view.at(x, y) & lookCursor)
            for (const Shape& s : cursorShapes(x, y)) out.push_back(s);
    });
    return out;
}

}  // namespace vullo::frontend
