// The aids on the real window: the green-cell discs' pixels, on which cells
// they show, that tiles, marks and the green tile never leave half a disc
// behind; the H key's hint and its undo; both keys ignored during a search.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <array>

#include "support/qt/window_rules.h"
#include "core/search/complete.h"
#include "core/search/coverable_cells.h"
#include "support/qt/window_fixture.h"
#include "ui/board_picture.h"

namespace vullo::test {
namespace {

using ui::BoardPicture;

class AidsWindowTest : public WindowFixture {
protected:
    QRgb background() const { return d.emptyCellColour(); }

    // Whether the surface shows a green-cell disc on the cell: lime in the
    // middle with a dark rim, the background around it (a green tile's
    // corners are dark, a mark is red or orange all the way out).
    bool discOn(const QImage& img, int x, int y) const {
        const int px = cellTopLeft(x, y).x();
        const int py = cellTopLeft(x, y).y();
        return img.pixel(px + 14, py + 14) == BoardPicture::greenCellDiscFill &&
               qGray(img.pixel(px + 8, py + 14)) < 64 && img.pixel(px + 7, py + 14) == background() &&
               img.pixel(px + 2, py + 2) == background();
    }
    // Every cell shows a disc exactly where `cells` says.
    std::string discsDiffer(const CellFlags& cells) const {
        const QImage img = d.board();
        for (int x = 1; x <= form.game().board().dim; ++x) {
            for (int y = 1; y <= form.game().board().dim; ++y) {
                if (discOn(img, x, y) != cells[x - 1][y - 1]) {
                    return "(" + std::to_string(x) + ", " + std::to_string(y) + ") " +
                           (cells[x - 1][y - 1] ? "shows no disc" : "shows a disc");
                }
            }
        }
        return {};
    }
};

// The discs the window draws are the core's coverable green cells.
TEST_F(AidsWindowTest, AfterASizeChangeTheDiscsAreTheCoverableGreenCells) {
    for (int i = dimIndexMin; i <= dimIndexMax; ++i) {
        const int dim = dimTable[i];
        d.selectDim(dim);
        ASSERT_EQ(form.game().board().dim, dim);
        EXPECT_EQ(discsDiffer(coverableGreenCells(dim)), "") << dim;
        EXPECT_EQ(pictureFault(), "") << dim;
    }
}

TEST_F(AidsWindowTest, ADiscIsSmallLimeAndOutlinedUnlikeMarksAndTheGreenTile) {
    d.selectDim(4);  // discs on (1, 1), (4, 1), (1, 4), (4, 4)
    const QImage img = d.board();
    const int px = 1, py = 1;  // cell (1, 1)
    EXPECT_EQ(img.pixel(px + 14, py + 14), BoardPicture::greenCellDiscFill);
    // A dark rim at the disc's edge, 13 pixels across.
    for (const QPoint p : {QPoint(8, 14), QPoint(20, 14), QPoint(14, 8), QPoint(14, 20)})
        EXPECT_LT(qGray(img.pixel(px + p.x(), py + p.y())), 64) << p.x() << "," << p.y();
    int across = 0;
    for (int i = 0; i < 29; ++i) across += img.pixel(px + i, py + 14) != background();
    EXPECT_EQ(across, 13);
    // The rest of the cell is the empty cell's.
    for (const QPoint p : {QPoint(7, 14), QPoint(21, 14), QPoint(14, 7), QPoint(14, 21), QPoint(2, 2), QPoint(26, 26)})
        EXPECT_EQ(img.pixel(px + p.x(), py + p.y()), background()) << p.x() << "," << p.y();
    EXPECT_FALSE(d.boardHasColour(BoardPicture::markOwnCell));
    EXPECT_FALSE(d.boardHasColour(BoardPicture::markCovered));
    EXPECT_FALSE(d.boardHasColour(BoardPicture::greenBackground));
}

TEST_F(AidsWindowTest, TheDiscsGoWhenTheGreenTileIsPutDown) {
    d.selectDim(13);
    d.clickCell(7, 7);
    ASSERT_EQ(form.game().board().cell(7, 7), cellGreen);
    EXPECT_EQ(discsDiffer({}), "");
    EXPECT_EQ(pictureFault(), "");
    // After an undo the board waits for the green tile again.
    d.key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(discsDiffer(coverableGreenCells(13)), "");
    d.key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(discsDiffer({}), "");
    // The second clear takes the green tile away and brings them back.
    QTest::mouseClick(d.clearBtn, Qt::LeftButton);
    EXPECT_EQ(discsDiffer(coverableGreenCells(13)), "");
    EXPECT_EQ(pictureFault(), "");
}

TEST_F(AidsWindowTest, MSwitchesDiscsOnEmptyCellsOnAndOff) {
    EXPECT_EQ(discsDiffer({}), "");  // the start board stays as it is
    d.key(Qt::Key_M);
    EXPECT_EQ(discsDiffer(coverableGreenCells(10)), "");  // (5, 5) is not among them
    EXPECT_EQ(d.status(), "welkom bij de Vullo");
    EXPECT_EQ(pictureFault(), "");
    d.key(Qt::Key_M);
    EXPECT_EQ(discsDiffer({}), "");
    EXPECT_EQ(d.board(), FreshPicture(form.picture().scale()).of(form.game().board()));
}

// Tiles hide discs whole, and marks, tiles and the green tile leave no
// part of a disc behind when they go.
TEST_F(AidsWindowTest, TilesMarksAndTheGreenTileKeepTheDiscsWhole) {
    d.key(Qt::Key_M);
    d.dragCells(1, 1, 3, 1);  // over the disc on (1, 1)
    EXPECT_EQ(d.cellColour(1, 1), BoardPicture::tileBody);
    EXPECT_EQ(pictureFault(), "");
    d.move(cellCentre(4, 1));  // marks over the disc on (4, 1)
    EXPECT_EQ(d.cellColour(4, 1), BoardPicture::markOwnCell);
    EXPECT_EQ(d.cellColour(4, 2), BoardPicture::markCovered);
    d.move(cellCentre(8, 8));
    EXPECT_TRUE(discOn(d.board(), 4, 1));
    EXPECT_EQ(pictureFault(), "");
    d.clickCell(2, 1);  // lifts the tile
    EXPECT_TRUE(discOn(d.board(), 1, 1));
    EXPECT_EQ(pictureFault(), "");
    d.dragCells(5, 5, 4, 4);  // the green tile onto a disc's cell
    EXPECT_EQ(d.cellColour(4, 4), BoardPicture::greenDisc);
    EXPECT_EQ(d.board().pixel(cellTopLeft(4, 4) + QPoint(2, 2)), BoardPicture::greenBackground);
    d.move(cellCentre(9, 9));
    EXPECT_EQ(pictureFault(), "");
}

// M pressed while marks lie over a disc: the marks stay whole on top.
TEST_F(AidsWindowTest, MarksStayOnTopWhenTheDiscsUnderThemComeAndGo) {
    d.move(cellCentre(1, 4));
    const QImage marked = d.board();
    d.key(Qt::Key_M);
    const int px = 1, py = 3 * 30 + 1;  // cell (1, 4)
    const QImage on = d.board();
    EXPECT_EQ(on.copy(px, py, 29, 29), marked.copy(px, py, 29, 29));
    EXPECT_TRUE(discOn(on, 4, 4));
    d.key(Qt::Key_M);
    EXPECT_EQ(d.board(), marked);
    d.key(Qt::Key_M);
    d.move(cellCentre(9, 9));
    EXPECT_TRUE(discOn(d.board(), 1, 4));
    EXPECT_EQ(pictureFault(), "");
}

// The hint's tile on the surface, drawn as a hand-laid one, and gone
// again after undo. Which tile a hint lays, and what it says where it
// lays none, is the game's (game_test's hint rows); H and Shift+H as
// commands are in key_play_test.
TEST_F(AidsWindowTest, TheHintsTileIsDrawnAndUndoneAsAHandLaidOne) {
    d.dragCells(5, 5, 4, 4);
    const QImage before = d.board();
    const Completion whole = completeBoard(form.game().board());
    ASSERT_TRUE(whole.solved());
    const Tile first = whole.tiles.front();
    d.key(Qt::Key_H);
    EXPECT_EQ(form.game().board().tileAt(first.x, first.y), first);
    EXPECT_EQ(d.status(), "zet 1 / 33");
    EXPECT_EQ(d.cellColour(first.x, first.y), BoardPicture::tileBody);
    EXPECT_EQ(pictureFault(), "");
    d.key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(d.board(), before);
    EXPECT_EQ(d.status(), "");
    EXPECT_EQ(pictureFault(), "");
}

TEST_F(AidsWindowTest, HSaysWhenTheTilesLaidBlockEveryCovering) {
    d.setUpBoard(5, 3, 3);
    d.dragCells(2, 1, 4, 1);  // (1, 1) and (5, 1) then need vertical tiles, and so on
    const QImage before = d.board();
    const std::size_t steps = form.game().history().steps();
    d.key(Qt::Key_H);
    EXPECT_EQ(d.status(), "geen oplossing met deze tegels");
    EXPECT_EQ(form.game().board().tilesOnBoard(), 1);
    EXPECT_EQ(d.board(), before);
    EXPECT_EQ(form.game().history().steps(), steps);
}

TEST_F(AidsWindowTest, HAndMAreIgnoredDuringASearch) {
    d.setUpBoard(4, 1, 1);
    QTest::mouseClick(d.CheckBox1, Qt::LeftButton);
    std::array<std::array<u8, maxDim>, maxDim> board{};
    PauseScript script(form, [&](int pause, int call) {
        if (pause == 2 && call == 1) {
            board = form.game().board().board;
            d.key(Qt::Key_H);
            d.key(Qt::Key_M);
            d.key(Qt::Key_H, Qt::ShiftModifier);
            return false;
        }
        if (pause == 2) {
            EXPECT_EQ(form.game().board().board, board);
            EXPECT_FALSE(form.game().discsOn());
            EXPECT_TRUE(d.inStepPause());
        }
        d.pressSpace();
        return true;
    });
    ASSERT_TRUE(solveInEventLoop(form));
    EXPECT_TRUE(d.status().startsWith("oplossing gevonden ("));
    EXPECT_EQ(form.game().board().tilesOnBoard(), 5);
    EXPECT_FALSE(form.game().discsOn());
    EXPECT_EQ(pictureFault(), "");
}

}  // namespace
}  // namespace vullo::test
