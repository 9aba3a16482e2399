// The board's one description as shapes: what each look of a cell is drawn
// with, in which order, and that no shape of a cell reaches into another
// cell's interior (so a cell can be repainted alone).
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "core/game/board_view.h"
#include "frontend/cell_picture.h"

namespace vullo::test {
namespace {

using namespace vullo::frontend;
using Kind = Shape::Kind;

std::vector<Kind> kinds(const Shapes& shapes) {
    std::vector<Kind> out;
    for (const Shape& s : shapes) out.push_back(s.kind);
    return out;
}

TEST(CellPicture, EachLookHasItsShapesInDrawingOrder) {
    struct Case {
        u8 look;
        u8 hint;
        std::vector<Kind> kinds;
        std::vector<Rgb> fills;
        u8 crossed = 0;
    };
    const auto parts = [](std::initializer_list<u8> codes) {
        u8 bits = 0;
        for (const u8 c : codes) bits |= crossedPart(c);
        return bits;
    };
    const Rgb m = hintMark, e = hintChainEarlier, x = hintCross;
    const Case cases[] = {
        {cellEmpty, 0, {}, {}},
        {cellGreen, 0, {Kind::rect, Kind::disc}, {greenBackground, greenDisc}},
        {cellHLeft, 0, {Kind::rect, Kind::rect}, {gridColour, tileBody}},
        {u8(cellVTop | lookFixed), 0, {Kind::rect, Kind::rect}, {gridColour, fixedTileBody}},
        {cellHMiddle, 0, {}, {}},  // drawn from its anchor
        {cellVBottom, 0, {}, {}},
        {lookDisc, 0, {Kind::disc}, {greenCellDiscFill}},
        {lookMarkOwn, 0, {Kind::disc}, {markOwnCell}},
        {u8(lookDisc | lookMarkCovered), 0, {Kind::disc, Kind::disc}, {greenCellDiscFill, markCovered}},
        {lookCursor, 0, {}, {}},  // the cursor is drawn apart
        // A hint: its mark over whatever the cell shows.
        {cellEmpty, hintMarked, {Kind::disc}, {hintMark}},
        // Its tile's outline: the sides along the tile, and the end's side
        // on an end cell; an earlier tile of a chain in the paler colour.
        {cellEmpty, hintTileOf(cellHLeft), {Kind::rect, Kind::rect, Kind::rect}, {m, m, m}},
        {cellEmpty, hintTileOf(cellVMiddle), {Kind::rect, Kind::rect}, {m, m}},
        {cellEmpty, u8(hintTileOf(cellVBottom) | hintTileEarlier), {Kind::rect, Kind::rect, Kind::rect}, {e, e, e}},
        // A crossed tile: the line along it, a bar across each end.
        {cellEmpty, 0, {Kind::rect, Kind::rect}, {x, x}, parts({cellHLeft})},
        {cellEmpty, 0, {Kind::rect}, {x}, parts({cellVMiddle})},
        // Several crossed tiles over one cell: every end shows.
        {cellEmpty, 0, {Kind::rect, Kind::rect, Kind::rect}, {x, x, x}, parts({cellHLeft, cellHMiddle, cellHRight})},
        {cellEmpty, 0, {Kind::rect, Kind::rect, Kind::rect, Kind::rect}, {x, x, x, x}, parts({cellHRight, cellVTop})},
        // All of it in order: content, candidate mark, cross, outline, mark.
        {u8(cellHLeft | lookMarkOwn),
         u8(hintTileOf(cellHLeft) | hintMarked),
         {Kind::rect, Kind::rect, Kind::disc, Kind::rect, Kind::rect, Kind::rect, Kind::rect, Kind::disc},
         {gridColour, tileBody, markOwnCell, x, m, m, m, hintMark},
         parts({cellHMiddle})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << int{c.look} << " hint " << int{c.hint} << " crossed " << int{c.crossed});
        const Shapes shapes = cellShapes(c.look, c.hint, c.crossed, 2, 3);
        EXPECT_EQ(kinds(shapes), c.kinds);
        std::vector<Rgb> fills;
        for (const Shape& s : shapes) fills.push_back(s.fill);
        EXPECT_EQ(fills, c.fills);
    }
    EXPECT_EQ(kinds(cursorShapes(2, 3)), (std::vector<Kind>{Kind::ring, Kind::ring}));
}

TEST(CellPicture, TheCellIsItsContentThenWhatIsDrawnOverIt) {
    const u8 look = cellVTop | lookFixed | lookDisc;
    Shapes both = contentShapes(look, 4, 2);
    both.add(overlayShapes(look, hintMarked, 0, 4, 2));
    const Shapes cell = cellShapes(look, hintMarked, 0, 4, 2);
    EXPECT_TRUE(std::equal(cell.begin(), cell.end(), both.begin(), both.end()));
    // A tile's anchor holds the very shapes of its tile.
    const Shapes tile = tileShapes({kindV, 4, 2}, true);
    EXPECT_TRUE(std::equal(tile.begin(), tile.end(), cell.begin(), cell.begin() + tile.count));
}

// A crossed tile's line runs along its middle, from the bar three pixels
// inside its first cell, over the grid lines between its cells, to the bar
// three pixels inside its last; the cells stay empty around it.
TEST(CellPicture, ACrossedTilesLineRunsBetweenTheBarsAtItsEnds) {
    const int px = cellToPixel(2), py = cellToPixel(3);
    const int w = hintCrossWidth, mid = (cellInterior - w) / 2, bar = cellInterior - 12;
    const Shapes first = overlayShapes(cellEmpty, 0, crossedPart(cellHLeft), 2, 3);
    ASSERT_EQ(first.count, 2);
    EXPECT_EQ(first.items[0],
              (Shape{Kind::rect, px + 3.0, py + double(mid), cellPitch - 3.0, double(w), 0, hintCross}));
    EXPECT_EQ(first.items[1], (Shape{Kind::rect, px + 3.0, py + 6.0, double(w), double(bar), 0, hintCross}));
    const Shapes middle = overlayShapes(cellEmpty, 0, crossedPart(cellVMiddle), 2, 3);
    ASSERT_EQ(middle.count, 1);
    EXPECT_EQ(middle.items[0],
              (Shape{Kind::rect, px + double(mid), double(py), double(w), double(cellPitch), 0, hintCross}));
    const Shapes last = overlayShapes(cellEmpty, 0, crossedPart(cellVBottom), 2, 3);
    ASSERT_EQ(last.count, 2);
    EXPECT_EQ(last.items[0],
              (Shape{Kind::rect, px + double(mid), double(py), double(w), cellInterior - 3.0, 0, hintCross}));
    EXPECT_EQ(last.items[1],
              (Shape{Kind::rect, px + 6.0, py + cellInterior - 3.0 - w, double(bar), double(w), 0, hintCross}));
}

// The pixels a shape covers, as a box [left, right) x [top, bottom).
struct Box {
    double left, top, right, bottom;
};

Box boxOf(const Shape& s) {
    if (s.kind == Kind::disc) {
        const double r = s.w + (s.outlined ? 0.5 : 0);
        return {s.x - r, s.y - r, s.x + r, s.y + r};
    }
    if (s.kind == Kind::line) {
        // Its squared-off ends reach half the width beyond both points, and
        // its sides half the width across: at most half the width times the
        // square root of 2 (here 1.5) from either point, in x and in y.
        const double reach = s.width / 2.0 * 1.5;
        return {std::min(s.x, s.x + s.w) - reach, std::min(s.y, s.y + s.h) - reach, std::max(s.x, s.x + s.w) + reach,
                std::max(s.y, s.y + s.h) + reach};
    }
    return {s.x, s.y, s.x + s.w, s.y + s.h};
}

TEST(CellPicture, NoShapeOfACellReachesAnotherCellsInterior) {
    const std::pair<u8, u8> looks[] = {
        {cellGreen, 0}, {u8(lookDisc | lookMarkOwn), 0}, {lookMarkCovered, 0}, {cellEmpty, hintMarked}};
    for (const auto& [look, hint] : looks) {
        for (const Shape& s : cellShapes(look, hint, 0, 3, 4)) {
            const Box b = boxOf(s);
            EXPECT_GE(b.left, cellToPixel(3));
            EXPECT_GE(b.top, cellToPixel(4));
            EXPECT_LE(b.right, cellToPixel(3) + cellInterior);
            EXPECT_LE(b.bottom, cellToPixel(4) + cellInterior);
        }
    }
    // A hint's tile and a crossed tile reach over the cell's right or
    // bottom grid line along the tile, to join the next cell's part, and no
    // further.
    for (u8 part = cellHLeft; part <= cellVBottom; ++part) {
        SCOPED_TRACE(::testing::Message() << "part " << int{part});
        const bool lastPart = part == cellHRight || part == cellVBottom;
        const bool across = part <= cellHRight;
        for (const Shapes& shapes : {cellShapes(cellEmpty, hintTileOf(part), 0, 3, 4),
                                     cellShapes(cellEmpty, u8(hintTileOf(part) | hintTileEarlier), 0, 3, 4),
                                     cellShapes(cellEmpty, 0, crossedPart(part), 3, 4)}) {
            ASSERT_GT(shapes.count, 0);
            double right = 0, bottom = 0;
            for (const Shape& s : shapes) {
                const Box b = boxOf(s);
                EXPECT_GE(b.left, cellToPixel(3));
                EXPECT_GE(b.top, cellToPixel(4));
                right = std::max(right, b.right);
                bottom = std::max(bottom, b.bottom);
            }
            const double along = across ? right - cellToPixel(3) : bottom - cellToPixel(4);
            const double acrossIt = across ? bottom - cellToPixel(4) : right - cellToPixel(3);
            if (lastPart)
                EXPECT_LE(along, cellInterior);
            else
                EXPECT_EQ(along, cellPitch);
            EXPECT_LE(acrossIt, cellInterior);
        }
    }
    // The cursor's frame lies on the edge of the interior, its line inside.
    const Shapes cursor = cursorShapes(3, 4);
    const Box frame = boxOf(cursor.items[0]);
    EXPECT_EQ(frame.left, cellToPixel(3));
    EXPECT_EQ(frame.right, cellToPixel(3) + cellInterior);
    const Box line = boxOf(cursor.items[1]);
    EXPECT_EQ(line.left, cellToPixel(3) + cursorFrameWidth);
    EXPECT_EQ(line.bottom, cellToPixel(4) + cellInterior - cursorFrameWidth);
    // A tile stays within its three cells and the grid lines between them.
    for (const Shape& s : tileShapes({kindH, 2, 5}, false)) {
        const Box b = boxOf(s);
        EXPECT_GE(b.left, cellToPixel(2));
        EXPECT_LE(b.right, cellToPixel(4) + cellInterior);
        EXPECT_GE(b.top, cellToPixel(5));
        EXPECT_LE(b.bottom, cellToPixel(5) + cellInterior);
    }
}

TEST(CellPicture, TheWholeBoardIsTheGridThenTheCellsThenTheCursor) {
    BoardView view;
    view.dim = 4;
    view.at(1, 1) = cellHLeft;
    view.at(2, 1) = cellHMiddle;
    view.at(3, 1) = cellHRight;
    view.at(4, 4) = cellGreen | lookCursor;
    view.hintAt(2, 3) = hintMarked;
    const std::vector<Shape> shapes = boardShapes(view, windowFace);
    ASSERT_EQ(shapes.size(), 1u + 2 * 5 + 2 + 1 + 2 + 2);
    EXPECT_EQ(shapes[0], (Shape{Kind::rect, 0, 0, 121, 121, 0, windowFace}));
    EXPECT_EQ(shapes[1], (Shape{Kind::rect, 0, 0, 121, 1, 0, gridColour}));
    EXPECT_EQ(shapes[11], tileShapes({kindH, 1, 1}, false).items[0]);
    EXPECT_EQ(shapes[13].fill, hintMark);
    EXPECT_EQ(shapes[14].fill, greenBackground);
    EXPECT_EQ(shapes[16].kind, Kind::ring);
    EXPECT_EQ(shapes[17].fill, cursorLine);
}

}  // namespace
}  // namespace vullo::test
