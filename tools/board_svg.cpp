/*
 * Turns a board view into SVG text by walking the cells several times, once for each layer. SVG
 * paints later elements over earlier ones, so the order of these passes decides what hides what:
 * tints, grid, contents, discs, marks, cursor. A small writer collects the elements in one string;
 * positions, sizes and colours come from the shared look, and the flag bits of each cell byte
 * decide what is drawn there.
 */
#include "board_svg.h"

#include <cstdio>

namespace vullo {

namespace {

using frontend::Rgb;

// Seven characters, as in #ffb0b0, and the terminator fill the buffer exactly.
std::string hex(Rgb c) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
    return text;
}

// %g drops needless zeros, so 14.0 is written as 14 and 14.5 stays 14.5.
std::string number(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", v);
    return text;
}

// Appends elements to text_ in call order; the caller writes the opening and closing tags around
// them.
class Svg {
public:
    void rect(int x, int y, int w, int h, Rgb fill) {
        text_ += "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"" + std::to_string(w) +
                 "\" height=\"" + std::to_string(h) + "\" fill=\"" + hex(fill) + "\"/>\n";
    }
    // A disc of the look at the cell whose top-left interior pixel is (px, py).
    void disc(int px, int py, const frontend::DiscShape& shape, Rgb fill) {
        text_ += "<circle cx=\"" + number(px + shape.centre) + "\" cy=\"" + number(py + shape.centre) + "\" r=\"" +
                 number(shape.radius) + "\" fill=\"" + hex(fill) + "\"";
        // The stroke is centred on the circle's edge, so it reaches half a unit beyond the radius.
        if (shape.outlined) text_ += " stroke=\"" + hex(frontend::gridColour) + "\" stroke-width=\"1\"";
        text_ += "/>\n";
    }
    // A square outline of four strips that lie inside the given box; they overlap at the corners
    // in the same colour.
    void ring(int x, int y, int size, int width, Rgb colour) {
        rect(x, y, size, width, colour);
        rect(x, y + size - width, size, width, colour);
        rect(x, y, width, size, colour);
        rect(x + size - width, y, width, size, colour);
    }
    void frame(int x, int y, int w, int h, int width, Rgb colour) {
        rect(x, y, w, width, colour);
        rect(x, y + h - width, w, width, colour);
        rect(x, y, width, h, colour);
        rect(x + w - width, y, width, h, colour);
    }
    std::string text_;
};

}  // namespace

std::string boardSvg(const BoardView& view, const BoardSvgOptions& options) {
    namespace look = frontend;
    const int dim = view.dim;
    const int side = look::boardSide(dim);
    const std::string s = std::to_string(side);
    Svg svg;
    svg.text_ = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + s + "\" height=\"" + s + "\" viewBox=\"0 0 " +
                s + " " + s + "\">\n<g shape-rendering=\"crispEdges\">\n";
    svg.rect(0, 0, side, side, look::windowFace);
    // Calls draw for each cell, row by row, with its column and row counted from 1, its interior's
    // top-left pixel and its view byte.
    const auto each = [&](const auto& draw) {
        for (int y = 1; y <= dim; ++y)
            for (int x = 1; x <= dim; ++x) draw(x, y, look::cellToPixel(x), look::cellToPixel(y), view.at(x, y));
    };
    // An empty function tests false, so without tints the whole pass is skipped.
    if (options.cellTint)
        each([&](int x, int y, int px, int py, u8) {
            if (const auto tint = options.cellTint(x, y))
                svg.rect(px, py, look::cellInterior, look::cellInterior, *tint);
        });
    // Drawn after the tints, so the lines stay visible over them.
    for (int off = 0; off <= side; off += look::cellPitch) {
        svg.rect(0, off, side, 1, look::gridColour);
        svg.rect(off, 0, 1, side, look::gridColour);
    }
    const auto tile = [&](int x, int y, int w, int h) {
        svg.frame(x, y, w, h, look::tileFrame, look::gridColour);
        // The body is inset by the frame on both sides, hence twice the frame off each dimension.
        // Left out, it lets the tints show through.
        if (!options.hollowTiles)
            svg.rect(x + look::tileFrame, y + look::tileFrame, w - 2 * look::tileFrame, h - 2 * look::tileFrame,
                     look::tileBody);
    };
    each([&](int, int, int px, int py, u8 c) {
        // The mask strips the disc, mark and cursor flags, which would otherwise keep the byte
        // from matching a case. A tile is drawn whole from its left or top cell; its other cells
        // fall to the default and add nothing.
        switch (c & lookContent) {
            case cellGreen: svg.rect(px, py, look::cellInterior, look::cellInterior, look::greenBackground); break;
            case cellHLeft:
                tile(px + look::tileInset, py + look::tileInset, look::tileLength, look::tileThickness);
                break;
            case cellVTop:
                tile(px + look::tileInset, py + look::tileInset, look::tileThickness, look::tileLength);
                break;
            default: break;
        }
    });
    // Ending the crisp group here lets the circles have smooth edges, while the straight-edged
    // shapes before and after stay sharp.
    svg.text_ += "</g>\n";
    // Discs, then marks, then the cursor, over every cell's content.
    each([&](int, int, int px, int py, u8 c) {
        if ((c & lookContent) == cellGreen) svg.disc(px, py, look::greenTileDisc, look::greenDisc);
    });
    each([&](int, int, int px, int py, u8 c) {
        if (c & lookDisc) svg.disc(px, py, look::greenCellDisc, look::greenCellDiscFill);
    });
    each([&](int, int, int px, int py, u8 c) {
        // If a cell carries both mark flags, the own-cell mark wins and only one disc is drawn.
        if (c & lookMarkOwn)
            svg.disc(px, py, look::markDisc, look::markOwnCell);
        else if (c & lookMarkCovered)
            svg.disc(px, py, look::markDisc, look::markCovered);
    });
    svg.text_ += "<g shape-rendering=\"crispEdges\">\n";
    each([&](int, int, int px, int py, u8 c) {
        if (!(c & lookCursor)) return;
        svg.ring(px, py, look::cellInterior, look::cursorFrameWidth, look::cursorFrame);
        const int inside = look::cursorFrameWidth;
        // The second ring fits directly inside the first: moved in by the first one's width and
        // smaller by twice that width.
        svg.ring(px + inside, py + inside, look::cellInterior - 2 * inside, look::cursorLineWidth, look::cursorLine);
    });
    svg.text_ += "</g>\n</svg>\n";
    return svg.text_;
}

}  // namespace vullo
