// Play from the keyboard, and undo and redo, on the real window: keys sent
// as a user types them, the board, the status line and the surface's
// pixels checked.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QUrl>

#include "support/qt/window_rules.h"
#include "support/param_names.h"
#include "support/qt/window_fixture.h"
#include "ui/board_picture.h"

namespace vullo::test {
namespace {

using ui::BoardPicture;

class KeyPlayTest : public WindowFixture {
protected:
    // The colours of the cursor's frame and inner line on a cell, on the
    // surface (left edge, half way down).
    std::pair<QRgb, QRgb> cursorPixels(int x, int y) const {
        const QImage img = d.board();
        const int px = cellTopLeft(x, y).x();
        const int py = cellTopLeft(x, y).y() + 14;
        return {img.pixel(px, py), img.pixel(px + 2, py)};
    }
    bool cursorOn(int x, int y) const {
        return cursorPixels(x, y) == std::pair{BoardPicture::cursorFrame, BoardPicture::cursorLine};
    }
};

TEST_F(KeyPlayTest, ArrowsShowTheCursorThenMoveItToTheEdge) {
    EXPECT_FALSE(cursorOn(1, 1));
    d.key(Qt::Key_Down);
    EXPECT_TRUE(cursorOn(1, 1));
    d.key(Qt::Key_Right);
    d.key(Qt::Key_Right);
    d.key(Qt::Key_Down);
    EXPECT_TRUE(cursorOn(3, 2));
    EXPECT_FALSE(cursorOn(1, 1));
    for (int i = 0; i < 12; ++i) d.key(Qt::Key_Right);
    EXPECT_TRUE(cursorOn(10, 2));
    EXPECT_EQ(pictureFault(), "");
    EXPECT_EQ(d.status(), "welkom bij de Vullo");
}

TEST_F(KeyPlayTest, TheCursorShowsOnEmptyCellsTilesAndTheGreenTile) {
    d.key(Qt::Key_Right);
    d.key(Qt::Key_Right, Qt::ShiftModifier);  // a tile on (1, 1)..(3, 1)
    ASSERT_EQ(form.game().board().cell(1, 1), cellHLeft);
    EXPECT_TRUE(cursorOn(1, 1));
    d.key(Qt::Key_Right);
    EXPECT_TRUE(cursorOn(2, 1));  // the middle of the tile
    for (int i = 0; i < 4; ++i) d.key(Qt::Key_Down);
    for (int i = 0; i < 3; ++i) d.key(Qt::Key_Right);
    ASSERT_EQ(form.game().board().cell(5, 5), cellGreen);
    EXPECT_TRUE(cursorOn(5, 5));
    d.key(Qt::Key_Left);
    EXPECT_TRUE(cursorOn(4, 5));
    // Its look is not a mark's: no disc colour anywhere.
    EXPECT_FALSE(d.boardHasColour(BoardPicture::markOwnCell));
    EXPECT_FALSE(d.boardHasColour(BoardPicture::markCovered));
    EXPECT_EQ(pictureFault(), "");
}

TEST_F(KeyPlayTest, TheMouseOnTheBoardHidesTheCursor) {
    d.key(Qt::Key_Right);
    d.key(Qt::Key_Right);
    ASSERT_TRUE(cursorOn(2, 1));
    d.move(cellCentre(8, 8));
    EXPECT_FALSE(cursorOn(2, 1));
    EXPECT_FALSE(d.boardHasColour(BoardPicture::cursorFrame));
    // The next arrow shows it where it was.
    d.key(Qt::Key_Down);
    EXPECT_TRUE(cursorOn(2, 1));
}

struct LayCase {
    const char* name;
    std::vector<Qt::Key> moves;  // arrows from (1, 1), after the one that shows the cursor
    Qt::Key direction;
    Tile tile;
};

void PrintTo(const LayCase& c, std::ostream* os) { *os << c.name; }

class KeyLayTest : public KeyPlayTest, public ::testing::WithParamInterface<LayCase> {};

TEST_P(KeyLayTest, ShiftArrowLaysTheTileTheMarksAllow) {
    const LayCase& c = GetParam();
    d.key(Qt::Key_Right);
    for (Qt::Key k : c.moves) d.key(k);
    d.key(c.direction, Qt::ShiftModifier);
    EXPECT_EQ(form.game().board().tileAt(c.tile.x, c.tile.y), c.tile);
    EXPECT_EQ(form.game().board().tilesOnBoard(), 1);
    EXPECT_EQ(d.status(), "zet 1 / 33");
    EXPECT_EQ(d.cellColour(c.tile.x, c.tile.y), BoardPicture::tileBody);
    EXPECT_EQ(pictureFault(), "");
}

INSTANTIATE_TEST_SUITE_P(
    Directions, KeyLayTest,
    ::testing::Values(LayCase{"right", {}, Qt::Key_Right, {kindH, 1, 1}},
                      LayCase{"down", {}, Qt::Key_Down, {kindV, 1, 1}},
                      LayCase{"left", {Qt::Key_Right, Qt::Key_Right}, Qt::Key_Left, {kindH, 1, 1}},
                      LayCase{"up", {Qt::Key_Down, Qt::Key_Down}, Qt::Key_Up, {kindV, 1, 1}}),
    NamedParam());

TEST_F(KeyPlayTest, ShiftArrowWhereTheMarksDoNotAllowItLaysNothing) {
    d.key(Qt::Key_Right);
    d.key(Qt::Key_Left, Qt::ShiftModifier);  // off the board
    d.key(Qt::Key_Up, Qt::ShiftModifier);
    for (int i = 0; i < 4; ++i) d.key(Qt::Key_Right);
    d.key(Qt::Key_Down);
    d.key(Qt::Key_Down);
    d.key(Qt::Key_Down, Qt::ShiftModifier);  // over the green tile on (5, 5)
    d.key(Qt::Key_Down);
    d.key(Qt::Key_Down);  // on the green tile itself
    d.key(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(form.game().board().tilesOnBoard(), 0);
    EXPECT_EQ(d.status(), "welkom bij de Vullo");
    EXPECT_EQ(pictureFault(), "");
}

TEST_F(KeyPlayTest, DeleteAndBackspaceLiftTheTileUnderTheCursor) {
    d.key(Qt::Key_Right);
    d.key(Qt::Key_Right, Qt::ShiftModifier);
    d.key(Qt::Key_Down);
    d.key(Qt::Key_Right, Qt::ShiftModifier);
    ASSERT_EQ(d.status(), "zet 2 / 33");
    d.key(Qt::Key_Right);
    d.key(Qt::Key_Delete);  // on the middle of the second tile
    EXPECT_EQ(form.game().board().tileAt(1, 2), std::nullopt);
    EXPECT_EQ(d.status(), "zet 1 / 33");
    d.key(Qt::Key_Delete);  // nothing there now
    EXPECT_EQ(d.status(), "zet 1 / 33");
    d.key(Qt::Key_Up);
    d.key(Qt::Key_Backspace);
    EXPECT_EQ(form.game().board().tilesOnBoard(), 0);
    EXPECT_EQ(d.status(), "");
    EXPECT_EQ(pictureFault(), "");
}

TEST_F(KeyPlayTest, GMovesTheGreenTileToTheCursorAndClearsTheTiles) {
    d.key(Qt::Key_Right);
    d.key(Qt::Key_Right, Qt::ShiftModifier);
    d.key(Qt::Key_Down);
    d.key(Qt::Key_G);
    EXPECT_EQ(form.game().board().cell(1, 2), cellGreen);
    EXPECT_EQ(form.game().board().cell(5, 5), cellEmpty);
    EXPECT_EQ(form.game().board().tilesOnBoard(), 0);
    EXPECT_EQ(d.status(), "OK");
    EXPECT_EQ(d.cellColour(1, 2), BoardPicture::greenDisc);
    EXPECT_EQ(pictureFault(), "");
    // Without a green tile, G puts it down.
    d.clickDim(Qt::MiddleButton);
    d.key(Qt::Key_G);
    EXPECT_TRUE(form.game().board().greenPlaced);
    EXPECT_EQ(form.game().board().cell(1, 2), cellGreen);
}

struct SizeKeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int dim;
};

void PrintTo(const SizeKeyCase& c, std::ostream* os) { *os << c.name; }

class SizeKeyTest : public KeyPlayTest, public ::testing::WithParamInterface<SizeKeyCase> {};

TEST_P(SizeKeyTest, ActsAsTheSizeSelector) {
    const SizeKeyCase c = GetParam();
    d.dragCells(1, 1, 3, 1);
    d.key(c.key, c.modifiers);
    EXPECT_EQ(form.game().board().dim, c.dim);
    EXPECT_EQ(d.dimlabel->text(), QString("%1 * %1").arg(c.dim));
    EXPECT_EQ(d.PaintBox1->size(), QSize(c.dim * 30 + 1, c.dim * 30 + 1));
    EXPECT_FALSE(form.game().board().greenPlaced);
    EXPECT_EQ(form.game().board().tilesOnBoard(), 0);
    EXPECT_EQ(form.game().board().tilesNeeded, (c.dim * c.dim - 1) / 3);
    EXPECT_EQ(d.status(), "plaats groene tegel");
    EXPECT_EQ(d.board(), freshPictureOf(form));
}

INSTANTIATE_TEST_SUITE_P(Keys, SizeKeyTest,
                         ::testing::Values(SizeKeyCase{"pageUp", Qt::Key_PageUp, Qt::NoModifier, 8},
                                           SizeKeyCase{"minus", Qt::Key_Minus, Qt::NoModifier, 8},
                                           SizeKeyCase{"keypadMinus", Qt::Key_Minus, Qt::KeypadModifier, 8},
                                           SizeKeyCase{"pageDown", Qt::Key_PageDown, Qt::NoModifier, 11},
                                           SizeKeyCase{"shiftPlus", Qt::Key_Plus, Qt::ShiftModifier, 11},
                                           SizeKeyCase{"keypadPlus", Qt::Key_Plus, Qt::KeypadModifier, 11}),
                         NamedParam());

TEST_F(KeyPlayTest, UndoAndRedoRestoreTheBoardThePictureAndTheCount) {
    d.dragCells(1, 1, 3, 1);
    d.dragCells(1, 2, 1, 4);
    const QImage twoTiles = d.board();
    d.dragCells(5, 5, 7, 7);  // clears both tiles
    ASSERT_EQ(form.game().board().tilesOnBoard(), 0);

    d.key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(form.game().board().cell(5, 5), cellGreen);
    EXPECT_EQ(form.game().board().tilesOnBoard(), 2);
    EXPECT_EQ(form.game().board().tilesPlaced, 2);
    EXPECT_EQ(d.status(), "zet 2 / 33");
    EXPECT_EQ(d.board(), twoTiles);
    EXPECT_EQ(pictureFault(), "");
    d.key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(d.status(), "zet 1 / 33");
    d.key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(d.status(), "");
    EXPECT_EQ(d.board(), form.picture().workImage());

    d.key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(d.status(), "zet 1 / 33");
    d.key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(d.board(), twoTiles);
    d.key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(form.game().board().cell(7, 7), cellGreen);
    EXPECT_EQ(form.game().board().tilesOnBoard(), 0);
    EXPECT_EQ(d.status(), "");
    EXPECT_EQ(pictureFault(), "");
    // Nothing more to redo.
    d.key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(form.game().board().cell(7, 7), cellGreen);
}

TEST_F(KeyPlayTest, UndoOfASizeChangeBringsBackTheBoardAndItsCaption) {
    d.dragCells(1, 1, 3, 1);
    d.clickDim(Qt::RightButton);
    ASSERT_EQ(form.game().board().dim, 11);
    d.key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(form.game().board().dim, 10);
    EXPECT_EQ(d.dimlabel->text(), "10 * 10");
    EXPECT_EQ(d.PaintBox1->size(), QSize(301, 301));
    EXPECT_EQ(form.game().board().cell(1, 1), cellHLeft);
    EXPECT_EQ(d.status(), "zet 1 / 33");
    EXPECT_EQ(pictureFault(), "");
    // Two clears and a size change back to the first clear.
    d.key(Qt::Key_Y, Qt::ControlModifier);
    d.key(Qt::Key_Z, Qt::ControlModifier);
    QTest::mouseClick(d.clearBtn, Qt::LeftButton);
    QTest::mouseClick(d.clearBtn, Qt::LeftButton);
    ASSERT_EQ(d.status(), "zet groene tegel");
    d.key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(d.status(), "");
    EXPECT_TRUE(form.game().board().greenPlaced);
    EXPECT_EQ(form.game().board().tilesOnBoard(), 0);
}

TEST_F(KeyPlayTest, UndoOfASolveBringsBackTheHandLaidTiles) {
    d.dragCells(5, 5, 1, 1);
    d.dragCells(2, 1, 4, 1);
    const auto handBoard = form.game().board().board;
    ASSERT_TRUE(solveInEventLoop(form));
    ASSERT_EQ(form.game().board().tilesOnBoard(), 33);
    d.key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(form.game().board().board, handBoard);
    EXPECT_EQ(d.status(), "zet 1 / 33");
    EXPECT_EQ(pictureFault(), "");
    d.key(Qt::Key_Z, Qt::ShiftModifier | Qt::ControlModifier);
    EXPECT_EQ(form.game().board().tilesOnBoard(), 33);
    EXPECT_EQ(d.status(), "Gefeliciteerd ! Oplossing gevonden.");
}

TEST_F(KeyPlayTest, KeysReachTheBoardWhileTheHelpButtonHasTheFocus) {
    d.helpBtn->setFocus();
    d.key(Qt::Key_Right);
    d.key(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(form.game().board().cell(1, 1), cellHLeft);
    EXPECT_EQ(QApplication::focusWidget(), d.helpBtn);
    EXPECT_TRUE(opened.empty());
}

TEST_F(KeyPlayTest, F1OpensTheHelpPage) {
    d.key(Qt::Key_F1);
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(form.game().board().tilesOnBoard(), 0);
}

TEST_F(KeyPlayTest, EscapeStopsARunningSearch) {
    d.setUpBoard(11, 1, 2);  // more than 1,000,000 passes
    // At the first report, when the window shows the search under way.
    OnStatus escape(form, "searching", [this] { d.key(Qt::Key_Escape); });
    ASSERT_TRUE(solveInEventLoop(form));
    EXPECT_TRUE(escape.done());
    EXPECT_EQ(d.status(), "zoekproces afgebroken");
    EXPECT_FALSE(form.game().searching());
}

}  // namespace
}  // namespace vullo::test
