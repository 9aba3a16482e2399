// Play from the keyboard on the real window: keys as a user types them,
// with their modifiers and wherever the focus is, as the commands they
// give the game (what a command does to the board is the game's, in
// game_test.cpp; the key table's names in key_table_test.cpp); what the
// window shows of the game's answer; the cursor and the board after undo
// and redo, to the pixel; Escape in a running search.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QUrl>
#include <vector>

#include "support/param_names.h"
#include "support/qt/command_log.h"
#include "support/qt/window_fixture.h"
#include "support/qt/window_rules.h"
#include "ui/board_picture.h"
#include "ui/help_pages.h"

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

// Where the focus is when a key is typed.
enum class Focus { none, helpButton, board, sizeSelector };

struct KeyRow {
    const char* name;
    Focus focus;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    std::vector<KeyAction> commands;  // what the window gives the session
    bool reachesFocus;                // the key goes on to the control typed to: the window did not take it
};

void PrintTo(const KeyRow& r, std::ostream* os) { *os << r.name; }

constexpr Command cursor(u8 d) { return Command::toward(Action::moveCursor, d); }
constexpr Command lay(u8 d) { return Command::toward(Action::layFromCursor, d); }
constexpr Command of(Action a) { return Command::of(a); }
constexpr Qt::KeyboardModifiers none = Qt::NoModifier;
constexpr Qt::KeyboardModifiers shift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers keypad = Qt::KeypadModifier;

// On the start-up board, no search running. Keys that the game ignores
// there (stop, the step key) go on to the control, as keys the table does
// not name do.
const KeyRow keyRows[] = {
    {"rightMovesTheCursor", Focus::none, Qt::Key_Right, none, {cursor(dirRight)}, false},
    {"leftMovesTheCursor", Focus::none, Qt::Key_Left, none, {cursor(dirLeft)}, false},
    {"upMovesTheCursor", Focus::none, Qt::Key_Up, none, {cursor(dirUp)}, false},
    {"downMovesTheCursor", Focus::none, Qt::Key_Down, none, {cursor(dirDown)}, false},
    {"aKeypadArrowIsTheArrow", Focus::none, Qt::Key_Down, keypad, {cursor(dirDown)}, false},
    {"shiftRightLays", Focus::none, Qt::Key_Right, shift, {lay(dirRight)}, false},
    {"shiftLeftLays", Focus::none, Qt::Key_Left, shift, {lay(dirLeft)}, false},
    {"shiftUpLays", Focus::none, Qt::Key_Up, shift, {lay(dirUp)}, false},
    {"shiftDownLays", Focus::none, Qt::Key_Down, shift, {lay(dirDown)}, false},
    {"deleteLifts", Focus::none, Qt::Key_Delete, none, {of(Action::liftAtCursor)}, false},
    {"backspaceLifts", Focus::none, Qt::Key_Backspace, none, {of(Action::liftAtCursor)}, false},
    {"gPutsTheGreenTile", Focus::none, Qt::Key_G, none, {of(Action::greenAtCursor)}, false},
    {"hHints", Focus::none, Qt::Key_H, none, {of(Action::hint)}, false},
    {"shiftHHints", Focus::none, Qt::Key_H, shift, {of(Action::hint)}, false},
    {"mSwitchesTheDiscs", Focus::none, Qt::Key_M, none, {of(Action::toggleDiscs)}, false},
    {"cClears", Focus::none, Qt::Key_C, none, {of(Action::clear)}, false},
    {"shiftCClears", Focus::none, Qt::Key_C, shift, {of(Action::clear)}, false},
    {"pageUpSmaller", Focus::none, Qt::Key_PageUp, none, {Command::size(-1)}, false},
    {"minusSmaller", Focus::none, Qt::Key_Minus, none, {Command::size(-1)}, false},
    {"keypadMinusSmaller", Focus::none, Qt::Key_Minus, keypad, {Command::size(-1)}, false},
    {"pageDownLarger", Focus::none, Qt::Key_PageDown, none, {Command::size(+1)}, false},
    {"shiftPlusLarger", Focus::none, Qt::Key_Plus, shift, {Command::size(+1)}, false},
    {"keypadPlusLarger", Focus::none, Qt::Key_Plus, keypad, {Command::size(+1)}, false},
    {"ctrlZUndoes", Focus::none, Qt::Key_Z, ctrl, {of(Action::undo)}, false},
    {"ctrlShiftZRedoes", Focus::none, Qt::Key_Z, ctrl | shift, {of(Action::redo)}, false},
    {"ctrlYRedoes", Focus::none, Qt::Key_Y, ctrl, {of(Action::redo)}, false},
    {"f1AsksForHelp", Focus::none, Qt::Key_F1, none, {FrontAction::openHelp}, false},
    {"tSwitchesStepMode", Focus::none, Qt::Key_T, none, {FrontAction::toggleStepMode}, false},
    {"escapeWithoutASearchGoesOn", Focus::none, Qt::Key_Escape, none, {of(Action::stop)}, true},
    {"spaceWithoutASearchGoesOn", Focus::none, Qt::Key_Space, none, {of(Action::step)}, true},
    {"ctrlWithALetterIsNoKeyOfTheGame", Focus::none, Qt::Key_G, ctrl, {}, true},
    {"altWithALetterIsNoKeyOfTheGame", Focus::none, Qt::Key_G, Qt::AltModifier, {}, true},
    {"aLetterOutsideTheTable", Focus::none, Qt::Key_X, none, {}, true},
    {"theHelpButtonsFocusLeavesTheArrowsToTheBoard", Focus::helpButton, Qt::Key_Right, none, {cursor(dirRight)}, false},
    {"theHelpButtonsFocusLeavesShiftArrowsToTheBoard", Focus::helpButton, Qt::Key_Right, shift, {lay(dirRight)}, false},
    {"theHelpButtonsFocusLeavesTheSpaceBarToTheButton",
     Focus::helpButton,
     Qt::Key_Space,
     none,
     {of(Action::step)},
     true},
    {"theBoardsFocusTakesTheArrows", Focus::board, Qt::Key_Up, none, {cursor(dirUp)}, false},
    {"theSizeSelectorsFocusTakesThePlainArrows", Focus::sizeSelector, Qt::Key_Right, none, {Command::size(+1)}, false},
    {"theSizeSelectorsFocusLeavesShiftArrowsToTheBoard",
     Focus::sizeSelector,
     Qt::Key_Left,
     shift,
     {lay(dirLeft)},
     false},
    {"theSizeSelectorsFocusLeavesPageUp", Focus::sizeSelector, Qt::Key_PageUp, none, {Command::size(-1)}, false},
};

class KeyTable : public KeyPlayTest, public ::testing::WithParamInterface<KeyRow> {};

TEST_P(KeyTable, GivesItsCommandsWhereverTheFocusIs) {
    const KeyRow& r = GetParam();
    QWidget* const focus[] = {nullptr, d.helpBtn, d.PaintBox1, d.dimlabel};
    if (QWidget* w = focus[static_cast<int>(r.focus)]) w->setFocus();
    CommandLog log(form);
    const bool reached = d.keyReachesFocus(r.key, r.modifiers);
    EXPECT_EQ(log.takeInputs(), r.commands);
    EXPECT_EQ(reached, r.reachesFocus);
    if (r.focus != Focus::none) {
        EXPECT_EQ(QApplication::focusWidget(), focus[static_cast<int>(r.focus)]) << "the focus stays";
    }
    // A key the window takes clicks no focused button.
    if (r.focus == Focus::helpButton && !reached) {
        EXPECT_TRUE(opened.empty());
    }
    EXPECT_EQ(pictureFault(), "");
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyTable, ::testing::ValuesIn(keyRows), NamedParam());

// What the window does with what the game asks of it: the status, the
// help page, the step-mode box.
TEST_F(KeyPlayTest, TheWindowShowsWhatTheGameAnswersAKey) {
    d.key(Qt::Key_Right);
    d.key(Qt::Key_Right);
    EXPECT_EQ(d.status(), "welkom bij de Vullo") << "no answer leaves the status line alone";
    d.key(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(d.status(), "zet 1 / 33");
    EXPECT_EQ(d.cellColour(2, 2), BoardPicture::tileBody);
    d.key(Qt::Key_G);
    EXPECT_EQ(d.status(), "OK");
    EXPECT_EQ(d.cellColour(2, 1), BoardPicture::greenDisc);
    EXPECT_EQ(pictureFault(), "");
    d.key(Qt::Key_F1);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], ui::helpPageAddress());
    d.key(Qt::Key_T);
    EXPECT_TRUE(d.CheckBox1->isChecked());
    d.key(Qt::Key_T);
    EXPECT_FALSE(d.CheckBox1->isChecked());
}

// Undo and redo repaint the board as it was, to the pixel: a green drag
// that cleared two tiles, undone and redone.
TEST_F(KeyPlayTest, UndoAndRedoRepaintTheBoardExactly) {
    d.dragCells(1, 1, 3, 1);
    d.dragCells(1, 2, 1, 4);
    const QImage twoTiles = d.board();
    d.dragCells(5, 5, 7, 7);  // clears both tiles
    const QImage cleared = d.board();

    d.key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(d.board(), twoTiles);
    EXPECT_EQ(pictureFault(), "");
    d.key(Qt::Key_Z, Qt::ControlModifier);
    d.key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(d.board(), form.picture().workImage());
    EXPECT_EQ(pictureFault(), "");

    d.key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    d.key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(d.board(), twoTiles);
    d.key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(d.board(), cleared);
    EXPECT_EQ(pictureFault(), "");
}

// A step that changed the size, undone: the size selector's caption and
// the board's surface follow the board back.
TEST_F(KeyPlayTest, UndoOfASizeChangeBringsBackTheBoardAndItsCaption) {
    d.dragCells(1, 1, 3, 1);
    const QImage before = d.board();
    d.clickDim(Qt::RightButton);
    ASSERT_EQ(form.game().board().dim, 11);
    d.key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(form.game().board().dim, 10);
    EXPECT_EQ(d.dimlabel->text(), "10 * 10");
    EXPECT_EQ(d.PaintBox1->size(), QSize(301, 301));
    EXPECT_EQ(d.status(), "zet 1 / 33");
    EXPECT_EQ(d.board(), before);
    EXPECT_EQ(pictureFault(), "");
    d.key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(d.dimlabel->text(), "11 * 11");
    EXPECT_EQ(d.PaintBox1->size(), QSize(331, 331));
    EXPECT_EQ(pictureFault(), "");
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
