// Puzzles by name and the record on the real window: Ctrl+C and Ctrl+V of
// a name, D for the puzzle of the day, the time in the congratulation, the
// record kept beside the game across a restart and shown by S, and a
// damaged record set aside with one line. The rules themselves are the
// core's (game_named_test, play_record_test): here, the wiring.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "core/board/board_text.h"
#include "core/puzzle/daily_puzzle.h"
#include "core/puzzle/puzzle.h"
#include "support/qt/form_driver.h"
#include "support/qt/puzzle_play.h"
#include "support/qt/window_fixture.h"

namespace vullo::test {
namespace {

class NamedWindowTest : public WindowFixture {};

TEST_F(NamedWindowTest, CtrlVOpensTheClipboardsPuzzleAndCtrlCCopiesItsName) {
    d.key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(d.status(), "geen puzzel in het spel");

    QGuiApplication::clipboard()->setText(QStringLiteral("https://example.org/vullo/#puzzel=8-2-77/2\n"));
    d.key(Qt::Key_V, Qt::ControlModifier);
    waitWhileMaking(form);
    ASSERT_EQ(form.game().puzzle(), (PuzzleName{8, 2, 77, puzzleGeneratorGraded}));
    EXPECT_EQ(d.status(), "puzzel 8-2-77/2");
    EXPECT_EQ(form.accessibleDescription(), "puzzel 8-2-77/2") << "for a screen reader, whatever the status says";
    d.key(Qt::Key_L);
    EXPECT_EQ(form.accessibleDescription(), "puzzle 8-2-77/2") << "in English, no Dutch word";
    d.key(Qt::Key_L);
    EXPECT_EQ(boardToText(form.game().board()), boardToText(makePuzzle({8, 2, 77, puzzleGeneratorGraded}).board));
    EXPECT_EQ(pictureFault(), "");

    QGuiApplication::clipboard()->clear();
    d.key(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "8-2-77/2");
    EXPECT_EQ(d.status(), "gekopieerd: 8-2-77/2");

    // A text that names no puzzle: one line, and the game as it was (but
    // for the puzzle's clock, which the window's real clock runs on).
    const auto withoutClock = [this] {
        return QString::fromStdString(form.game().stateText()).remove(QRegularExpression("\nclock [^\n]*"));
    };
    const QString before = withoutClock();
    QGuiApplication::clipboard()->setText(QStringLiteral("10-2-5/7"));
    d.key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(d.status(), "geen puzzel: generator 7 kent deze Vullo niet");
    EXPECT_EQ(withoutClock(), before);

    // Opening is one step: Ctrl+Z goes back to the free board before.
    d.key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_FALSE(form.game().puzzle());
    EXPECT_EQ(form.game().board().dim, 10);
}

TEST_F(NamedWindowTest, DOpensThePuzzleOfTheDay) {
    form.setCalendar([] { return std::int64_t{20803} * 86400 + 3600; });  // 2026-12-16, a Wednesday
    d.key(Qt::Key_D);
    waitWhileMaking(form);
    ASSERT_EQ(form.game().puzzle(), dailyPuzzle(20803));
    EXPECT_EQ(d.status(), "puzzel van de dag 2026-12-16");
    EXPECT_EQ(d.dimlabel->text(), "10 * 10");
    EXPECT_EQ(pictureFault(), "");
}

TEST_F(NamedWindowTest, TheCongratulationSaysTheTimeAndTheRecordCountsIt) {
    form.openPuzzleNamed(QStringLiteral("7-1-9/2"));
    waitWhileMaking(form);
    ASSERT_TRUE(form.game().puzzle());
    QTest::qWait(1100);
    layRest(d, form);
    static const QRegularExpression timed(QStringLiteral("^Gefeliciteerd ! Opgelost in 0:0[1-9]\\. Volgende: N\\.$"));
    EXPECT_TRUE(timed.match(d.status()).hasMatch()) << d.status().toStdString();
    ASSERT_NE(form.record().of(7, 1), nullptr);
    EXPECT_EQ(form.record().of(7, 1)->solved, 1u);
    EXPECT_GE(form.record().of(7, 1)->bestMs, 1000);

    d.key(Qt::Key_S);
    ASSERT_NE(form.recordView(), nullptr);
    EXPECT_TRUE(form.recordView()->isVisible());
    EXPECT_EQ(form.recordView()->windowTitle(), "Statistieken");
    const QString text = form.recordView()->findChild<QLabel*>()->text();
    EXPECT_TRUE(text.startsWith(QStringLiteral("7 \u00d7 7, niveau 1: 1 opgelost, beste 0:0"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("puzzel van de dag: reeks 0 dagen, langste 0 dagen")))
        << text.toStdString();
}

// The window keeps its record beside the game in a private folder.
class KeptRecordTest : public ::testing::Test {
protected:
    struct Window {
        TForm1 form;
        FormDriver d{form};
        explicit Window(const QString& path) {
            form.setPageOpener([](const QUrl&) { return true; });
            form.keepGameIn(path);
            form.show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
        }
    };
    QTemporaryDir dir;
    QString path = dir.filePath("data/Vullo/game.txt");
    QString recordPath = dir.filePath("data/Vullo/record.txt");
};

TEST_F(KeptRecordTest, TheRecordComesBackAfterARestart) {
    std::vector<SolveEntry> before;
    {
        Window w(path);
        w.form.openPuzzleNamed(QStringLiteral("2026-12-14"));  // a Monday: 7 x 7 level 1
        waitWhileMaking(w.form);
        ASSERT_TRUE(w.form.game().puzzle());
        layRest(w.d, w.form);
        // Solved after its day: kept, but no day of a streak.
        ASSERT_EQ(w.form.record().solves().size(), 1u);
        EXPECT_TRUE(w.form.record().dailyDays().empty());
        before = w.form.record().solves();
        w.form.close();
    }
    ASSERT_TRUE(QFile::exists(recordPath));
    Window w(path);
    ASSERT_NE(w.form.record().of(7, 1), nullptr);
    EXPECT_EQ(w.form.record().of(7, 1)->solved, 1u);
    EXPECT_EQ(w.form.record().solves(), before);
    EXPECT_EQ(w.form.game().puzzle(), dailyPuzzle(*readDate("2026-12-14"))) << "the game kept too";
}

TEST_F(KeptRecordTest, ADamagedRecordIsSetAsideAndTheGameStays) {
    {
        Window w(path);
        w.d.dragCells(1, 1, 3, 1);
        w.form.close();
    }
    {
        QFile f(recordPath);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("vullo-record 1\npuzzles 10 2 1 5 5 0\n");  // cut short
    }
    const std::string game = [&] {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
    }();
    Window w(path);
    EXPECT_TRUE(w.form.record().empty());
    EXPECT_TRUE(QFile::exists(recordPath + ".bad"));
    EXPECT_FALSE(QFile::exists(recordPath));
    EXPECT_EQ(w.form.game().stateText(), game) << "the game is untouched";
}

}  // namespace
}  // namespace vullo::test
