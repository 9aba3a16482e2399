// Every control by key on the real window: Tab and Shift+Tab round the
// controls in reading order, the focus frame, the space bar on the focused
// control and in a search, the arrows on the size selector, and the keys of
// the buttons and the step-mode box (Enter, C, T).
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPainter>
#include <QPushButton>
#include <vector>

#include "support/param_names.h"
#include "support/qt/command_log.h"
#include "support/qt/window_fixture.h"
#include "ui/frame_look.h"
#include "ui/help_pages.h"

namespace vullo::test {
namespace {

class KeyboardFocusTest : public WindowFixture {
protected:
    // The controls in the order Tab visits them.
    std::vector<QWidget*> ring() const {
        std::vector<QWidget*> controls{d.dimlabel, d.clearBtn, d.solveBtn, d.CheckBox1,
                                       d.stopBtn,  d.helpBtn,  d.PaintBox1};
        // Then the puzzle bar below the window's area.
        for (const frontend::BarControl& c : frontend::barControls)
            controls.push_back(form.findChild<QWidget*>(QString::fromUtf8(c.id.data(), c.id.size())));
        return controls;
    }
    static std::string nameOf(const QWidget* w) { return w ? w->objectName().toStdString() : "no control"; }
    QWidget* focused() const {
        QWidget* f = QApplication::focusWidget();
        return f == &form ? nullptr : f;
    }
    // The focus frame around `w`: its two rings, blue, in the middle of
    // each side.
    bool framed(const QWidget* w) {
        const QImage img = form.grab().toImage();
        const QRect b = w->geometry();
        const QPoint mid = b.center();
        for (int off : {3, 4}) {
            for (QPoint p : {QPoint(mid.x(), b.top() - off), QPoint(mid.x(), b.bottom() + off),
                             QPoint(b.left() - off, mid.y()), QPoint(b.right() + off, mid.y())})
                if (img.pixel(p) != ui::focusFrameColour) return false;
        }
        return true;
    }
    // Press and release, as a player types it, on the focused control.
    void type(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) { d.key(k, m); }
};

struct TabCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool forward;
};

void PrintTo(const TabCase& c, std::ostream* os) { *os << c.name; }

class TabOrderTest : public KeyboardFocusTest, public ::testing::WithParamInterface<TabCase> {};

TEST_P(TabOrderTest, VisitsTheControlsInReadingOrderAndRound) {
    const TabCase& c = GetParam();
    std::vector<QWidget*> want = ring();
    if (!c.forward) std::reverse(want.begin(), want.end());
    want.push_back(want.front());  // and round again
    ASSERT_EQ(focused(), nullptr);
    for (QWidget* w : want) {
        type(c.key, c.modifiers);
        EXPECT_EQ(focused(), w) << "now " << nameOf(focused()) << ", wanted " << nameOf(w);
    }
    EXPECT_EQ(d.status(), "welkom bij de Vullo");
    EXPECT_TRUE(opened.empty());
}

INSTANTIATE_TEST_SUITE_P(Keys, TabOrderTest,
                         ::testing::Values(TabCase{"tab", Qt::Key_Tab, Qt::NoModifier, true},
                                           TabCase{"shiftTab", Qt::Key_Tab, Qt::ShiftModifier, false},
                                           // as X11 delivers Shift+Tab
                                           TabCase{"backtab", Qt::Key_Backtab, Qt::ShiftModifier, false}),
                         NamedParam());

TEST_F(KeyboardFocusTest, TabThenShiftTabComesBack) {
    type(Qt::Key_Tab);
    type(Qt::Key_Tab);
    type(Qt::Key_Tab);
    ASSERT_EQ(focused(), d.solveBtn);
    type(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), d.clearBtn);
}

TEST_F(KeyboardFocusTest, TheFocusFrameShowsAroundTheFocusedControlOnly) {
    QTest::mouseClick(d.stopBtn, Qt::LeftButton);  // no search: changes nothing
    const QImage withoutFocus = form.grab().toImage();
    for (QWidget* other : ring()) EXPECT_FALSE(framed(other)) << nameOf(other);
    for (QWidget* w : ring()) {
        type(Qt::Key_Tab);
        for (QWidget* other : ring())
            EXPECT_EQ(framed(other), other == w) << nameOf(other) << " with the focus on " << nameOf(w);
    }
    // A click leaves no control the focus, and the window looks as before
    // (but for the board's cursor, which the board showed with the focus).
    QTest::mouseClick(d.stopBtn, Qt::LeftButton);
    EXPECT_EQ(focused(), nullptr);
    const auto beside = [this](QImage img) {
        QPainter(&img).fillRect(d.PaintBox1->geometry(), Qt::black);
        return img;
    };
    EXPECT_TRUE(beside(form.grab().toImage()) == beside(withoutFocus));
}

TEST_F(KeyboardFocusTest, TheBoardsFocusFrameFollowsItsSize) {
    d.shiftTabPastTheBar();
    type(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(focused(), d.PaintBox1);
    ASSERT_TRUE(framed(d.PaintBox1));
    for (Qt::Key k : {Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_PageUp, Qt::Key_PageUp, Qt::Key_PageUp}) {
        const QRect before = d.PaintBox1->geometry();
        type(k);
        EXPECT_TRUE(framed(d.PaintBox1)) << d.PaintBox1->width();
        // Nothing of a larger board's frame is left on the window's face.
        if (d.PaintBox1->width() < before.width()) {
            const QImage img = form.grab().toImage();
            EXPECT_NE(img.pixel(before.right() + 3, before.center().y()), ui::focusFrameColour);
            EXPECT_NE(img.pixel(before.center().x(), before.bottom() + 3), ui::focusFrameColour);
        }
    }
}

// The space bar on a focused control does what a click does, and the
// control keeps the focus, and its frame, for the next key.
TEST_F(KeyboardFocusTest, SpaceOnTheFocusedClearButtonClearsEachTime) {
    d.dragCells(1, 1, 3, 1);
    type(Qt::Key_Tab);
    type(Qt::Key_Tab);
    ASSERT_EQ(focused(), d.clearBtn);
    // The space bar is the step key first, which the game ignores without
    // a search; then the button's click.
    const std::vector clearing{Command::of(Action::step), Command::of(Action::clear)};
    CommandLog log(form);
    type(Qt::Key_Space);
    EXPECT_EQ(log.take(), clearing);
    EXPECT_EQ(focused(), d.clearBtn);
    type(Qt::Key_Space);
    EXPECT_EQ(log.take(), clearing);
    EXPECT_EQ(d.status(), "zet groene tegel");
    EXPECT_EQ(focused(), d.clearBtn);
    EXPECT_TRUE(framed(d.clearBtn));
}

TEST_F(KeyboardFocusTest, SpaceOnTheFocusedStepModeBoxTicksAndUnticksIt) {
    for (int i = 0; i < 4; ++i) type(Qt::Key_Tab);
    ASSERT_EQ(focused(), d.CheckBox1);
    type(Qt::Key_Space);
    EXPECT_TRUE(d.CheckBox1->isChecked());
    type(Qt::Key_Space);
    EXPECT_FALSE(d.CheckBox1->isChecked());
    EXPECT_EQ(focused(), d.CheckBox1);
}

TEST_F(KeyboardFocusTest, SpaceOnTheFocusedHelpButtonOpensTheHelpPage) {
    d.shiftTabPastTheBar();
    type(Qt::Key_Tab, Qt::ShiftModifier);
    type(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(focused(), d.helpBtn);
    type(Qt::Key_Space);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], ui::helpPageAddress());
    EXPECT_EQ(focused(), d.helpBtn);
}

TEST_F(KeyboardFocusTest, SpaceOnTheFocusedSolveButtonSolves) {
    d.dragCells(5, 5, 4, 4);
    for (int i = 0; i < 3; ++i) type(Qt::Key_Tab);
    ASSERT_EQ(focused(), d.solveBtn);
    ASSERT_TRUE(runInEventLoop(form, [this] { type(Qt::Key_Space); }));
    EXPECT_TRUE(d.status().startsWith("oplossing gevonden (")) << d.status().toStdString();
    EXPECT_EQ(form.game().board().tilesOnBoard(), 33);
}

// In a search the space bar is the step key, whatever has the focus: it
// never clicks the focused control (here the step-mode box, which would
// untick, and clear, which would empty the board).
TEST_F(KeyboardFocusTest, SpaceInASearchStepsAndClicksNoFocusedControl) {
    d.setUpBoard(4, 1, 1);
    QTest::mouseClick(d.CheckBox1, Qt::LeftButton);
    PauseScript script(form, [&](int n, int) {
        if (n == 1) {
            for (int i = 0; i < 4; ++i) type(Qt::Key_Tab);
            EXPECT_EQ(focused(), d.CheckBox1);
        }
        if (n == 3) {
            type(Qt::Key_Tab, Qt::ShiftModifier);
            type(Qt::Key_Tab, Qt::ShiftModifier);
            EXPECT_EQ(focused(), d.clearBtn);
        }
        EXPECT_EQ(form.game().board().tilesOnBoard(), n);
        type(Qt::Key_Space);
        return true;
    });
    ASSERT_TRUE(solveInEventLoop(form));
    EXPECT_EQ(script.pauses(), 5);
    EXPECT_TRUE(d.CheckBox1->isChecked());
    EXPECT_TRUE(d.status().startsWith("oplossing gevonden (")) << d.status().toStdString();
    EXPECT_EQ(form.game().board().tilesOnBoard(), 5);
}

struct ArrowCase {
    const char* name;
    Qt::Key key;
    int dim;  // from 10
};

void PrintTo(const ArrowCase& c, std::ostream* os) { *os << c.name; }

class SizeArrowTest : public KeyboardFocusTest, public ::testing::WithParamInterface<ArrowCase> {};

TEST_P(SizeArrowTest, ChangeTheSizeWhenTheSizeSelectorHasTheFocus) {
    const ArrowCase& c = GetParam();
    type(Qt::Key_Tab);
    ASSERT_EQ(focused(), d.dimlabel);
    type(c.key);
    EXPECT_EQ(form.game().board().dim, c.dim);
    EXPECT_EQ(d.dimlabel->text(), QString("%1 * %1").arg(c.dim));
    EXPECT_EQ(d.status(), "plaats groene tegel");
    EXPECT_EQ(d.PaintBox1->cursorCell(), QPoint()) << "the board's cursor stays hidden";
    EXPECT_EQ(focused(), d.dimlabel);
}

INSTANTIATE_TEST_SUITE_P(Arrows, SizeArrowTest,
                         ::testing::Values(ArrowCase{"left", Qt::Key_Left, 8}, ArrowCase{"down", Qt::Key_Down, 8},
                                           ArrowCase{"right", Qt::Key_Right, 11}, ArrowCase{"up", Qt::Key_Up, 11}),
                         NamedParam());

TEST_F(KeyboardFocusTest, ArrowsMoveTheBoardsCursorWhenTheBoardOrNoControlHasTheFocus) {
    type(Qt::Key_Right);
    EXPECT_EQ(d.PaintBox1->cursorCell(), QPoint(1, 1));
    d.shiftTabPastTheBar();
    type(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(focused(), d.PaintBox1);
    type(Qt::Key_Right);
    type(Qt::Key_Down);
    EXPECT_EQ(d.PaintBox1->cursorCell(), QPoint(2, 2));
    type(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(form.game().board().tileAt(2, 2), (Tile{kindV, 2, 2}));
    EXPECT_EQ(form.game().board().dim, 10);
}

struct EnterCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
};

void PrintTo(const EnterCase& c, std::ostream* os) { *os << c.name; }

class EnterTest : public KeyboardFocusTest, public ::testing::WithParamInterface<EnterCase> {};

TEST_P(EnterTest, SolvesWhateverHasTheFocus) {
    d.dragCells(5, 5, 4, 4);
    for (int tabs = 0; tabs <= 7; ++tabs) {
        for (int i = 0; i < tabs; ++i) type(Qt::Key_Tab);
        SCOPED_TRACE(nameOf(focused()));
        ASSERT_TRUE(runInEventLoop(form, [this] { type(GetParam().key, GetParam().modifiers); }));
        EXPECT_TRUE(d.status().startsWith("oplossing gevonden (")) << d.status().toStdString();
        EXPECT_TRUE(opened.empty());
        EXPECT_FALSE(d.CheckBox1->isChecked());
        d.dragCells(1, 1, 1, 1);  // lifts a tile: the next solve has work to do
        ASSERT_EQ(d.status(), "zet 32 / 33");
    }
}

INSTANTIATE_TEST_SUITE_P(Keys, EnterTest,
                         ::testing::Values(EnterCase{"return", Qt::Key_Return, Qt::NoModifier},
                                           EnterCase{"keypadEnter", Qt::Key_Enter, Qt::KeypadModifier}),
                         NamedParam());

TEST_F(KeyboardFocusTest, TSwitchesStepModeBeforeAndDuringASearch) {
    type(Qt::Key_T);
    EXPECT_TRUE(d.CheckBox1->isChecked());
    type(Qt::Key_T);
    EXPECT_FALSE(d.CheckBox1->isChecked());
    type(Qt::Key_T);
    d.setUpBoard(4, 1, 1);
    // Off in the second pause: the search runs on to its end.
    PauseScript script(form, [&](int n, int) {
        if (n == 2) type(Qt::Key_T);
        type(Qt::Key_Space);
        return true;
    });
    ASSERT_TRUE(solveInEventLoop(form));
    EXPECT_EQ(script.pauses(), 2);
    EXPECT_FALSE(d.CheckBox1->isChecked());
    EXPECT_TRUE(d.status().startsWith("oplossing gevonden (")) << d.status().toStdString();
}

}  // namespace
}  // namespace vullo::test
