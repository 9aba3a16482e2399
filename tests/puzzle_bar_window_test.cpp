// The puzzle bar below the window's area and the day's ritual on the real
// window: what each control gives the game, the area above the bar pixel
// for pixel as without it, the level kept beside the game, the result card
// of a finished daily with its share, and the record's calendar opening a
// day. The rules are the session's tests (session_test, record_views_test).
#include <gtest/gtest.h>

#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include "core/puzzle/daily_puzzle.h"
#include "core/puzzle/puzzle.h"
#include "support/param_names.h"
#include "support/qt/command_log.h"
#include "support/qt/puzzle_play.h"
#include "support/qt/window_fixture.h"

namespace vullo::test {
namespace {

// Drives a real window through its bar: controls are looked up by object name and clicked with the
// mouse, and the outcome is read from the command log, the status line, the clipboard or the game
// itself. Daily tests call setMonday() first, since the window's calendar decides which puzzle is
// today's. Puzzles are not ready when a click returns, so tests call waitWhileMaking() before they
// read the game or lay tiles. The parameterized tests below take one click for each button in a
// table, and the rest follow longer sequences.
class PuzzleBarTest : public WindowFixture {
protected:
    // The type takes part in the search as well as the name, so the level box must be asked for as
    // a QComboBox; the default finds only push buttons.
    template <typename W = QPushButton>
    W* control(const char* id) {
        W* w = form.findChild<W*>(QLatin1String(id));
        EXPECT_NE(w, nullptr) << id;
        return w;
    }
    void click(const char* id) { QTest::mouseClick(control(id), Qt::LeftButton); }
    // The box is searched by item data, not position: level 1 sits at index 0. Setting the index
    // in code does not send activated, which Qt keeps for a user's choice, so it is emitted by
    // hand.
    void chooseLevel(int level) {
        auto* box = control<QComboBox>("levelBox");
        box->setCurrentIndex(box->findData(level));
        emit box->activated(box->currentIndex());
    }
    // 2026-12-14, a Monday, 01:00 UTC: its daily is 7 x 7 level 1.
    static constexpr std::int64_t monday = 20801;
    // The calendar is a callback giving seconds since 1970: 20801 * 86400 + 3600 = 1797210000. It
    // returns the same moment at every call, so the day cannot turn during a test.
    void setMonday() {
        form.setCalendar([] { return monday * 86400 + 3600; });
    }
};

struct BarRow {
    const char* name;
    const char* control;
    // The input expected first in the log: a command for the game or, for the record, an action of
    // the front end.
    KeyAction given;
};

const BarRow barRows[] = {
    {"newPuzzleAtTheDefaultLevel", "puzzleBtn", Command::puzzle(2)},
    {"theDailyPuzzle", "dailyBtn", Command::of(Action::dailyPuzzle)},
    {"theRecord", "statsBtn", FrontAction::showRecord},
    {"aHint", "hintBtn", Command::of(Action::hint)},
    {"undo", "undoBtn", Command::of(Action::undo)},
    {"redo", "redoBtn", Command::of(Action::redo)},
};

// WindowFixture already brings the gtest base class, so only the parameter interface is added;
// TestWithParam would bring that base in a second time.
class PuzzleBarClick : public PuzzleBarTest, public ::testing::WithParamInterface<BarRow> {};

TEST_P(PuzzleBarClick, GivesItsCommand) {
    CommandLog log(form);
    click(GetParam().control);
    const std::vector<KeyAction> given = log.takeInputs();
    ASSERT_FALSE(given.empty());
    // Only the first input is compared, so a click may be followed by others.
    EXPECT_EQ(given.front(), GetParam().given);
    EXPECT_EQ(QApplication::focusWidget(), &form) << "a click leaves no control the focus";
}

INSTANTIATE_TEST_SUITE_P(Controls, PuzzleBarClick, ::testing::ValuesIn(barRows), NamedParam());

TEST_F(PuzzleBarTest, TheLevelChosenIsTheNewPuzzlesAndNsAndIsKeptBesideTheGame) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    form.keepGameIn(dir.filePath("game.txt"));
    CommandLog log(form);
    chooseLevel(1);
    click("puzzleBtn");
    d.key(Qt::Key_N);
    // Shift+N asks for level 3 although level 1 is chosen.
    d.key(Qt::Key_N, Qt::ShiftModifier);
    EXPECT_EQ(log.take(), (std::vector<Command>{Command::puzzle(1), Command::puzzle(1), Command::puzzle(3)}));
    waitWhileMaking(form);

    // A second window stands in for a restart: it starts at the default 2 and takes up level 1
    // only once it is given the same folder.
    TForm1 again;
    EXPECT_EQ(again.puzzleLevel(), 2) << "a window of no folder keeps none";
    again.keepGameIn(dir.filePath("game.txt"));
    EXPECT_EQ(again.puzzleLevel(), 1);
    EXPECT_EQ(again.findChild<QComboBox*>("levelBox")->currentData().toInt(), 1);
}

TEST_F(PuzzleBarTest, TheLevelsAreTheCoresAndADamagedSettingIsLeftAside) {
    auto* box = control<QComboBox>("levelBox");
    ASSERT_EQ(box->count(), puzzleLevelMax - puzzleLevelMin + 1);
    EXPECT_EQ(box->itemText(0), "niveau 1");
    EXPECT_EQ(box->currentData().toInt(), 2);

    QTemporaryDir dir;
    QFile settings(dir.filePath("settings.ini"));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    // A word where a number belongs, then a line that is no key and value; the level must stay at
    // the default 2.
    settings.write("[puzzle]\nlevel=hard\n\x01\x02garbage\n");
    settings.close();
    form.keepGameIn(dir.filePath("game.txt"));
    EXPECT_EQ(form.puzzleLevel(), 2);
}

// The bar only adds height: the window's area above it is what it was
// without the bar, pixel for pixel.
TEST_F(PuzzleBarTest, TheAreaAboveTheBarIsAsWithoutIt) {
    const QRect area(0, 0, TForm1::areaWidth, TForm1::areaHeight);
    const QImage with = form.grab(area).toImage();
    std::vector<QWidget*> bar;
    for (const frontend::BarControl& c : frontend::barControls) {
        // The id is passed with its size, so it need not end in a null character.
        bar.push_back(form.findChild<QWidget*>(QString::fromUtf8(c.id.data(), c.id.size())));
        bar.back()->hide();
    }
    const QImage without = form.grab(area).toImage();
    EXPECT_TRUE(with == without);
    for (QWidget* w : bar) {
        EXPECT_GE(w->geometry().top(), TForm1::areaHeight) << w->objectName().toStdString();
        // QRect's bottom() and right() name the last row and column inside the control, hence the
        // - 1 here and the inclusive 537 below.
        EXPECT_LE(w->geometry().bottom(), form.height() - 1) << w->objectName().toStdString();
        EXPECT_GE(w->geometry().left(), 16);
        EXPECT_LE(w->geometry().right(), 537);
    }
}

TEST_F(PuzzleBarTest, ShareCopiesThePuzzlesLinkOrSaysThereIsNone) {
    // A known text shows whether a refused share left the clipboard alone.
    QGuiApplication::clipboard()->setText("before");
    click("shareBtn");
    EXPECT_EQ(d.status(), "geen puzzel in het spel");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");
    form.openPuzzleNamed("8-2-77/2");
    waitWhileMaking(form);
    click("shareBtn");
    EXPECT_TRUE(QGuiApplication::clipboard()->text().endsWith("#puzzel=8-2-77/2"))
        << QGuiApplication::clipboard()->text().toStdString();
}

TEST_F(PuzzleBarTest, AFinishedDailyShowsItsCardWhoseShareHoldsTheResultAndNoTile) {
    setMonday();
    click("dailyBtn");
    waitWhileMaking(form);
    ASSERT_EQ(form.game().puzzle(), dailyPuzzle(monday));
    EXPECT_EQ(form.resultCardView(), nullptr);
    layRest(d, form);
    QWidget* card = form.resultCardView();
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(card->isVisible());
    EXPECT_EQ(card->findChild<QLabel*>("resultTitle")->text(), "Vullo, puzzel van de dag 2026-12-14");
    EXPECT_TRUE(card->findChild<QLabel*>("resultCountdown")->text().startsWith("Tot morgen!"));
    EXPECT_TRUE(card->accessibleDescription().contains("reeks 1 dag")) << card->accessibleDescription().toStdString();

    QTest::mouseClick(card->findChild<QPushButton*>("resultShare"), Qt::LeftButton);
    const QString shared = QGuiApplication::clipboard()->text();
    // The comparison stops at "tijd " because the playing time differs from run to run.
    EXPECT_TRUE(shared.startsWith("Vullo, puzzel van de dag 2026-12-14\n7 \u00d7 7, niveau 1\ntijd "))
        << shared.toStdString();
    // A daily is shared by its date, where other puzzles are shared by name, such as 8-2-77/2.
    EXPECT_TRUE(shared.endsWith("#puzzel=2026-12-14"));
    EXPECT_FALSE(shared.contains("kolom") || shared.contains("rij")) << "no cell of the board";

    d.key(Qt::Key_L);
    // The card found before the language changed is read again, so it must be reworded in place,
    // not replaced by a new one.
    EXPECT_EQ(card->findChild<QLabel*>("resultTitle")->text(), "Vullo, puzzle of the day 2026-12-14");
    EXPECT_TRUE(card->findChild<QLabel*>("resultCountdown")->text().startsWith("See you tomorrow!"));
}

TEST_F(PuzzleBarTest, TheRecordsCalendarSaysEachDayAndOpensIt) {
    setMonday();
    click("dailyBtn");
    waitWhileMaking(form);
    layRest(d, form);
    click("statsBtn");
    ASSERT_NE(form.recordView(), nullptr);
    auto* calendar = form.recordView()->findChild<QTableWidget*>("recordCalendar");
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(calendar->columnCount(), 7);
    // Today, a Monday, begins the last row; the week before ends on Sunday.
    QTableWidgetItem* today = calendar->item(calendar->rowCount() - 1, 0);
    ASSERT_NE(today, nullptr);
    EXPECT_EQ(today->data(Qt::AccessibleTextRole).toString(), "2026-12-14: opgelost op de dag");
    // Columns run from Monday to Sunday, so yesterday is column 6 of the row above today's.
    QTableWidgetItem* sunday = calendar->item(calendar->rowCount() - 2, 6);
    ASSERT_NE(sunday, nullptr);
    EXPECT_EQ(sunday->data(Qt::AccessibleTextRole).toString(), "2026-12-13: gemist");
    EXPECT_EQ(calendar->horizontalHeaderItem(0)->text(), "ma");

    emit calendar->itemClicked(sunday);
    waitWhileMaking(form);
    // The day clicked is 20801 - 1 = 20800, so a missed daily opens as that day's puzzle and not
    // as today's.
    EXPECT_EQ(form.game().puzzle(), dailyPuzzle(monday - 1));
}

}  // namespace
}  // namespace vullo::test
