// Faults during long searches, under QApplication::exec(): at random
// moments timers press clear, the size selector with any button, solve
// (again), stop, the step-mode box, the space bar and the board, and in the
// end either stop the search or close the window in the middle of it. The
// rules of support/qt/window_rules.h are checked after every action; actions made
// while the search runs must leave its board alone. A watchdog fails a run
// that hangs; exec() must return 0.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <iostream>

#include "support/qt/form_driver.h"
#include "support/qt/window_fixture.h"
#include "support/qt/hang_watchdog.h"
#include "support/qt/window_rules.h"
#include "support/random_picks.h"
#include "frontend/board_geometry.h"

namespace vullo::test {
namespace {

struct FaultRun {
    std::uint64_t seed;
    bool stepMode;
    bool closeAtEnd;
};

void PrintTo(const FaultRun& r, std::ostream* os) {
    *os << "seed " << r.seed << (r.stepMode ? " step mode" : " normal") << (r.closeAtEnd ? " close" : " stop");
}

// Random actions at random moments, each checked; then the ending.
class Chaos {
public:
    Chaos(TForm1& form, const FaultRun& run, int actions)
        : f_(form), d_(form), run_(run), picks_(run.seed), actionsLeft_(actions), fresh_(form.picture().scale()) {}

    void start() { arm(); }
    const std::vector<std::string>& faults() const { return faults_; }
    int actionsDuringSearch() const { return duringSearch_; }
    int searchesStarted() const { return searches_; }
    bool closedDuringSearch() const { return closedDuringSearch_; }

private:
    int below(int n) { return picks_.below(n); }

    // Every tick is a fresh single-shot timer, so a tick may fire inside a
    // search that an earlier tick started.
    void arm() {
        if (over_) return;
        QTimer::singleShot(below(12), &f_, [this] { tick(); });
    }

    void fault(const std::string& what) {
        if (faults_.size() < 5) faults_.push_back(what + (f_.game().searching() ? " (searching)" : " (idle)"));
    }

    void tick() {
        if (over_) return;
        arm();  // first, so that ticks go on between the slices of a search this one starts
        if (actionsLeft_ > 0) {
            --actionsLeft_;
            act();
            return;
        }
        end();
    }

    void end() {
        if (run_.closeAtEnd) {
            if (!f_.game().searching()) {
                // One more search on a board that takes more than a million
                // passes; the zero timer, posted before the click, comes
                // while it runs, before its first slice, and closes it.
                d_.setUpBoard(13, 0, 0);
                QTimer::singleShot(0, &f_, [this] { tick(); });
                click(d_.solveBtn);
                return;
            }
            over_ = true;
            closedDuringSearch_ = true;
            f_.close();
            return;
        }
        if (f_.game().searching()) {
            click(d_.stopBtn);
            if (d_.inStepPause()) QTest::keyClick(&f_, Qt::Key_Space);
            return;
        }
        over_ = true;
        QApplication::exit(0);
    }

    void click(QAbstractButton* b) { QTest::mouseClick(b, Qt::LeftButton); }

    QPoint somewhere() {
        const int side = f_.picture().side();
        const int spots[] = {-40, -1, 0, 15, side / 2, side - 2, side - 1, side, side + frontend::cellPitch, 40000};
        return {spots[below(10)], spots[below(10)]};
    }

    void act() {
        const bool busyBefore = f_.game().searching();
        const BoardModel before = f_.game().board();
        const int choice = below(100);
        if (choice < 10) {
            click(d_.clearBtn);
        } else if (choice < 22) {
            const Qt::MouseButton b[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton};
            d_.clickDim(b[below(3)]);
        } else if (choice < 34) {
            if (!f_.game().searching()) ++searches_;
            click(d_.solveBtn);  // starts a search; ticks come between its slices
        } else if (choice < 42) {
            click(d_.stopBtn);
        } else if (choice < 50) {
            click(d_.CheckBox1);
        } else if (choice < 75) {
            QTest::keyClick(&f_, Qt::Key_Space);
        } else {
            const Qt::MouseButton b = below(2) ? Qt::LeftButton : Qt::RightButton;
            const QPoint p =
                below(2) ? cellCentre(1 + below(f_.game().board().dim), 1 + below(f_.game().board().dim)) : somewhere();
            d_.move(p);
            d_.press(p, b);
            d_.move(p + QPoint(below(3), below(3)) * frontend::cellPitch, b);
            d_.release(p, b);
        }
        if (busyBefore) ++duringSearch_;
        check(busyBefore, before);
    }

    void check(bool busyBefore, const BoardModel& before) {
        if (auto m = boardFault(f_.game().board()); !m.empty()) return fault("board: " + m);
        if (busyBefore && f_.game().searching()) {
            // The action came between two slices of the search.
            if (f_.game().board() != before) return fault("an action changed the board under the search");
            return;
        }
        if (f_.game().searching()) return;
        if (auto m = counterFault(f_.game().board()); !m.empty()) return fault("counter: " + m);
        if (auto m = pictureFault(f_, fresh_); !m.empty()) return fault("picture: " + m);
    }

    TForm1& f_;
    FormDriver d_;
    FaultRun run_;
    RandomPicks picks_;
    int actionsLeft_;
    FreshPicture fresh_;
    std::vector<std::string> faults_;
    bool over_ = false;
    bool closedDuringSearch_ = false;
    int duringSearch_ = 0;
    int searches_ = 0;
};

class SearchFaults : public WindowFixture, public ::testing::WithParamInterface<FaultRun> {
protected:
    void TearDown() override { QApplication::setQuitOnLastWindowClosed(false); }
};

TEST_P(SearchFaults, NoCrashNoHangAndExecReturnsZero) {
    const FaultRun run = GetParam();
    // Boards whose search takes millions of passes, so that the window
    // handles events between its slices.
    if (run.seed % 2)
        d.setUpBoard(13, 0, 0);
    else
        d.setUpBoard(11, 1, 2);
    if (run.stepMode) QTest::mouseClick(d.CheckBox1, Qt::LeftButton);

    Chaos chaos(form, run, 150);
    QTimer::singleShot(0, &form, [&] { QTest::mouseClick(d.solveBtn, Qt::LeftButton); });
    QTimer::singleShot(0, &form, [&] { chaos.start(); });
    HangWatchdog watchdog(form, [] { QApplication::exit(1); });
    watchdog.arm(60000);
    QApplication::setQuitOnLastWindowClosed(true);
    const int rc = QApplication::exec();
    watchdog.disarm();

    EXPECT_FALSE(watchdog.fired()) << "hung";
    EXPECT_EQ(rc, 0);
    EXPECT_FALSE(form.game().searching());
    for (const std::string& f : chaos.faults()) ADD_FAILURE() << f;
    std::cout << chaos.actionsDuringSearch() << " of the actions came during a search; " << chaos.searchesStarted()
              << " more searches started\n";
    EXPECT_GT(chaos.actionsDuringSearch(), 0);
    EXPECT_EQ(boardFault(form.game().board()), "");
    if (run.closeAtEnd) {
        EXPECT_TRUE(chaos.closedDuringSearch());
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(d.msgtext->text(), "zoekproces afgebroken");
    } else {
        EXPECT_TRUE(form.isVisible());
        EXPECT_EQ(counterFault(form.game().board()), "");
    }
}

std::vector<FaultRun> faultRuns() {
    std::vector<FaultRun> runs;
    for (std::uint64_t seed : {1u, 2u, 3u, 4u})
        for (bool step : {false, true})
            for (bool close : {false, true}) runs.push_back({seed, step, close});
    return runs;
}

INSTANTIATE_TEST_SUITE_P(Runs, SearchFaults, ::testing::ValuesIn(faultRuns()),
                         [](const ::testing::TestParamInfo<FaultRun>& p) {
                             return "seed" + std::to_string(p.param.seed) + (p.param.stepMode ? "_step" : "_normal") +
                                    (p.param.closeAtEnd ? "_close" : "_stop");
                         });

}  // namespace
}  // namespace vullo::test
