// The window's search host under a flood of progress reports, on a fake
// clock: redraws and event handling at most once per 16 ms, step pauses
// always showing the current board.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>

#include "core/search.h"
#include "support/qt/form_driver.h"
#include "ui/window_search_host.h"

namespace vullo::test {
namespace {

using namespace std::chrono_literals;
using frontend::ReportThrottle;
using ui::WindowSearchHost;

class SearchHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        QObject::connect(&form, &TForm1::statusShown, [this](const QString& s) { statuses << s; });
    }
    WindowSearchHost host() {
        return WindowSearchHost(form, ReportThrottle(16ms), [this] { return now; });
    }
    // One progress report as the search makes it.
    void report(WindowSearchHost& h, int seconds) {
        h.looksAtBoard();
        h.redrawAll();
        h.processEvents();
        h.setStatus({Status::searching, seconds});
    }
    TForm1 form;
    ReportThrottle::Clock::time_point now{std::chrono::hours(1)};
    QStringList statuses;
};

TEST_F(SearchHostTest, AFloodOfReportsRedrawsOncePerInterval) {
    WindowSearchHost h = host();
    int timerRuns = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&] { ++timerRuns; });
    ticker.start(0);
    // 100,000 reports, one every microsecond: 100 ms of searching.
    for (int i = 0; i < 100'000; ++i) {
        report(h, 0);
        now += 1us;
    }
    // At 0, 16, 32, 48, 64, 80 and 96 ms.
    EXPECT_EQ(h.redraws(), 7);
    EXPECT_EQ(h.pumps(), 7);
    EXPECT_GE(timerRuns, 1);  // events were handled
    EXPECT_EQ(statuses, QStringList{"searching 0 secs."});
}

TEST_F(SearchHostTest, SlowReportsAreEachHandled) {
    WindowSearchHost h = host();
    for (int i = 0; i < 5; ++i) {
        report(h, i);
        now += 50ms;
    }
    EXPECT_EQ(h.redraws(), 5);
    EXPECT_EQ(h.pumps(), 5);
    EXPECT_EQ(statuses.size(), 5);
    EXPECT_EQ(form.msgtext->text(), "searching 4 secs.");
}

TEST_F(SearchHostTest, AStepPauseShowsTheBoardEvenRightAfterAReport) {
    WindowSearchHost h = host();
    report(h, 0);
    ASSERT_EQ(h.redraws(), 1);
    // The search lays a tile and pauses 1 us later: the redraw is throttled,
    // but the pause must not show the stale board.
    form.model.layTile(kindH, 1, 1);
    now += 1us;
    h.setStatus({Status::stepPause, 1});
    h.redrawAll();
    QTimer::singleShot(0, [this] { form.stepWait = false; });
    h.waitForStep();
    EXPECT_EQ(h.redraws(), 2);
    EXPECT_EQ(form.PaintBox1->grab().toImage().pixel(45, 15), ui::BoardPicture::tileBody);
    EXPECT_EQ(form.msgtext->text(), "pauze zet 1 <spatie> voor volgende zet");
}

TEST_F(SearchHostTest, StopIsSeenWithinOneIntervalOfFloodedReports) {
    WindowSearchHost h = host();
    form.busy = true;
    QTimer::singleShot(0, form.stopBtn, [this] { QTest::mouseClick(form.stopBtn, Qt::LeftButton); });
    report(h, 0);  // the first report handles events
    EXPECT_TRUE(h.stopRequested());
    form.busy = false;
}

// The search shows its board only at reports answered "yes": the redraw
// must follow the answer, however long the search takes to get there.
TEST_F(SearchHostTest, RedrawsExactlyTheReportsItSaidItWouldLookAt) {
    WindowSearchHost h = host();
    const struct {
        std::chrono::microseconds beforeAsking;
        std::chrono::microseconds beforeRedraw;
        bool looks;
    } reports[] = {
        {0us, 0us, true},      // the first report
        {1us, 20ms, false},    // asked too early; the redraw comes late
        {0us, 0us, true},      // 20 ms after the last redraw
        {15ms, 5ms, false},    // asked 15 ms after it, drawn 20 ms after it
        {1ms, 0us, true},
    };
    int redraws = 0;
    for (const auto& r : reports) {
        now += r.beforeAsking;
        EXPECT_EQ(h.looksAtBoard(), r.looks);
        now += r.beforeRedraw;
        h.redrawAll();
        redraws += r.looks;
        EXPECT_EQ(h.redraws(), redraws);
    }
}

// A report that draws nothing reuses the throttle's reading for its tick;
// after a redraw and a round of events the clock is read again.
TEST_F(SearchHostTest, TickCountIsTheClocksMillisecondsAndFreshAfterDrawing) {
    WindowSearchHost h = host();
    const auto ms = [](ReportThrottle::Clock::time_point t) {
        return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count());
    };
    EXPECT_EQ(h.tickCount(), ms(now));  // the search's start
    ASSERT_TRUE(h.looksAtBoard());
    h.redrawAll();
    now += 7ms;  // the redraw and the events took a while
    h.processEvents();
    EXPECT_EQ(h.tickCount(), ms(now));
    now += 1ms;
    ASSERT_FALSE(h.looksAtBoard());
    h.redrawAll();
    h.processEvents();
    EXPECT_EQ(h.tickCount(), ms(now));
}

TEST_F(SearchHostTest, ReadsTheStepModeBox) {
    WindowSearchHost h = host();
    EXPECT_FALSE(h.stepMode());
    form.CheckBox1->setChecked(true);
    EXPECT_TRUE(h.stepMode());
}

}  // namespace
}  // namespace vullo::test
