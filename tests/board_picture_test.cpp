// The board picture on its own: exact pixels at 1 and 2 device pixels per
// logical pixel.
#include <QPainter>
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "core/game/board_view.h"
#include "core/search/coverable_cells.h"
#include "frontend/board_geometry.h"
#include "frontend/cell_picture.h"
#include "support/board_pictures.h"
#include "support/param_names.h"
#include "ui/board_picture.h"

namespace vullo::test {
namespace {

using namespace vullo::ui;
using namespace vullo::frontend;

// Pixels are compared as whole QRgb values, alpha included. face.rgb() and qRgb() both give alpha
// 255, so these constants match what an opaque image returns.
const QColor face(240, 240, 240);
const QRgb faceRgb = face.rgb();
constexpr QRgb black = qRgb(0, 0, 0);

// What a game shows: a board, the discs on it and a candidate's marks.
struct Shown {
    // Appears in the failure trace of the pairwise test; boards made for a single check leave it
    // empty.
    const char* name;
    BoardModel board;
    // Indexed from 0, as [x - 1][y - 1], while board cells count from 1.
    CellFlags discs{};
    Candidate marks{};

    // Builds the view a picture is painted from. The cell code is cut down to its content bits
    // first, then the disc and mark bits are added to it, so a cell can carry content, a disc and
    // a mark together. Hints and the cursor are not set here; a test that needs them adds them to
    // the result.
    BoardView view() const {
        BoardView v;
        v.dim = board.dim;
        for (int y = 1; y <= board.dim; ++y)
            for (int x = 1; x <= board.dim; ++x)
                v.at(x, y) = static_cast<u8>((board.cell(x, y) & lookContent) | (discs[x - 1][y - 1] ? lookDisc : 0));
        // An empty direction set means no candidate, so not even the candidate's own cell gets a
        // mark.
        if (marks.set == 0) return v;
        // The inBoard test keeps marks beside the edge from being written outside the square. For
        // right and down at (1, 1), cell (1, 1) gets the own mark, and (2, 1), (3, 1), (1, 2) and
        // (1, 3) get the covered mark.
        forMarkedCells(marks, [&](int x, int y) {
            if (board.inBoard(x, y)) v.at(x, y) |= (x == marks.x && y == marks.y) ? lookMarkOwn : lookMarkCovered;
        });
        return v;
    }
};

// Turns cell positions counted from 1 into flags counted from 0: {2, 1} sets c[1][0]. Coordinates
// must be at least 1, since 0 would index before the array. Naming a cell twice does no harm.
CellFlags cells(std::initializer_list<std::pair<int, int>> list) {
    CellFlags c{};
    for (auto [x, y] : list) c[x - 1][y - 1] = true;
    return c;
}

// The parameter is the number of device pixels per logical pixel. The helpers take logical
// coordinates and multiply by s(), so one set of expected numbers serves both scales.
class BoardPictureTest : public ::testing::TestWithParam<int> {
protected:
    int s() const { return GetParam(); }
    // Makes the picture as the window does, for a dim x dim board.
    BoardPicture make(int dim) {
        BoardPicture p(s(), face);
        p.resizeBoard(dim);
        // Set after resizeBoard, so the sizing done here leaves no entry in shown. The callback
        // holds the fixture and not the picture, which is why the picture can be returned by
        // value.
        p.setShow([this](const QRect& r) { shown.push_back(r); });
        return p;
    }
    // The device pixel at the top-left of logical pixel (x, y).
    QRgb at(const QImage& img, int x, int y) const { return img.pixel(x * s(), y * s()); }
    // Every device pixel of the logical pixel (x, y) has the colour.
    bool all(const QImage& img, int x, int y, QRgb c) const {
        // One device pixel of another colour is enough for false. A check that expects false for
        // the face colour therefore proves that something was drawn there, but not that the whole
        // logical pixel is covered.
        for (int dy = 0; dy < s(); ++dy)
            for (int dx = 0; dx < s(); ++dx)
                if (img.pixel(x * s() + dx, y * s() + dy) != c) return false;
        return true;
    }
    // The rectangles passed to the show callback, in logical pixels. Pictures made in the same
    // test share this list, so clear it before the paint whose rectangles matter.
    std::vector<QRect> shown;
};

// Four cells of 30 pixels and one closing line give 4 * 30 + 1 = 121. The lines lie at 0, 30, 60,
// 90 and 120.
TEST_P(BoardPictureTest, GridOfFourByFour) {
    BoardPicture p = make(4);
    ASSERT_EQ(p.side(), 121);
    // The image is measured in device pixels, 242 a side at scale 2, while side() stays at 121
    // logical pixels.
    EXPECT_EQ(p.gridImage().size(), QSize(121 * s(), 121 * s()));
    EXPECT_EQ(p.gridImage().devicePixelRatio(), s());
    for (int off = 0; off <= 120; off += 30) {
        // Samples along the line in steps of 7, from 0 to 119, once for the vertical line at off
        // and once for the horizontal one.
        for (int i = 0; i <= 120; i += 7) {
            EXPECT_TRUE(all(p.gridImage(), off, i, black)) << off << "," << i;
            EXPECT_TRUE(all(p.gridImage(), i, off, black)) << i << "," << off;
        }
    }
    // Row 45 is the middle of the second row of cells. Most of these columns are direct neighbours
    // of a line, so a line wider than one logical pixel would fail here.
    for (int v : {1, 15, 29, 31, 59, 61, 119}) EXPECT_TRUE(all(p.gridImage(), v, 45, faceRgb)) << v;
    // Before the first paint the work image is the bare grid.
    EXPECT_EQ(p.workImage(), p.gridImage());
}

// Cells 1 to 3 lie between the lines at 0 and 90, so their interior is 1 to 89. The tile takes 2
// to 88, which leaves one pixel of background at both ends and hides the cell lines at 30 and 60.
TEST_P(BoardPictureTest, HorizontalTileAtOneOneLeavesBackgroundBesideIt) {
    BoardPicture p = make(4);
    p.paint(Shown{"", pictured("<->.\n....\n....\n....\n")}.view());
    const QImage& w = p.workImage();
    for (int x = 2; x <= 88; ++x) EXPECT_FALSE(all(w, x, 15, faceRgb)) << x;
    for (int y = 2; y <= 28; ++y) EXPECT_FALSE(all(w, 45, y, faceRgb)) << y;
    EXPECT_TRUE(all(w, 1, 15, faceRgb));
    EXPECT_TRUE(all(w, 89, 15, faceRgb));
    EXPECT_TRUE(all(w, 45, 1, faceRgb));
    EXPECT_TRUE(all(w, 45, 29, faceRgb));
    EXPECT_TRUE(all(w, 0, 15, black));
    EXPECT_TRUE(all(w, 90, 15, black));
    // Two-pixel black frame, yellow inside.
    EXPECT_TRUE(all(w, 2, 15, black));
    EXPECT_TRUE(all(w, 3, 15, black));
    EXPECT_TRUE(all(w, 4, 15, BoardPicture::tileBody));
    EXPECT_TRUE(all(w, 87, 15, black));
    EXPECT_TRUE(all(w, 88, 15, black));
    EXPECT_TRUE(all(w, 45, 3, black));
    EXPECT_TRUE(all(w, 45, 4, BoardPicture::tileBody));
    EXPECT_TRUE(all(w, 45, 27, black));
    // back() on an empty vector is undefined, so the test has to stop here if nothing was shown.
    ASSERT_FALSE(shown.empty());
    // The first paint shows the whole board. The rectangle is logical, hence 121 at both scales.
    EXPECT_EQ(shown.back(), QRect(0, 0, 121, 121));
}

// The tile lies in column 2, rows 2 to 4. Its interior is x 31 to 59 and y 31 to 119, and with one
// background pixel kept on each side the tile runs from y 32 to 118. The point (45, 75) is the
// centre of its middle cell.
TEST_P(BoardPictureTest, VerticalTileCoversThreeCellsDown) {
    BoardPicture p = make(4);
    p.paint(Shown{"", pictured("....\n.^..\n.|..\n.v..\n")}.view());
    const QImage& w = p.workImage();
    for (int y = 32; y <= 118; ++y) EXPECT_FALSE(all(w, 45, y, faceRgb)) << y;
    EXPECT_TRUE(all(w, 45, 31, faceRgb));
    EXPECT_TRUE(all(w, 45, 119, faceRgb));
    EXPECT_TRUE(all(w, 31, 75, faceRgb));
    EXPECT_TRUE(all(w, 59, 75, faceRgb));
    EXPECT_TRUE(all(w, 45, 75, BoardPicture::tileBody));
}

TEST_P(BoardPictureTest, GreenTileFillsTheCellInterior) {
    BoardPicture p = make(4);
    p.paint(Shown{"", pictured("....\n....\n.G..\n....\n")}.view());
    const QImage& w = p.workImage();
    // Cell (2, 3) starts at (31, 61) and is 29 pixels wide inside. So + 28 is its last pixel, + 14
    // its centre, and - 1 and + 29 are the lines around it. Unlike the yellow tile, the green one
    // leaves no background at the edge.
    const int x = cellToPixel(2), y = cellToPixel(3);
    EXPECT_TRUE(all(w, x, y, BoardPicture::greenBackground));
    EXPECT_TRUE(all(w, x + 28, y + 28, BoardPicture::greenBackground));
    EXPECT_TRUE(all(w, x + 14, y + 14, BoardPicture::greenDisc));
    EXPECT_TRUE(all(w, x - 1, y + 14, black));
    EXPECT_TRUE(all(w, x + 29, y + 14, black));
}

TEST_P(BoardPictureTest, MarksShowTheCellAndTheCellsATileWouldCover) {
    BoardPicture p = make(4);
    p.paint(Shown{"", pictured("....\n....\n....\n....\n"), {}, {dirRight | dirDown, 1, 1}}.view());
    const QImage& w = p.workImage();
    EXPECT_TRUE(all(w, 15, 15, BoardPicture::markOwnCell));
    for (auto [x, y] : {std::pair{2, 1}, {3, 1}, {1, 2}, {1, 3}})
        EXPECT_TRUE(all(w, cellToPixel(x) + 14, cellToPixel(y) + 14, BoardPicture::markCovered)) << x << y;
    // Cell (2, 2) lies diagonally between the two possible tiles and (4, 1) is one past the end of
    // the right one, so both stay bare.
    EXPECT_TRUE(all(w, cellToPixel(2) + 14, cellToPixel(2) + 14, faceRgb));
    EXPECT_TRUE(all(w, cellToPixel(4) + 14, cellToPixel(1) + 14, faceRgb));
    // The disc keeps off the cell's border pixels.
    EXPECT_TRUE(all(w, 2, 15, faceRgb));
    EXPECT_TRUE(all(w, 29, 15, faceRgb));
    EXPECT_TRUE(all(w, 15, 2, faceRgb));
    EXPECT_TRUE(all(w, 15, 29, faceRgb));
}

// Starts from 10 so that the list both shrinks and enlarges the picture, and once asks for the
// size it already has.
TEST_P(BoardPictureTest, ResizeGivesTheSideOfEverySize) {
    for (int dim : {4, 5, 7, 8, 10, 11, 13}) {
        BoardPicture p = make(10);
        p.resizeBoard(dim);
        EXPECT_EQ(p.side(), dim * 30 + 1);
        EXPECT_EQ(p.workImage().width(), (dim * 30 + 1) * s());
        // The closing line sits at dim * 30, for instance 390 on a board of 13. It is there
        // without a paint, so resizing draws the new grid too.
        EXPECT_TRUE(all(p.workImage(), dim * 30, 5, black));
    }
}

// Nine boards of 5 x 5 and one of 7 x 7. Pairs of the small ones test the repainting of single
// cells, and pairs with the large one test the change of size.
std::vector<Shown> shownBoards() {
    const char* const greenOnly = ".....\n.....\n..G..\n.....\n.....\n";
    // Chosen to overlap the marks of rightAndDown in part: (1, 1), (2, 1) and (1, 2) carry a disc
    // and a mark, (4, 1) and (5, 5) a disc alone, and (3, 1) and (1, 3) a mark alone.
    const CellFlags discs = cells({{1, 1}, {2, 1}, {1, 2}, {4, 1}, {5, 5}});
    const Candidate rightAndDown{dirRight | dirDown, 1, 1};
    return {
        {"greenOnly", pictured(greenOnly)},
        {"horizontal", pictured("<->..\n.....\n..G..\n.....\n.....\n")},
        {"vertical", pictured("^....\n|....\nv.G..\n.....\n.....\n")},
        {"shifted", pictured(".<->.\n.....\n..G..\n.....\n.....\n")},
        {"besideEachOther", pictured("<->^.\n...|.\n..Gv.\n.....\n.....\n")},
        {"marks", pictured(greenOnly), {}, rightAndDown},
        {"discs", pictured(".....\n.....\n.....\n.....\n.....\n"), discs},
        {"discsUnderMarks", pictured(".....\n.....\n.....\n.....\n.....\n"), discs, rightAndDown},
        {"tileBesideDiscs", pictured("..<->\n.....\n.....\n.....\n.....\n"), cells({{1, 1}, {2, 1}, {3, 2}})},
        {"larger", pictured(".......\n.......\n.......\n......^\n......|\n...G..v\n.......\n")},
    };
}

// The picture of every view, painted over the picture of any other: the
// cells whose look changed are repainted, the surface is told to show them,
// and the pixels are those of the view painted on a new picture.
TEST_P(BoardPictureTest, PaintingAViewOverAnotherGivesThePixelsOfAFreshPicture) {
    const std::vector<Shown> boards = shownBoards();
    for (const Shown& to : boards) {
        BoardPicture fresh = make(to.board.dim);
        fresh.paint(to.view());

        for (const Shown& from : boards) {
            SCOPED_TRACE(std::string(from.name) + " -> " + to.name);
            BoardPicture p = make(from.board.dim);
            p.paint(from.view());
            // QImage shares its pixels until one side is written to, so this copy keeps the old
            // picture when the next paint changes the work image.
            const QImage before = p.workImage();
            // Drops what was recorded while the fresh picture and the first view were painted, so
            // that the list holds the rectangles of the next paint alone.
            shown.clear();
            p.paint(to.view());
            EXPECT_EQ(p.painted(), to.view());
            ASSERT_TRUE(p.workImage() == fresh.workImage());
            // Pictures of different sizes have no pixels to compare one by one. A change of size
            // must instead show the whole board, in exactly one rectangle.
            if (before.size() != p.workImage().size()) {
                EXPECT_EQ(shown, std::vector<QRect>{p.boardRect()});
                continue;
            }
            // Joining grows told to the bounding rectangle of what was shown. It starts as a null
            // rectangle, which joins as nothing, and it may stay null when a view is painted over
            // itself, since then no pixel differs.
            QRect told;
            for (const QRect& r : shown) told |= r;
            for (int y = 0; y < before.height(); ++y) {
                for (int x = 0; x < before.width(); ++x) {
                    if (before.pixel(x, y) != p.workImage().pixel(x, y)) {
                        // Image coordinates are device pixels and the rectangles are logical,
                        // hence the division: at scale 2, device pixels 60 and 61 both belong to
                        // logical pixel 30.
                        ASSERT_TRUE(told.contains(x / s(), y / s())) << "pixel " << x << ", " << y << " not shown";
                    }
                }
            }
        }
    }
}

// The page draws only what changed since its last drawing, straight over
// it: the changed cells' shapes, drawn over the picture of any other view
// of the board's size, give the pixels of the new view drawn whole. Besides
// the boards above, views where a hint, a mark and the cursor lie on cells
// of a tile that stays, so that a tile drawn anew must not cover them: a
// crossed lying and a crossed standing tile over one cell, a hint's outline
// round a tile (the one the hint names, then an earlier one of its chain).
TEST_P(BoardPictureTest, ChangedCellsDrawnOverAnotherViewGiveTheWholeDrawing) {
    std::vector<BoardView> views;
    for (const Shown& board : shownBoards()) views.push_back(board.view());
    const std::size_t plain = views.size();
    for (std::size_t i = 0; i < plain; ++i) {
        BoardView v = views[i];
        v.at(1, 1) |= lookCursor;
        for (int k = 0; k < 3; ++k) {
            v.crossedAt(1 + k, 2) |= crossedPart(static_cast<u8>(cellHLeft + k));
            v.crossedAt(2, 1 + k) |= crossedPart(static_cast<u8>(cellVTop + k));
            v.hintAt(3, 1 + k) = hintTileOf(static_cast<u8>(cellVTop + k));
        }
        v.hintAt(1, 2) = hintMarked;
        views.push_back(v);
        v.at(1, 1) &= static_cast<u8>(~lookCursor);
        v.at(3, 1) |= static_cast<u8>(lookCursor | lookMarkCovered);
        for (int k = 0; k < 3; ++k) v.hintAt(3, 1 + k) |= hintTileEarlier;
        v.crossedAt(2, 3) = 0;
        views.push_back(v);
    }
    const auto drawn = [this](int dim, const std::vector<Shape>& first, const std::vector<Shape>& then) {
        const int side = boardSide(dim);
        QImage img(side * s(), side * s(), QImage::Format_RGB32);
        img.setDevicePixelRatio(s());
        img.fill(Qt::white);
        QPainter painter(&img);
        BoardPicture::drawShapes(painter, first);
        BoardPicture::drawShapes(painter, then);
        return img;
    };
    const Rgb faceColour{240, 240, 240};
    for (const BoardView& from : views) {
        for (const BoardView& to : views) {
            if (from.dim != to.dim) continue;
            const QImage whole = drawn(to.dim, boardShapes(to, faceColour), {});
            const QImage over = drawn(to.dim, boardShapes(from, faceColour), repaintShapes(from, to, faceColour));
            ASSERT_TRUE(over == whole) << "view " << (&from - views.data()) << " -> " << (&to - views.data());
            // The window's picture, which repaints the changed cells on its own images.
            BoardPicture fresh = make(to.dim);
            fresh.paint(to);
            BoardPicture window = make(from.dim);
            window.paint(from);
            window.paint(to);
            ASSERT_TRUE(window.workImage() == fresh.workImage())
                << "window: view " << (&from - views.data()) << " -> " << (&to - views.data());
        }
        EXPECT_TRUE(repaintShapes(from, from, faceColour).empty());
    }
    // Another size, or nothing drawn yet: the whole board.
    EXPECT_EQ(repaintShapes(BoardView{}, views[0], faceColour), boardShapes(views[0], faceColour));
}

INSTANTIATE_TEST_SUITE_P(DevicePixels, BoardPictureTest, ::testing::Values(1, 2), NumberedParam{"scale"});

// The ratio is rounded up to a whole number and is at least 1, so 1.5 gives 2 and 0.5 gives 1.
TEST(BoardPictureScale, SharpAtTheNextWholeRatio) {
    EXPECT_EQ(BoardPicture::scaleFor(1.0), 1);
    EXPECT_EQ(BoardPicture::scaleFor(2.0), 2);
    EXPECT_EQ(BoardPicture::scaleFor(1.5), 2);
    EXPECT_EQ(BoardPicture::scaleFor(0.5), 1);
}

// Checks single device pixels, without the fixture's helpers. Logical pixel n covers device pixels
// 2n and 2n + 1, so the line at 30 is 60 and 61, and the tile's last pixel, 88, ends at 177.
TEST(BoardPictureScale, AtTwoALineIsTwoDevicePixelsWide) {
    BoardPicture p(2, face);
    // No size was set before, so paint takes it from the view, and it has to work without a show
    // callback.
    p.paint(Shown{"", pictured("<->.\n....\n....\n....\n")}.view());
    const QImage& w = p.workImage();
    EXPECT_EQ(w.pixel(60, 90), black);  // the line at logical 30, below the tile
    EXPECT_EQ(w.pixel(61, 90), black);
    EXPECT_EQ(w.pixel(62, 90), faceRgb);
    EXPECT_EQ(w.pixel(59, 90), faceRgb);
    EXPECT_EQ(w.pixel(3, 30), faceRgb);    // logical pixel 1
    EXPECT_EQ(w.pixel(4, 30), black);      // tile frame from logical 2
    EXPECT_EQ(w.pixel(177, 30), black);    // to logical 88
    EXPECT_EQ(w.pixel(178, 30), faceRgb);  // logical 89
}

struct PixelCell {
    int pixel;
    int cell;
    std::string name() const { return "pixel" + signedName(pixel) + "_cell" + signedName(cell); }
    // Spells out the sign because googletest allows only letters, digits and underscores in the
    // names of parameterised tests: -29 becomes "Minus29".
    static std::string signedName(int n) { return n < 0 ? "Minus" + std::to_string(-n) : std::to_string(n); }
};

// googletest finds this by its name and uses it to print the parameter in place of its raw bytes.
void PrintTo(const PixelCell& c, std::ostream* os) { *os << c.name(); }

class PixelToCellTest : public ::testing::TestWithParam<PixelCell> {};

TEST_P(PixelToCellTest, Maps) { EXPECT_EQ(pixelToCell(GetParam().pixel), GetParam().cell); }

// The cell is pixel / 30 + 1, with the division cut towards zero: 29 gives 1, 30 gives 2, -29
// still gives 1 and -30 gives 0. Results are not held to the board, as 390 gives 14. Far values
// are first limited to the 16-bit range, so 1'000'000 gives 32767 / 30 + 1 = 1093.
INSTANTIATE_TEST_SUITE_P(Table, PixelToCellTest,
                         ::testing::Values(PixelCell{29, 1}, PixelCell{30, 2}, PixelCell{0, 1}, PixelCell{299, 10},
                                           PixelCell{300, 11}, PixelCell{390, 14}, PixelCell{-29, 1}, PixelCell{-30, 0},
                                           PixelCell{1'000'000, 32767 / 30 + 1},
                                           PixelCell{-1'000'000, -32768 / 30 + 1}),
                         NamedParam());

// The first pixel inside cell c is (c - 1) * 30 + 1, just past its line: for 13 that is 361. The
// board's side, 391, is 30 more, which includes the closing line.
TEST(CellToPixel, TopLeftInteriorPixel) {
    EXPECT_EQ(cellToPixel(1), 1);
    EXPECT_EQ(cellToPixel(2), 31);
    EXPECT_EQ(cellToPixel(13), 361);
    EXPECT_EQ(boardSide(13), 391);
}

}  // namespace
}  // namespace vullo::test
