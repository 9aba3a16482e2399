// Clear, solve, stop, step mode and closing, run under a real event loop:
// timers press stop, the space bar or close while the search runs, and a
// watchdog turns a hang into a failure.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QStringList>
#include <optional>

#include "core/search/search.h"
#include "support/param_names.h"
#include "support/qt/command_log.h"
#include "support/qt/hang_watchdog.h"
#include "support/qt/window_fixture.h"
#include "support/qt/window_rules.h"
#include "ui/board_picture.h"

namespace vullo::test {
namespace {

using ui::BoardPicture;

const QRegularExpression searchingText(R"(^searching \d+ secs\.$)");

QString pause(int depth) { return QString("pauze zet %1 <spatie> voor volgende zet").arg(depth); }

class CommandTest : public WindowFixture {
protected:
    void SetUp() override {
        WindowFixture::SetUp();
        QObject::connect(&form, &TForm1::statusShown, [this](const QString& s) { statuses << s; });
    }
    void clickButton(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    bool solve() { return solveInEventLoop(form); }
    bool boardHasColour(QRgb colour) const { return d.boardHasColour(colour); }
    // The status texts from the first one that starts with `prefix`.
    QStringList from(const QString& prefix) const {
        for (int i = 0; i < statuses.size(); ++i)
            if (statuses[i].startsWith(prefix)) return statuses.mid(i);
        return {};
    }

    QStringList statuses;
};

TEST_F(CommandTest, StartUpBoardHasNoSolution) {
    ASSERT_TRUE(solve());
    EXPECT_EQ(d.status(), "geen oplossing");
    EXPECT_EQ(form.game().board().tilesOnBoard(), 0);
    EXPECT_EQ(form.game().board().cell(5, 5), cellGreen);
    EXPECT_FALSE(boardHasColour(BoardPicture::tileBody));
    EXPECT_EQ(d.cellColour(5, 5), BoardPicture::greenDisc);
    EXPECT_FALSE(form.game().searching());
}

TEST_F(CommandTest, GreenOnFourFourIsSolvedWithTheTimeInTheLocalesFormat) {
    QLocale::setDefault(QLocale(QLocale::Dutch, QLocale::Netherlands));
    d.dragCells(5, 5, 4, 4);
    d.dragCells(1, 1, 3, 1);  // a hand-laid tile the solve clears first
    ASSERT_TRUE(solve());
    QLocale::setDefault(QLocale::c());
    static const QRegularExpression text(R"(^oplossing gevonden \(\d+(,\d{1,3})? msecs\)$)");
    EXPECT_TRUE(text.match(d.status()).hasMatch()) << d.status().toStdString();
    EXPECT_EQ(form.game().board().tilesOnBoard(), 33);
    u8 x = 1, y = 1;
    EXPECT_FALSE(form.game().board().findEmpty(x, y));
    EXPECT_EQ(d.cellColour(10, 10), BoardPicture::tileBody);
    // The counter follows the board: lifting one tile counts down from 33.
    d.clickCell(10, 10);
    EXPECT_EQ(d.status(), "zet 32 / 33");
}

// 4 x 4 with the green tile on (1, 1): five tiles, laid in this order.
const Tile fourByFour[] = {{kindH, 2, 1}, {kindH, 1, 2}, {kindV, 4, 2}, {kindH, 1, 3}, {kindH, 1, 4}};

TEST_F(CommandTest, StepModePausesAfterEveryTileAndShowsItsBoard) {
    d.setUpBoard(4, 1, 1);
    clickButton(d.CheckBox1);
    ASSERT_TRUE(d.CheckBox1->isChecked());
    std::vector<int> tiles;
    PauseScript script(form, [&](int n, int) {
        tiles.push_back(form.game().board().tilesOnBoard());
        const Tile t = fourByFour[n - 1];
        EXPECT_EQ(d.cellColour(t.x, t.y), BoardPicture::tileBody) << "pause " << n;
        if (n < 5) {
            // The next tile is not there yet.
            EXPECT_EQ(d.cellColour(fourByFour[n].x, fourByFour[n].y), d.emptyCellColour());
        }
        d.pressSpace();
        return true;
    });
    ASSERT_TRUE(solve());
    EXPECT_EQ(tiles, (std::vector<int>{1, 2, 3, 4, 5}));
    const QStringList seen = from("pauze");
    ASSERT_EQ(seen.size(), 6);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(seen[i], pause(i + 1));
    EXPECT_TRUE(seen[5].startsWith("oplossing gevonden (")) << seen[5].toStdString();
}

// In a step pause the stop button and the space bar give their commands
// to the game, which holds when a stop acts (game_test); the window goes
// on with the search only after the space bar, and shows how it ended.
TEST_F(CommandTest, InAStepPauseStopAndSpaceGiveTheirCommands) {
    d.setUpBoard(4, 1, 1);
    clickButton(d.CheckBox1);
    CommandLog log(form);
    std::vector<Command> atStop, atSpace;
    PauseScript script(form, [&](int n, int call) {
        if (n == 2 && call == 1) {
            log.take();
            clickButton(d.stopBtn);
            atStop = log.take();
            return false;
        }
        if (n == 2) {
            EXPECT_TRUE(d.inStepPause());
            EXPECT_EQ(d.status(), pause(2));
        }
        d.pressSpace();
        if (n == 2) atSpace = log.take();
        return true;
    });
    ASSERT_TRUE(solve());
    EXPECT_EQ(atStop, std::vector{Command::of(Action::stop)});
    EXPECT_EQ(atSpace, std::vector{Command::of(Action::step)});
    EXPECT_EQ(script.pauses(), 2);
    EXPECT_EQ(d.status(), "zoekproces afgebroken");
    EXPECT_EQ(pictureFault(), "");
}

TEST_F(CommandTest, SpaceReachesTheSearchThroughAFocusedButton) {
    d.setUpBoard(4, 1, 1);
    clickButton(d.CheckBox1);
    PauseScript script(form, [&](int, int) {
        d.helpBtn->setFocus();
        d.pressSpace(d.helpBtn);
        return true;
    });
    ASSERT_TRUE(solve());
    EXPECT_EQ(script.pauses(), 5);
    EXPECT_TRUE(opened.empty());
}

// Shift+Tab gives the help button the focus during a step pause; once the
// search is over, a space bar one too many must not click it.
TEST_F(CommandTest, NoControlKeepsTheFocusAfterASearch) {
    d.setUpBoard(4, 1, 1);
    clickButton(d.CheckBox1);
    PauseScript script(form, [&](int n, int) {
        if (n == 1) {
            d.shiftTabPastTheBar();
            d.key(Qt::Key_Tab, Qt::ShiftModifier);
            d.key(Qt::Key_Tab, Qt::ShiftModifier);
            EXPECT_EQ(QApplication::focusWidget(), d.helpBtn);
        }
        d.key(Qt::Key_Space);
        return true;
    });
    ASSERT_TRUE(solve());
    ASSERT_EQ(script.pauses(), 5);
    EXPECT_NE(QApplication::focusWidget(), d.helpBtn);
    d.key(Qt::Key_Space);
    EXPECT_TRUE(opened.empty());
}

// What the plain search leaves on the board when stopped at its first
// progress report: its host asks for the stop when that report shows its
// status.
BoardModel boardAtFirstReport(BoardModel b) {
    struct StopAtFirstReport : SilentHost {
        bool stop = false;
        bool stopRequested() override { return stop; }
        void report(const SearchReport&) override { stop = true; }
    } host;
    b.clearTiles();
    EXPECT_EQ(plainSearch(b, host).result, resultAborted);
    return b;
}

TEST_F(CommandTest, StopWithoutStepModeEndsAtTheNextProgressReport) {
    d.setUpBoard(11, 1, 2);  // more than 1,000,000 passes
    const BoardModel expected = boardAtFirstReport(form.game().board());
    // Clicked while the window shows the first report.
    OnStatus stop(form, "searching", [&] { clickButton(d.stopBtn); });
    ASSERT_TRUE(solve());
    ASSERT_TRUE(stop.done());
    EXPECT_EQ(d.status(), "zoekproces afgebroken");
    EXPECT_EQ(form.game().board().board, expected.board);
    EXPECT_GT(form.game().board().tilesOnBoard(), 0);
    EXPECT_EQ(form.game().board().tilesPlaced, form.game().board().tilesOnBoard());
    EXPECT_TRUE(boardHasColour(BoardPicture::tileBody));
    // One progress report; its seconds depend on how loaded the machine is.
    const QStringList seen = from("searching");
    ASSERT_EQ(seen.size(), 2);
    EXPECT_TRUE(searchingText.match(seen[0]).hasMatch()) << seen[0].toStdString();
    EXPECT_EQ(seen[1], "zoekproces afgebroken");
}

TEST_F(CommandTest, ALongSearchKeepsTheWindowResponsive) {
    // No green tile: the longest search, though over within tens of
    // milliseconds; the window's first slice ends at its first progress
    // report, and events are handled after every slice.
    d.setUpBoard(13, 0, 0);
    int ticks = 0;
    bool tilesShown = false;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        // Ticks from the first report on; before it the board is empty.
        if (!form.game().searching() || statuses.indexOf(searchingText) < 0) return;
        ++ticks;
        if (ticks == 1) {
            tilesShown = boardHasColour(BoardPicture::tileBody);
            clickButton(d.stopBtn);
        }
    });
    ticker.start(0);
    ASSERT_TRUE(solve());
    EXPECT_GE(ticks, 1);
    EXPECT_TRUE(tilesShown);
    EXPECT_EQ(d.status(), "zoekproces afgebroken");
    EXPECT_TRUE(statuses.indexOf(searchingText) >= 0);
}

TEST_F(CommandTest, SpaceWithoutASearchDoesNothing) {
    d.dragCells(1, 1, 3, 1);
    const QImage before = d.board();
    const auto board = form.game().board().board;
    d.pressSpace();
    EXPECT_EQ(d.status(), "zet 1 / 33");
    EXPECT_EQ(d.board(), before);
    EXPECT_EQ(form.game().board().board, board);
    EXPECT_FALSE(d.inStepPause());
    EXPECT_TRUE(d.keyPassesThrough(Qt::Key_Space));
}

// The window's buttons and the size selector, clicked by mouse without a
// search: the commands they give, and the status and board the window
// then shows. What clear or a size does to the board is the game's
// (game_test); the size selector's caption and board surface are in
// window_test.
struct ButtonRow {
    const char* name;
    std::function<void(FormDriver&)> click;
    std::vector<Command> commands;
    const char* status;  // after the click, from the start-up board with a tile laid
};

void PrintTo(const ButtonRow& r, std::ostream* os) { *os << r.name; }

class ButtonTable : public CommandTest, public ::testing::WithParamInterface<ButtonRow> {};

TEST_P(ButtonTable, GivesItsCommandsAndShowsTheAnswer) {
    d.dragCells(1, 1, 3, 1);
    CommandLog log(form);
    GetParam().click(d);
    EXPECT_EQ(log.take(), GetParam().commands);
    EXPECT_EQ(d.status(), GetParam().status);
    EXPECT_EQ(d.board(), freshPictureOf(form));
    EXPECT_TRUE(opened.empty());
    EXPECT_FALSE(form.game().searching());
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, ButtonTable,
    ::testing::Values(ButtonRow{"clear", [](FormDriver& d) { d.click(d.clearBtn); }, {Command::of(Action::clear)}, ""},
                      ButtonRow{"clearTwice",
                                [](FormDriver& d) {
                                    d.click(d.clearBtn);
                                    d.click(d.clearBtn);
                                },
                                {Command::of(Action::clear), Command::of(Action::clear)},
                                "zet groene tegel"},
                      ButtonRow{"stopWithoutASearch",
                                [](FormDriver& d) { d.click(d.stopBtn); },
                                {Command::of(Action::stop)},
                                "zet 1 / 33"},
                      ButtonRow{"stepModeBox", [](FormDriver& d) { d.click(d.CheckBox1); }, {}, "zet 1 / 33"},
                      ButtonRow{"sizeSelectorLeft",
                                [](FormDriver& d) { d.clickDim(Qt::LeftButton); },
                                {Command::size(-1)},
                                "plaats groene tegel"},
                      ButtonRow{"sizeSelectorRight",
                                [](FormDriver& d) { d.clickDim(Qt::RightButton); },
                                {Command::size(+1)},
                                "plaats groene tegel"},
                      ButtonRow{"sizeSelectorMiddle",
                                [](FormDriver& d) { d.clickDim(Qt::MiddleButton); },
                                {Command::size(0)},
                                "plaats groene tegel"}),
    NamedParam());

// Things a user may do during a step pause that must leave the search and
// its board alone.
struct Intrusion {
    const char* name;
    std::function<void(FormDriver&)> act;
};

void PrintTo(const Intrusion& i, std::ostream* os) { *os << i.name; }

class BusyTest : public CommandTest, public ::testing::WithParamInterface<Intrusion> {};

TEST_P(BusyTest, IsIgnoredWhileTheSearchRuns) {
    d.setUpBoard(4, 1, 1);
    clickButton(d.CheckBox1);
    std::array<std::array<u8, maxDim>, maxDim> board{};
    PauseScript script(form, [&](int n, int call) {
        if (n == 2 && call == 1) {
            board = form.game().board().board;
            GetParam().act(d);
            return false;
        }
        if (n == 2) {
            EXPECT_TRUE(form.game().searching());
            EXPECT_TRUE(d.inStepPause());
            EXPECT_EQ(d.status(), pause(2));
            EXPECT_EQ(form.game().board().board, board);
            EXPECT_EQ(form.game().board().dim, 4);
            EXPECT_TRUE(form.game().board().greenPlaced);
        }
        d.pressSpace();
        return true;
    });
    ASSERT_TRUE(solve());
    EXPECT_EQ(script.pauses(), 5);
    const QStringList seen = from("pauze");
    ASSERT_EQ(seen.size(), 6);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(seen[i], pause(i + 1));
    EXPECT_TRUE(seen[5].startsWith("oplossing gevonden ("));
    EXPECT_EQ(form.game().board().tilesOnBoard(), 5);
    EXPECT_TRUE(opened.empty());
}

INSTANTIATE_TEST_SUITE_P(
    WhileBusy, BusyTest,
    ::testing::Values(Intrusion{"solve", [](FormDriver& d) { QTest::mouseClick(d.solveBtn, Qt::LeftButton); }},
                      Intrusion{"clear", [](FormDriver& d) { QTest::mouseClick(d.clearBtn, Qt::LeftButton); }},
                      Intrusion{"smaller", [](FormDriver& d) { d.clickDim(Qt::LeftButton); }},
                      Intrusion{"larger", [](FormDriver& d) { d.clickDim(Qt::RightButton); }},
                      Intrusion{"liftTile", [](FormDriver& d) { d.clickCell(3, 1); }},
                      Intrusion{"dragGreen", [](FormDriver& d) { d.dragCells(1, 1, 4, 4); }},
                      Intrusion{"layTile", [](FormDriver& d) { d.dragCells(1, 3, 3, 3); }},
                      Intrusion{"undoKeys",
                                [](FormDriver& d) {
                                    d.key(Qt::Key_Z, Qt::ControlModifier);
                                    d.key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
                                    d.key(Qt::Key_Y, Qt::ControlModifier);
                                }},
                      Intrusion{"playKeys",
                                [](FormDriver& d) {
                                    for (Qt::Key k : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Down}) d.key(k);
                                    d.key(Qt::Key_Right, Qt::ShiftModifier);
                                    d.key(Qt::Key_Up, Qt::ShiftModifier);
                                    d.key(Qt::Key_Delete);
                                    d.key(Qt::Key_G);
                                }},
                      Intrusion{"sizeKeys",
                                [](FormDriver& d) {
                                    for (Qt::Key k : {Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Minus, Qt::Key_Plus})
                                        d.key(k);
                                }},
                      Intrusion{"helpKey", [](FormDriver& d) { d.key(Qt::Key_F1); }}),
    NamedParam());

// Closing the window ends a running search and then the program, which
// leaves exec() with 0; the window object outlives the search.
class CloseTest : public CommandTest, public ::testing::WithParamInterface<bool> {};

TEST_P(CloseTest, EndsTheSearchAndTheProgram) {
    const bool stepMode = GetParam();
    if (stepMode) {
        d.setUpBoard(4, 1, 1);
        clickButton(d.CheckBox1);
    } else {
        d.setUpBoard(11, 1, 2);
    }
    PauseScript script(form, [&](int n, int) {
        if (n == 2)
            form.close();
        else
            d.pressSpace();
        return true;
    });
    // Without step mode: while the window shows the first report.
    std::optional<OnStatus> closeAtReport;
    if (!stepMode) closeAtReport.emplace(form, "searching", [&] { form.close(); });
    bool returned = false;
    bool ended = false;
    QObject scope;
    QObject::connect(&form, &TForm1::searchEnded, &scope, [&] { ended = true; });
    QTimer::singleShot(0, [&] {
        clickButton(d.solveBtn);
        returned = true;
    });
    HangWatchdog watchdog(form, [] { QApplication::exit(1); });
    watchdog.arm(30000);
    QApplication::setQuitOnLastWindowClosed(true);
    const int rc = QApplication::exec();
    QApplication::setQuitOnLastWindowClosed(false);
    EXPECT_FALSE(watchdog.fired());
    EXPECT_EQ(rc, 0);
    EXPECT_TRUE(returned);
    EXPECT_TRUE(ended);
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(form.game().searching());
    EXPECT_EQ(d.status(), "zoekproces afgebroken");
    if (stepMode) {
        EXPECT_EQ(form.game().board().tilesOnBoard(), 2);
    }
    EXPECT_TRUE(boardHasColour(BoardPicture::tileBody));
}

INSTANTIATE_TEST_SUITE_P(Modes, CloseTest, ::testing::Values(false, true), [](const ::testing::TestParamInfo<bool>& p) {
    return std::string(p.param ? "stepMode" : "normal");
});

}  // namespace
}  // namespace vullo::test
