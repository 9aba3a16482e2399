// The window as assistive technology reads it, through Qt's accessibility
// interfaces: the controls' names, descriptions and tooltips, the status
// line named by its message, the size selector as a spin box, the board as
// a table of cells and its cursor's cell as the current one. The headless
// platform has no accessibility bus, so what the window announces is read
// over AT-SPI from the real program (tests/a11y/).
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QAccessibleValueInterface>
#include <QCheckBox>
#include <QPushButton>
#include <QToolTip>
#include <vector>

#include "support/param_names.h"
#include "support/qt/window_fixture.h"

namespace vullo::test {
namespace {

// The helpers fetch accessible interfaces from the live widgets at each use, so one test can
// change the board's size or focus and read the new state. Cells are addressed as the game does,
// column first and from 1, and cell() turns that into the row-first, zero-based indices of Qt's
// table interface. Input goes through the window driver d, so a check covers the path from a key
// or mouse event to what a screen reader would be told.
class AccessibleWindowTest : public WindowFixture {
protected:
    static QAccessibleInterface* of(QWidget* w) { return QAccessible::queryAccessibleInterface(w); }
    // A missing interface reads as "(none)", so a comparison fails with a readable text instead of
    // crashing on a null pointer.
    static QString name(QAccessibleInterface* i) { return i ? i->text(QAccessible::Name) : QString("(none)"); }
    QAccessibleTableInterface* table() { return of(d.PaintBox1)->tableInterface(); }
    // Cell (x, y), counted from 1 as the board counts.
    QAccessibleInterface* cell(int x, int y) { return table()->cellAt(y - 1, x - 1); }
    // Collects every focused child instead of stopping at the first, so comparing with a
    // one-element list proves both that the right cell has the focus and that no other cell claims
    // it. The comparison is by pointer, so it needs child() and cellAt() to return the same
    // interface for a cell.
    std::vector<QAccessibleInterface*> focusedCells() {
        std::vector<QAccessibleInterface*> cells;
        for (int i = 0; i < of(d.PaintBox1)->childCount(); ++i)
            if (of(d.PaintBox1)->child(i)->state().focused) cells.push_back(of(d.PaintBox1)->child(i));
        return cells;
    }
};

struct ControlCase {
    const char* id;
    QAccessible::Role role;
    const char* name;
};

TEST_F(AccessibleWindowTest, EveryControlHasItsRoleNameDescriptionAndTooltip) {
    const ControlCase table[] = {
        {"Image1", QAccessible::StaticText, "logo"},
        {"helpBtn", QAccessible::Button, "help"},
        {"dimlabel", QAccessible::SpinBox, "afmeting"},
        {"clearBtn", QAccessible::Button, "clear"},
        {"solveBtn", QAccessible::Button, "solve"},
        {"CheckBox1", QAccessible::CheckBox, "stepmode"},
        {"stopBtn", QAccessible::Button, "stop"},
        {"PaintBox1", QAccessible::Table, "bord"},
        {"msgtext", QAccessible::StatusBar, "welkom bij de Vullo"},
    };
    for (const ControlCase& c : table) {
        SCOPED_TRACE(c.id);
        QWidget* w = control(form, c.id);
        QAccessibleInterface* i = of(w);
        ASSERT_NE(i, nullptr);
        // The logo's role in the table is not compared; its name, description and tooltip are
        // checked like the others'.
        if (w != d.Image1) {
            EXPECT_EQ(i->role(), c.role);
        }
        EXPECT_EQ(i->text(QAccessible::Name), c.name);
        const QString description = i->text(QAccessible::Description);
        // The minimum of 12 characters rules out an empty description or a bare repeat of a short
        // name such as "stop".
        EXPECT_GE(description.size(), 12) << description.toStdString();
        EXPECT_EQ(w->toolTip(), description);
    }
    // The size selector's says which mouse button does what.
    const QString sizeTip = d.dimlabel->toolTip();
    EXPECT_TRUE(sizeTip.contains("linker") && sizeTip.contains("rechter")) << sizeTip.toStdString();
    EXPECT_LT(sizeTip.indexOf("kleiner"), sizeTip.indexOf("groter")) << sizeTip.toStdString();
    // indexOf() gives -1 for a missing word, so this line also proves that "kleiner" occurs:
    // "linker" is at 0 or later and must come before it. The line above then does the same for
    // "groter".
    EXPECT_LT(sizeTip.indexOf("linker"), sizeTip.indexOf("kleiner")) << sizeTip.toStdString();
}

// The board's tooltip never stands over the play: it shows once a visit
// and goes with the pointer's next move.
TEST_F(AccessibleWindowTest, TheBoardsTooltipShowsOnceAVisit) {
    // Sends the tooltip event directly, so no hover delay has to pass. It counts as shown only
    // when the visible text is the board's own, since QToolTip is shared by the whole application.
    const auto rest = [this] {
        const QPoint at = cellCentre(3, 3);
        QHelpEvent help(QEvent::ToolTip, at, d.PaintBox1->mapToGlobal(at));
        QApplication::sendEvent(d.PaintBox1, &help);
        return QToolTip::isVisible() && QToolTip::text() == d.PaintBox1->toolTip();
    };
    EXPECT_TRUE(rest());
    d.move(cellCentre(3, 4));
    // Qt may hide a tooltip a little after the event that asked for it, so this polls instead of
    // checking once.
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 5000)) << "the move hides it";
    EXPECT_FALSE(rest()) << "a second rest in the same visit";
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(d.PaintBox1, &leave);
    EXPECT_TRUE(rest()) << "the next visit";
    QToolTip::hideText();
}

TEST_F(AccessibleWindowTest, TheStatusLineIsNamedByItsMessage) {
    QAccessibleInterface* line = of(d.msgtext);
    d.dragCells(1, 1, 3, 1);
    // The total follows from the board: 10 x 10 cells less the green one leaves 99, and at three
    // cells a tile that is 33.
    EXPECT_EQ(name(line), "zet 1 / 33");
    EXPECT_EQ(line->text(QAccessible::Value), "zet 1 / 33");
    d.dragCells(1, 1, 1, 1);
    // An emptied message must empty the name too, or the last move would still be read out.
    EXPECT_EQ(name(line), "");
    ASSERT_TRUE(solveInEventLoop(form));
    EXPECT_EQ(name(line), "geen oplossing");
}

TEST_F(AccessibleWindowTest, TheSizeSelectorIsASpinBoxWhoseValueIsTheSize) {
    QAccessibleInterface* size = of(d.dimlabel);
    QAccessibleValueInterface* value = size->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(size->text(QAccessible::Value), "10 \u00d7 10");
    EXPECT_EQ(value->currentValue(), 10);
    EXPECT_EQ(value->minimumValue(), 4);
    EXPECT_EQ(value->maximumValue(), 13);
    ASSERT_TRUE(size->actionInterface()->actionNames().contains(QAccessibleActionInterface::increaseAction()));

    size->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
    EXPECT_EQ(form.game().board().dim, 11);
    EXPECT_EQ(size->text(QAccessible::Value), "11 \u00d7 11");
    EXPECT_EQ(d.dimlabel->text(), "11 * 11");
    EXPECT_EQ(d.status(), "plaats groene tegel");
    // Two steps down from 11 pass 10 and reach 8, because 9 is not one of the sizes.
    for (int i = 0; i < 2; ++i) size->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
    EXPECT_EQ(value->currentValue(), 8);
    // A value between two sizes stops at the first size past it.
    value->setCurrentValue(13);
    EXPECT_EQ(value->currentValue(), 13);
    // Coming down from 13, the value passes 7 and stops at 5, as 6 is no size. The request for 1
    // below lies under the minimum and ends at 4.
    value->setCurrentValue(6);
    EXPECT_EQ(value->currentValue(), 5);
    value->setCurrentValue(1);
    EXPECT_EQ(value->currentValue(), 4);
}

TEST_F(AccessibleWindowTest, TheSizeSelectorsActionsWaitForARunningSearch) {
    d.setUpBoard(11, 1, 2);  // more than one slice
    QAccessibleInterface* size = of(d.dimlabel);
    OnStatus act(form, "searching", [&] {
        size->actionInterface()->doAction(QAccessibleActionInterface::increaseAction());
        EXPECT_EQ(form.game().board().dim, 11);
        // Ends the search from inside the callback, so the event loop below need not wait for it
        // to finish by itself.
        d.click(d.stopBtn);
    });
    ASSERT_TRUE(solveInEventLoop(form));
    // Without this check the test would pass even if the callback, and the expectation in it, had
    // never run.
    ASSERT_TRUE(act.done());
    EXPECT_EQ(size->text(QAccessible::Value), "11 \u00d7 11");
}

TEST_F(AccessibleWindowTest, TheBoardIsATableOfCellsNamedByWhatLiesThereAndWhere) {
    ASSERT_NE(table(), nullptr);
    EXPECT_EQ(table()->rowCount(), 10);
    EXPECT_EQ(table()->columnCount(), 10);
    EXPECT_EQ(of(d.PaintBox1)->childCount(), 100);
    EXPECT_EQ(name(cell(5, 5)), "groene tegel, kolom 5, rij 5");
    EXPECT_EQ(name(cell(1, 1)), "leeg, kolom 1, rij 1");
    EXPECT_EQ(cell(7, 3)->role(), QAccessible::Cell);
    EXPECT_EQ(cell(7, 3)->tableCellInterface()->rowIndex(), 2);
    EXPECT_EQ(cell(7, 3)->tableCellInterface()->columnIndex(), 6);
    EXPECT_EQ(cell(7, 3)->parent(), of(d.PaintBox1));
    // Children are numbered row by row from 0: column 7, row 3 is 2 * 10 + 6 = 26.
    EXPECT_EQ(of(d.PaintBox1)->indexOfChild(cell(7, 3)), 26);
    EXPECT_EQ(of(d.PaintBox1)->child(26), cell(7, 3));
    const QRect r = cell(7, 3)->rect();
    EXPECT_EQ(r.size(), QSize(29, 29));
    // rect() and childAt() both use screen coordinates, so the centre of a cell's rectangle must
    // lead back to that cell.
    EXPECT_EQ(of(d.PaintBox1)->childAt(r.center().x(), r.center().y()), cell(7, 3));

    d.dragCells(1, 1, 3, 1);
    d.dragCells(10, 1, 10, 3);
    // The middle cell of one tile and the end cell of the other are read, so the name has to come
    // from the tile covering a cell, not just from where the drag began.
    EXPECT_EQ(name(cell(2, 1)), "liggende tegel, kolom 2, rij 1");
    EXPECT_EQ(name(cell(10, 3)), "staande tegel, kolom 10, rij 3");
    // The aid M: empty cells where the green tile may go say so.
    d.key(Qt::Key_C);
    d.key(Qt::Key_M);
    EXPECT_EQ(name(cell(4, 4)), "leeg, groene stip, kolom 4, rij 4");
    EXPECT_EQ(name(cell(1, 2)), "leeg, kolom 1, rij 2");

    // Another size: another table.
    d.clickDim(Qt::RightButton);
    EXPECT_EQ(table()->rowCount(), 11);
    EXPECT_EQ(of(d.PaintBox1)->childCount(), 121);
    EXPECT_EQ(name(cell(11, 11)), "leeg, kolom 11, rij 11");
    d.clickDim(Qt::LeftButton);
    d.clickDim(Qt::LeftButton);
    // Indices from 0 make this cell (9, 9), just past the last one after two clicks down from 11
    // to 8.
    QAccessibleInterface* off = table()->cellAt(8, 8);
    ASSERT_NE(off, nullptr) << "an invalid cell off an 8 x 8 board, never null";
    EXPECT_FALSE(off->isValid()) << "no cell off an 8 x 8 board";
    EXPECT_EQ(of(d.PaintBox1)->indexOfChild(off), -1);
}

TEST_F(AccessibleWindowTest, TheCursorsCellIsTheFocusedCellWhileTheBoardHasTheFocus) {
    d.key(Qt::Key_Down);  // shows the cursor on (1, 1); the board has no focus
    EXPECT_TRUE(focusedCells().empty());
    d.shiftTabPastTheBar();
    d.key(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(QApplication::focusWidget(), d.PaintBox1);
    EXPECT_EQ(focusedCells(), std::vector{cell(1, 1)});
    EXPECT_EQ(of(d.PaintBox1)->focusChild(), cell(1, 1));
    d.key(Qt::Key_Right);
    d.key(Qt::Key_Down);
    // From (1, 1), right leads to (2, 1) and down to (2, 2); the old cells must have given up the
    // focused state.
    EXPECT_EQ(focusedCells(), std::vector{cell(2, 2)});
    // A tile laid from the cursor renames the cells it covers.
    d.key(Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(name(cell(3, 2)), "liggende tegel, kolom 3, rij 2");
    d.key(Qt::Key_Tab);
    EXPECT_TRUE(focusedCells().empty());
}

TEST_F(AccessibleWindowTest, TheBoardTakingTheFocusShowsItsCursor) {
    // A null point, (0, 0), means that no cursor is shown; it cannot be mistaken for a cell, as
    // cells count from 1.
    EXPECT_EQ(d.PaintBox1->cursorCell(), QPoint());
    d.shiftTabPastTheBar();
    d.key(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(d.PaintBox1->cursorCell(), QPoint(1, 1));
    EXPECT_EQ(focusedCells(), std::vector{cell(1, 1)});
    // Taking the focus is not a move, so the welcome message stays.
    EXPECT_EQ(d.status(), "welkom bij de Vullo");
}

}  // namespace
}  // namespace vullo::test
