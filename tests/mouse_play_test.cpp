// Play by hand: real press, move and release events on the board surface.
#include <gtest/gtest.h>

#include "core/search.h"
#include "support/param_names.h"
#include "support/qt/window_fixture.h"
#include "ui/board_picture.h"

namespace vullo::test {
namespace {

using ui::BoardPicture;

class MousePlayTest : public WindowFixture {
protected:
    QRgb background() const { return d.emptyCellColour(); }
    // The board image has no pixel of the colour.
    bool noPixel(QRgb colour) const { return !d.boardHasColour(colour); }
    // Every cell outside the square in play is still empty.
    bool outsideUntouched() const {
        for (int x = 1; x <= maxDim; ++x)
            for (int y = 1; y <= maxDim; ++y)
                if (!form.game().board().inBoard(x, y) && form.game().board().cell(x, y) != cellEmpty) return false;
        return true;
    }
};

TEST_F(MousePlayTest, HoverMarksTheCellAndWhereATileCouldGo) {
    d.move(cellCentre(1, 1));
    EXPECT_EQ(d.cellColour(1, 1), BoardPicture::markOwnCell);
    for (auto [x, y] : {std::pair{2, 1}, {3, 1}, {1, 2}, {1, 3}})
        EXPECT_EQ(d.cellColour(x, y), BoardPicture::markCovered) << x << "," << y;
    EXPECT_EQ(d.cellColour(4, 1), background());
    EXPECT_EQ(d.cellColour(2, 2), background());
    // Moving on to another cell takes the old marks away.
    d.move(cellCentre(8, 8));
    EXPECT_EQ(d.cellColour(1, 1), background());
    EXPECT_EQ(d.cellColour(8, 8), BoardPicture::markOwnCell);
    EXPECT_EQ(d.cellColour(6, 8), BoardPicture::markCovered);
    EXPECT_EQ(d.cellColour(8, 6), BoardPicture::markCovered);
}

TEST_F(MousePlayTest, DragRightLaysAHorizontalTile) {
    d.dragCells(1, 1, 5, 1);
    EXPECT_EQ(form.game().board().cell(1, 1), cellHLeft);
    EXPECT_EQ(form.game().board().cell(2, 1), cellHMiddle);
    EXPECT_EQ(form.game().board().cell(3, 1), cellHRight);
    EXPECT_EQ(form.game().board().cell(4, 1), cellEmpty);
    EXPECT_EQ(d.status(), "zet 1 / 33");
    EXPECT_EQ(d.cellColour(2, 1), BoardPicture::tileBody);
    EXPECT_EQ(d.cellColour(1, 2), background());  // the marks are gone
    EXPECT_TRUE(noPixel(BoardPicture::markOwnCell));
}

// Exact pixels of what the surface shows, at one device pixel per pixel.
TEST_F(MousePlayTest, GrabbedFourByFourBoardHasExactPixels) {
    d.setUpBoard(4, 4, 4);
    QImage img = d.board();
    ASSERT_EQ(img.size(), QSize(121, 121));
    const QRgb black = qRgb(0, 0, 0);
    for (int off = 0; off <= 120; off += 30) {
        for (int i = 0; i <= 120; ++i) {
            ASSERT_EQ(img.pixel(off, i), black) << off << "," << i;
            ASSERT_EQ(img.pixel(i, off), black) << i << "," << off;
        }
    }
    EXPECT_EQ(img.pixel(1, 1), background());
    EXPECT_EQ(img.pixel(29, 29), background());

    d.move(cellCentre(1, 1));
    img = d.board();
    EXPECT_EQ(img.pixel(15, 15), BoardPicture::markOwnCell);
    EXPECT_EQ(img.pixel(75, 15), BoardPicture::markCovered);
    EXPECT_EQ(img.pixel(15, 75), BoardPicture::markCovered);

    d.dragCells(1, 1, 3, 1);
    img = d.board();
    for (int x = 2; x <= 88; ++x) EXPECT_NE(img.pixel(x, 15), background()) << x;
    EXPECT_EQ(img.pixel(1, 15), background());
    EXPECT_EQ(img.pixel(89, 15), background());
    EXPECT_EQ(img.pixel(0, 15), black);
    EXPECT_EQ(img.pixel(90, 15), black);
    EXPECT_EQ(img.pixel(2, 15), black);
    EXPECT_EQ(img.pixel(45, 15), BoardPicture::tileBody);
    // The down marks were erased with the grid lines between their cells.
    EXPECT_EQ(img.pixel(15, 45), background());
    EXPECT_EQ(img.pixel(15, 60), black);
    EXPECT_EQ(img.pixel(15, 75), background());
}

// Pixel 29 is in cell 1, pixel 30 (a grid line) in cell 2, pixel 0 in cell 1.
TEST_F(MousePlayTest, APressOnAGridLineCountsForTheCellBelowOrRight) {
    struct Case {
        QPoint pixel;
        int x, y;
    };
    for (const Case c : {Case{{30, 29}, 2, 1}, Case{{29, 30}, 1, 2}, Case{{0, 0}, 1, 1}, Case{{60, 299}, 3, 10}}) {
        d.selectDim(10);
        d.move(c.pixel);
        d.press(c.pixel);
        d.release(c.pixel);
        EXPECT_EQ(form.game().board().greenX, c.x) << c.pixel.x() << "," << c.pixel.y();
        EXPECT_EQ(form.game().board().greenY, c.y) << c.pixel.x() << "," << c.pixel.y();
    }
}

TEST_F(MousePlayTest, DragUpLaysAVerticalTileEndingOnThePressedCell) {
    d.dragCells(4, 6, 4, 1);
    EXPECT_EQ(form.game().board().cell(4, 4), cellVTop);
    EXPECT_EQ(form.game().board().cell(4, 5), cellVMiddle);
    EXPECT_EQ(form.game().board().cell(4, 6), cellVBottom);
    EXPECT_EQ(form.game().board().tileAt(4, 6), (Tile{kindV, 4, 4}));
    EXPECT_EQ(d.cellColour(4, 4), BoardPicture::tileBody);
    EXPECT_EQ(d.status(), "zet 1 / 33");
}

TEST_F(MousePlayTest, OnePressLaysOneTile) {
    const QPoint start = cellCentre(7, 7);
    d.move(start);
    d.press(start);
    d.move(cellCentre(10, 7), Qt::LeftButton);
    for (auto [x, y] : {std::pair{7, 10}, {7, 1}, {1, 7}, {9, 7}, {7, 9}})
        d.move(cellCentre(x, y), Qt::LeftButton);
    d.release(cellCentre(7, 9));
    EXPECT_EQ(form.game().board().tilesOnBoard(), 1);
    EXPECT_EQ(form.game().board().cell(7, 7), cellHLeft);
    EXPECT_EQ(d.status(), "zet 1 / 33");
}

TEST_F(MousePlayTest, PressOnTheMiddleCellLiftsTheWholeTile) {
    d.dragCells(2, 2, 2, 6);  // V at (2, 2)
    d.dragCells(7, 1, 9, 1);  // H at (7, 1)
    ASSERT_EQ(d.status(), "zet 2 / 33");
    d.clickCell(2, 3);
    for (int y = 2; y <= 4; ++y) EXPECT_EQ(form.game().board().cell(2, y), cellEmpty);
    EXPECT_EQ(d.status(), "zet 1 / 33");
    EXPECT_EQ(d.cellColour(2, 3), background());
    d.clickCell(9, 1);
    EXPECT_EQ(d.status(), "");
    EXPECT_EQ(form.game().board().tilesPlaced, 0);
    // An empty cell or the green tile lifts nothing.
    d.clickCell(1, 1);
    EXPECT_EQ(form.game().board().tilesPlaced, 0);
}

TEST_F(MousePlayTest, APressThatLaysNothingLeavesNoMarksAfterRelease) {
    const QPoint p = cellCentre(1, 1);
    d.move(p);
    d.press(p);
    d.release(p);
    EXPECT_TRUE(noPixel(BoardPicture::markOwnCell));
    EXPECT_TRUE(noPixel(BoardPicture::markCovered));
    // Moving within the same cell shows them again.
    d.move(p + QPoint(3, 3));
    EXPECT_EQ(d.cellColour(1, 1), BoardPicture::markOwnCell);
}

TEST_F(MousePlayTest, LeavingTheBoardForTheWindowErasesTheMarks) {
    d.move(cellCentre(1, 1));
    ASSERT_EQ(d.cellColour(1, 1), BoardPicture::markOwnCell);
    QMouseEvent ev(QEvent::MouseMove, QPointF(120, 300), QPointF(form.mapToGlobal(QPoint(120, 300))),
                   Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&form, &ev);
    EXPECT_TRUE(noPixel(BoardPicture::markOwnCell));
    EXPECT_EQ(form.game().press().marks.set, 0);
}

// The pointer may leave the board in one step, for far outside the window
// or straight onto a control: the board surface then only gets a leave.
TEST_F(MousePlayTest, LeavingTheBoardSurfaceErasesTheMarks) {
    d.move(cellCentre(1, 1));
    ASSERT_EQ(d.cellColour(1, 1), BoardPicture::markOwnCell);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(d.PaintBox1, &leave);
    EXPECT_TRUE(noPixel(BoardPicture::markOwnCell));
    EXPECT_TRUE(noPixel(BoardPicture::markCovered));
    EXPECT_EQ(form.game().press().marks.set, 0);
    // Coming back shows them again.
    d.move(cellCentre(1, 1));
    EXPECT_EQ(d.cellColour(1, 1), BoardPicture::markOwnCell);
}

// A press on an empty cell lays a tile whether or not the pointer moved
// since the last release.
TEST_F(MousePlayTest, APressRightAfterAReleaseLaysATile) {
    // The first drag ends exactly where the next tile starts.
    d.dragCells(1, 1, 4, 1);
    ASSERT_EQ(form.game().board().cell(1, 1), cellHLeft);
    d.press(cellCentre(4, 1));
    EXPECT_EQ(d.cellColour(4, 1), BoardPicture::markOwnCell);
    d.move(cellCentre(4, 3), Qt::LeftButton);
    d.release(cellCentre(4, 3));
    EXPECT_EQ(form.game().board().tileAt(4, 2), (Tile{kindV, 4, 1}));
    EXPECT_EQ(d.status(), "zet 2 / 33");
    EXPECT_TRUE(noPixel(BoardPicture::markOwnCell));

    // A press on a cell that lifting a tile has just freed.
    d.clickCell(2, 1);
    ASSERT_EQ(form.game().board().cell(2, 1), cellEmpty);
    d.press(cellCentre(2, 1));
    d.move(cellCentre(2, 4), Qt::LeftButton);
    d.release(cellCentre(2, 4));
    EXPECT_EQ(form.game().board().tileAt(2, 1), (Tile{kindV, 2, 1}));
    EXPECT_EQ(d.status(), "zet 2 / 33");
}

TEST_F(MousePlayTest, DraggingTheGreenTileClearsTheTilesAndKeepsTheCountTrue) {
    d.dragCells(1, 1, 3, 1);
    d.dragCells(1, 2, 3, 2);
    ASSERT_EQ(d.status(), "zet 2 / 33");
    d.dragCells(5, 5, 6, 5);
    EXPECT_EQ(form.game().board().cell(6, 5), cellGreen);
    EXPECT_EQ(form.game().board().cell(5, 5), cellEmpty);
    EXPECT_EQ(form.game().board().tilesOnBoard(), 0);
    EXPECT_EQ(d.status(), "OK");
    EXPECT_EQ(d.cellColour(6, 5), BoardPicture::greenDisc);
    EXPECT_EQ(d.cellColour(2, 1), background());
    // The counter starts again from the empty board and never wraps.
    d.dragCells(1, 1, 3, 1);
    EXPECT_EQ(d.status(), "zet 1 / 33");
    d.clickCell(1, 1);
    EXPECT_EQ(d.status(), "");
    EXPECT_EQ(form.game().board().tilesPlaced, 0);
}

TEST_F(MousePlayTest, GreenDragFollowsThePointerCellByCell) {
    const QPoint start = cellCentre(5, 5);
    d.move(start);
    d.press(start);
    d.move(cellCentre(5, 7), Qt::LeftButton);
    EXPECT_EQ(form.game().board().cell(5, 7), cellGreen);
    d.move(cellCentre(2, 7), Qt::LeftButton);
    d.release(cellCentre(2, 7));
    EXPECT_EQ(form.game().board().cell(2, 7), cellGreen);
    EXPECT_EQ(form.game().board().cell(5, 7), cellEmpty);
    EXPECT_EQ(form.game().board().greenX, 2);
    EXPECT_EQ(form.game().board().greenY, 7);
}

// Lays the covering the search finds, tile by tile, by dragging.
TEST_F(MousePlayTest, TheLastTileCongratulatesAndLiftingOneCountsBack) {
    d.dragCells(5, 5, 1, 1);
    ASSERT_EQ(form.game().board().cell(1, 1), cellGreen);
    BoardModel solved = form.game().board();
    SilentHost host;
    ASSERT_EQ(plainSearch(solved, host).result, resultSolved);
    int laid = 0;
    for (int y = 1; y <= 10; ++y) {
        for (int x = 1; x <= 10; ++x) {
            if (solved.cell(x, y) == cellHLeft) d.dragCells(x, y, x + 2, y);
            if (solved.cell(x, y) == cellVTop) d.dragCells(x, y, x, y + 2);
            if (solved.cell(x, y) == cellHLeft || solved.cell(x, y) == cellVTop) {
                ++laid;
                if (laid < 33) {
                    ASSERT_EQ(d.status(), QString("zet %1 / 33").arg(laid));
                }
            }
        }
    }
    EXPECT_EQ(d.status(), "Gefeliciteerd ! Oplossing gevonden.");
    EXPECT_EQ(form.game().board().board, solved.board);
    d.clickCell(10, 10);
    EXPECT_EQ(d.status(), "zet 32 / 33");
}

class OuterEdgeTest : public MousePlayTest, public ::testing::WithParamInterface<int> {};

// The outer grid line (dim * 30) and positions left of / above the board.
TEST_P(OuterEdgeTest, NeverReachesACellOffTheBoard) {
    const int dim = GetParam();
    const int edge = dim * 30;
    d.selectDim(dim);
    ASSERT_EQ(form.game().board().dim, dim);
    ASSERT_EQ(d.PaintBox1->width(), edge + 1);

    // Without the green tile, a press on the outer line or far left places nothing.
    for (QPoint p : {QPoint(edge, 15), QPoint(15, edge), QPoint(edge, edge), QPoint(-40, 15), QPoint(15, -40)}) {
        d.move(p);
        d.press(p);
        d.release(p);
        EXPECT_FALSE(form.game().board().greenPlaced) << p.x() << "," << p.y();
    }
    d.clickCell(1, 1);
    ASSERT_TRUE(form.game().board().greenPlaced);

    // Hovering on the outer line shows no marks.
    for (int i = 1; i <= dim; ++i) {
        d.move(QPoint(edge, cellCentre(1, i).y()));
        d.move(QPoint(cellCentre(i, 1).x(), edge));
    }
    EXPECT_TRUE(noPixel(BoardPicture::markOwnCell));
    // A press there lays and lifts nothing.
    d.press(QPoint(edge, edge));
    d.move(QPoint(edge - 100, edge), Qt::LeftButton);
    d.release(QPoint(edge - 100, edge));
    EXPECT_EQ(form.game().board().tilesOnBoard(), 0);

    // A drag may end beyond the board: the tile is laid from the pressed cell.
    d.drag(cellCentre(dim - 2, dim), QPoint(edge + 50, cellCentre(1, dim).y()));
    EXPECT_EQ(form.game().board().cell(dim - 2, dim), cellHLeft);
    d.drag(cellCentre(1, 4), QPoint(15, -500));
    EXPECT_EQ(form.game().board().tileAt(1, 4), (Tile{kindV, 1, 2}));

    // The green tile is held to the board when dragged past either edge.
    d.drag(cellCentre(1, 1), QPoint(edge, edge));
    EXPECT_EQ(form.game().board().greenX, dim);
    EXPECT_EQ(form.game().board().greenY, dim);
    d.drag(cellCentre(dim, dim), QPoint(edge + 1000, -1000));
    EXPECT_EQ(form.game().board().greenX, dim);
    EXPECT_EQ(form.game().board().greenY, 1);
    d.drag(cellCentre(dim, 1), QPoint(-1000, 40000));
    EXPECT_EQ(form.game().board().greenX, 1);
    EXPECT_EQ(form.game().board().greenY, dim);
    EXPECT_TRUE(outsideUntouched());
}

INSTANTIATE_TEST_SUITE_P(EverySize, OuterEdgeTest, ::testing::Values(4, 5, 7, 8, 10, 11, 13), NumberedParam{"dim"});

}  // namespace
}  // namespace vullo::test
