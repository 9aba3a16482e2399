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

// A crossed tile: a line along its middle, from a bar across each end, in
// the cross's colour; the bars stand crossInset inside the end cells and
// run from crossBarInset to the opposite edge's crossBarInset.
constexpr int crossInset = 3;
constexpr int crossBarInset = 6;

// A hint's tile: one outline round its three cells, outlineInset inside
// their interiors, along the tile through the grid lines between them.
constexpr int outlineInset = 1;

// The part of a crossed or outlined tile along x (lying) or y (standing):
// where the cell's stretch of it begins and ends, from the cell's first
// interior pixel; `first` and `last` say whether the cell is an end.
struct Stretch {
    int from;
    int to;  // one past the last pixel
};

Stretch stretch(bool first, bool last, int inset) {
    return {first ? inset : 0, last ? cellInterior - inset : cellPitch};
}

// A rectangle given along the tile (a, a + along) and across it (b, b + across).
Shape alongRect(bool across, int px, int py, int a, int along, int b, int acrossWidth, Rgb colour) {
    return across ? rect(px + a, py + b, along, acrossWidth, colour) : rect(px + b, py + a, acrossWidth, along, colour);
}

// The crossed tiles of one direction over a cell: `parts` holds bit 0 for
// the first cell of such a tile, 1 for its middle, 2 for its last.
void addCrossed(Shapes& out, bool across, u8 parts, int px, int py) {
    if (parts == 0) return;
    const bool first = parts & 1, middle = parts & 2, last = parts & 4;
    const int w = hintCrossWidth;
    const int from = (middle || last) ? 0 : crossInset;
    const int to = (first || middle) ? cellPitch : cellInterior - crossInset;
    out.add(alongRect(across, px, py, from, to - from, (cellInterior - w) / 2, w, hintCross));
    const int barLength = cellInterior - 2 * crossBarInset;
    if (first) out.add(alongRect(!across, px, py, crossBarInset, barLength, crossInset, w, hintCross));
    if (last)
        out.add(alongRect(!across, px, py, crossBarInset, barLength, cellInterior - crossInset - w, w, hintCross));
}

// The part of an outlined tile on a cell (its cell code).
void addOutline(Shapes& out, u8 part, bool earlier, int px, int py) {
    if (part < cellHLeft || part > cellVBottom) return;
    const bool across = part <= cellHRight;
    const int i = part - (across ? cellHLeft : cellVTop);
    const bool first = i == 0, last = i == 2;
    const int w = earlier ? hintChainWidth : hintOutlineWidth;
    const Rgb colour = earlier ? hintChainEarlier : hintMark;
    const int o = outlineInset;
    const Stretch s = stretch(first, last, o);
    out.add(alongRect(across, px, py, s.from, s.to - s.from, o, w, colour));
    out.add(alongRect(across, px, py, s.from, s.to - s.from, cellInterior - o - w, w, colour));
    const int side = cellInterior - 2 * o;
    if (first) out.add(alongRect(across, px, py, o, w, o, side, colour));
    if (last) out.add(alongRect(across, px, py, cellInterior - o - w, w, o, side, colour));
}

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

Shapes overlayShapes(std::uint8_t look, std::uint8_t hint, std::uint8_t crossed, int x, int y) {
    const int px = cellToPixel(x);
    const int py = cellToPixel(y);
    Shapes out;
    if (look & lookDisc) out.add(disc(px, py, greenCellDisc, greenCellDiscFill, greenCellDiscOutline));
    if (look & lookMarkOwn) out.add(disc(px, py, markDisc, markOwnCell, gridColour));
    if (look & lookMarkCovered) out.add(disc(px, py, markDisc, markCovered, gridColour));
    addCrossed(out, true, crossed & crossedAcross, px, py);
    addCrossed(out, false, static_cast<u8>((crossed & crossedDown) >> 3), px, py);
    addOutline(out, hintTilePart(hint), (hint & hintTileEarlier) != 0, px, py);
    if (hint & hintMarked) out.add(disc(px, py, markDisc, hintMark, gridColour));
    return out;
}

Shapes cellShapes(std::uint8_t look, std::uint8_t hint, std::uint8_t crossed, int x, int y) {
    Shapes out = contentShapes(look, x, y);
    out.add(overlayShapes(look, hint, crossed, x, y));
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
    for (int y = 1; y <= view.dim; ++y)
        for (int x = 1; x <= view.dim; ++x)
            for (const Shape& s : cellShapes(view.at(x, y), view.hintAt(x, y), view.crossedAt(x, y), x, y))
                out.push_back(s);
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
            redo[index(x, y)] = (painted.at(x, y) & seen) != (view.at(x, y) & seen) ||
                                painted.hintAt(x, y) != view.hintAt(x, y) ||
                                painted.crossedAt(x, y) != view.crossedAt(x, y);
        }
    }
    const CellSet changed = redo;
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
    each([&](int x, int y) {
        out.push_back(rect(cellToPixel(x), cellToPixel(y), cellPitch, cellPitch, gridColour));
        out.push_back(rect(cellToPixel(x), cellToPixel(y), cellInterior, cellInterior, face));
    });
    each([&](int x, int y) {
        for (const Shape& s : cellShapes(view.at(x, y), view.hintAt(x, y), view.crossedAt(x, y), x, y))
            out.push_back(s);
    });
    each([&](int x, int y) {
        if (view.at(x, y) & lookCursor)
            for (const Shape& s : cursorShapes(x, y)) out.push_back(s);
    });
    return out;
}

}  // namespace vullo::frontend
