// Form1 as it starts, its controls, the size selector, the selector's
// frames, the web links and where the keyboard focus goes.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QUrl>
#include <vector>

#include "support/qt/window_rules.h"
#include "support/param_names.h"
#include "support/qt/window_fixture.h"
#include "ui/help_pages.h"

namespace vullo::test {
namespace {

using WindowTest = WindowFixture;

// GoogleTest builds a new fixture object for each test, so these are the values before any input
// has reached the form.
TEST_F(WindowTest, StartsWithTenByTenAndTheGreenTileOnFiveFive) {
    EXPECT_EQ(form.windowTitle(), "Vullo");
    // The window's area, 592 x 514, with the puzzle bar below it.
    EXPECT_EQ(form.size(), QSize(592, 514 + TForm1::barHeight));
    // Qt lets a window be resized between its minimum and maximum size; with the two equal the
    // user cannot resize it.
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    EXPECT_EQ(d.dimlabel->text(), "10 * 10");
    EXPECT_EQ(d.status(), "welkom bij de Vullo");
    EXPECT_EQ(form.game().board().dim, 10);
    EXPECT_EQ(form.game().board().cell(5, 5), cellGreen);
    // The green tile takes one of the 100 cells and each other tile three, so 99 / 3 = 33.
    EXPECT_EQ(form.game().board().tilesNeeded, 33);
    EXPECT_EQ(form.game().board().tilesPlaced, 0);
    EXPECT_EQ(d.PaintBox1->geometry(), QRect(144, 48, 301, 301));
    EXPECT_EQ(d.cellColour(5, 5), ui::BoardPicture::greenDisc);
    // The neighbour is compared with the bare grid image at the same pixel, not with a fixed
    // colour, so the check still holds when the grid's look changes.
    EXPECT_EQ(d.cellColour(4, 5), form.picture().gridImage().pixel(cellCentre(4, 5)));
    EXPECT_FALSE(d.CheckBox1->isChecked());
    EXPECT_EQ(form.game().searchPhase(), Game::SearchPhase::idle);
}

// One expected control. A null text marks a control that has no text to compare, and geometry is
// relative to the control's parent, as QWidget reports it.
struct ControlCase {
    const char* name;
    QRect geometry;
    const char* text;
    const char* accessibleName;
};

TEST_F(WindowTest, ControlsSitAtTheirPlacesWithTheirTexts) {
    const std::vector<std::pair<QWidget*, ControlCase>> table = {
        {d.Image1, {"Image1", QRect(16, 8, 79, 19), nullptr, "logo"}},
        {d.Label2, {"Label2", QRect(144, 16, 179, 16), "bedek gehele bord  met tegels ", "opdracht"}},
        {d.helpBtn, {"helpBtn", QRect(464, 8, 75, 27), "help", "help"}},
        {d.Label1, {"Label1", QRect(16, 48, 66, 15), "dimensions", "dimensions"}},
        {d.dimlabel, {"dimlabel", QRect(16, 72, 73, 21), "10 * 10", "afmeting"}},
        {d.clearBtn, {"clearBtn", QRect(16, 104, 75, 33), "clear", "clear"}},
        {d.solveBtn, {"solveBtn", QRect(16, 144, 75, 33), "solve", "solve"}},
        {d.CheckBox1, {"CheckBox1", QRect(16, 200, 89, 17), "stepmode", "stepmode"}},
        {d.stopBtn, {"stopBtn", QRect(16, 232, 75, 33), "stop", "stop"}},
        // The status line is named by its message (accessible_window_test).
        {d.msgtext, {"msgtext", QRect(16, 472, 521, 25), "welkom bij de Vullo", ""}},
        {d.PaintBox1, {"PaintBox1", QRect(144, 48, 301, 301), nullptr, "bord"}},
    };
    for (const auto& [w, c] : table) {
        // Every row fails on the same source lines, so the trace is what tells which control was
        // wrong.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(w->objectName(), c.name);
        EXPECT_EQ(w->geometry(), c.geometry);
        EXPECT_EQ(w->accessibleName(), c.accessibleName);
        if (!c.text) continue;
        // QWidget itself has no text(), so the cast finds the class that does. Push buttons and
        // check boxes share QAbstractButton and need only this one branch.
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            EXPECT_EQ(b->text(), c.text);
        }
        if (auto* l = qobject_cast<QLabel*>(w)) {
            EXPECT_EQ(l->text(), c.text);
        }
    }
    const QPixmap logo = d.Image1->pixmap();
    // The size is taken in device-independent pixels because on a high-density screen the pixmap
    // may hold more pixels than 79 x 19.
    EXPECT_EQ(logo.deviceIndependentSize().toSize(), QSize(79, 19));
    const QImage logoPixels = logo.toImage();
    // A pixmap of the right size can still be fully transparent. Both loops test the flag, so the
    // first pixel with any opacity ends the whole scan.
    bool drawn = false;
    for (int y = 0; y < logoPixels.height() && !drawn; ++y)
        for (int x = 0; x < logoPixels.width() && !drawn; ++x) drawn = qAlpha(logoPixels.pixel(x, y)) > 0;
    EXPECT_TRUE(drawn) << "the logo is blank";
    EXPECT_FALSE(form.windowIcon().isNull());
}

TEST_F(WindowTest, NoControlKeepsTheFocusAfterAClick) {
    for (QAbstractButton* b :
         std::initializer_list<QAbstractButton*>{d.clearBtn, d.solveBtn, d.stopBtn, d.helpBtn, d.CheckBox1}) {
        // The focus goes back to helpBtn before each click, so every round starts alike; otherwise
        // a later round could pass on what an earlier click had done.
        d.helpBtn->setFocus();
        QTest::mouseClick(b, Qt::LeftButton);
        EXPECT_NE(QApplication::focusWidget(), d.helpBtn) << b->text().toStdString();
    }
}

struct SizeCase {
    int from;
    Qt::MouseButton button;
    int to;
    // GoogleTest allows only letters, digits and underscores in a parameterised test's name, and
    // this text keeps to them: {10, LeftButton, 8} gives "from10_left_to8".
    std::string name() const {
        const char* press = button == Qt::LeftButton ? "left" : button == Qt::RightButton ? "right" : "middle";
        return "from" + std::to_string(from) + "_" + press + "_to" + std::to_string(to);
    }
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in SizeCase's namespace;
// without it a failure would print the raw bytes of the struct.
void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.name(); }

class SizeSelectorTest : public WindowTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(SizeSelectorTest, PressPicksTheSizeAndEmptiesTheBoard) {
    const SizeCase c = GetParam();
    // The green tile starts on (1, 1), so that the check of that cell below can tell an emptied
    // board from an untouched one.
    d.setUpBoard(c.from, 1, 1);
    d.dragCells(2, 1, 4, 1);
    // This is an assertion because the checks for an empty board would prove nothing if the drag
    // had laid no tile.
    ASSERT_EQ(form.game().board().tilesOnBoard(), 1);
    d.clickDim(c.button);
    EXPECT_EQ(form.game().board().dim, c.to);
    EXPECT_EQ(d.dimlabel->text(), QString("%1 * %1").arg(c.to));
    // Each cell is 30 pixels wide and the board has one pixel more: size 8 gives 241.
    EXPECT_EQ(d.PaintBox1->size(), QSize(c.to * 30 + 1, c.to * 30 + 1));
    EXPECT_EQ(d.status(), "plaats groene tegel");
    EXPECT_FALSE(form.game().board().greenPlaced);
    EXPECT_EQ(form.game().board().tilesOnBoard(), 0);
    EXPECT_EQ(form.game().board().cell(1, 1), cellEmpty);
    EXPECT_EQ(form.game().board().tilesPlaced, 0);
    // Size 8 gives 63 / 3 = 21 and size 4 gives 15 / 3 = 5; the division is exact for each size
    // listed below.
    EXPECT_EQ(form.game().board().tilesNeeded, (c.to * c.to - 1) / 3);
    // The grid with the green-cell discs on it.
    EXPECT_EQ(d.board(), freshPictureOf(form));
    // With no green tile the board shows no marks, and a press places it.
    d.move(cellCentre(2, 2));
    EXPECT_EQ(d.board(), freshPictureOf(form));
    d.clickCell(2, 2);
    EXPECT_EQ(form.game().board().cell(2, 2), cellGreen);
    EXPECT_EQ(d.status(), "OK");
}

// Left steps down and right steps up, passing over 9 and 12, where the cells left beside the green
// tile do not divide by three. At 4 and 13 the size stays, as it does for the middle button, yet
// the board must still be emptied.
INSTANTIATE_TEST_SUITE_P(Ends, SizeSelectorTest,
                         ::testing::Values(SizeCase{10, Qt::LeftButton, 8}, SizeCase{10, Qt::RightButton, 11},
                                           SizeCase{13, Qt::RightButton, 13}, SizeCase{4, Qt::LeftButton, 4},
                                           SizeCase{5, Qt::LeftButton, 4}, SizeCase{11, Qt::RightButton, 13},
                                           SizeCase{7, Qt::MiddleButton, 7}),
                         NamedParam());

TEST_F(WindowTest, SelectorFrameIsFlatRaisedAndSunken) {
    const QRect b = d.dimlabel->geometry();
    // The outer ring: top edge (c1) and bottom edge (c2).
    const auto edges = [&] {
        // The form is grabbed anew on each call, so every comparison sees the frame as the last
        // event left it. QRect::bottom() is the last row inside the label, which makes both
        // samples the second row outside it.
        const QImage img = form.grab().toImage();
        return std::pair{QColor(img.pixel(b.left() + 20, b.top() - 2)),
                         QColor(img.pixel(b.left() + 20, b.bottom() + 2))};
    };
    const QColor grey(128, 128, 128), light(240, 240, 240), black(0, 0, 0);
    EXPECT_EQ(edges(), std::pair(grey, grey));
    // The events are sent straight to the label, so the result does not depend on where the real
    // pointer is.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(d.dimlabel->mapToGlobal(QPoint(5, 5))));
    QApplication::sendEvent(d.dimlabel, &enter);
    EXPECT_EQ(edges(), std::pair(light, black));
    const QPoint p(10, 10);
    d.sendMouse(d.dimlabel, QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton);
    // Light above and dark below looks raised; the press swaps the two.
    EXPECT_EQ(edges(), std::pair(black, light));
    // The pointer is still over the label, so the frame returns to raised, not flat. The last
    // argument is the buttons still held, which after this release is none.
    d.sendMouse(d.dimlabel, QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(edges(), std::pair(light, black));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(d.dimlabel, &leave);
    EXPECT_EQ(edges(), std::pair(grey, grey));
}

TEST_F(WindowTest, HelpButtonAndLogoOpenTheirPages) {
    QTest::mouseClick(d.helpBtn, Qt::LeftButton);
    QTest::mouseClick(d.Image1, Qt::LeftButton);
    // The indexing below needs both entries, so a wrong count has to end the test here.
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], ui::helpPageAddress());
    EXPECT_EQ(opened[1], ui::homePageAddress());
    EXPECT_TRUE(opened[0].isValid());
    EXPECT_TRUE(opened[1].isValid());
    EXPECT_EQ(d.status(), "welkom bij de Vullo");
}

TEST_F(WindowTest, AFailingOpenerIsReportedAndChangesNothingElse) {
    openerWorks = false;
    const QImage before = d.board();
    QTest::mouseClick(d.helpBtn, Qt::LeftButton);
    EXPECT_EQ(d.status(), "kan pagina niet openen");
    QTest::mouseClick(d.Image1, Qt::LeftButton);
    // The opener is asked for both pages even though it fails, so a first failure does not keep
    // the logo from trying.
    EXPECT_EQ(opened.size(), 2u);
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(d.status(), "kan pagina niet openen");
    EXPECT_EQ(d.board(), before);
    // The board must still take a move after the failures, and its message then replaces the
    // error. The green tile is on (5, 5), so row 1 is free.
    d.dragCells(1, 1, 3, 1);
    EXPECT_EQ(d.status(), "zet 1 / 33");
}

}  // namespace
}  // namespace vullo::test
