// The search inside the real window against the same search without one.
//
// WindowSolve/X/Y: a click on solve on a 13 x 13 board with the green tile
// at (X, Y) (X = 0: no green tile), from a table emptied before every run,
// as in a freshly started program; the time runs from the click to the
// window's searchEnded, the search's slices run from the event loop in
// between. The counter core_ms is the same search with the host vullo-solve
// has (it reads the tick count at every report and does nothing else), and
// window_per_core their ratio: the window's work between
// slices (painting, events, status line) must not dominate. max_rss_MiB is
// the most memory the process (window, Qt and search) has held so far.
// StopLatency/D: a solve of the slowest board, with the stop button clicked
// D ms in; the time is the one from the click being due to the window's
// searchEnded, whether the click stopped the search (counted in stopped) or
// it ended first. worst_ms is the longest of the runs that were still
// searching when the click was due (counted in during).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <sys/resource.h>

#include <chrono>

#include "core/search/solver.h"
#include "support/positions.h"
#include "support/qt/form_driver.h"
#include "timing/timer_unit.h"
#include "ui/Unit1.h"

namespace {

using Clock = std::chrono::steady_clock;

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// The window's board set to 13 x 13 with the green tile at (x, y), or none,
// and painted, as the event loop leaves it before the user clicks solve.
void setUp(TForm1& form, int x, int y) {
    vullo::test::FormDriver(form).setUpBoard(13, x, y);
    QCoreApplication::processEvents();
}

// What vullo-solve's host does at a report, without a terminal.
class SolveToolHost : public vullo::SilentHost {
public:
    std::uint32_t tickCount() override { return timer_unit::tickCount(); }
};

// Clicks solve and runs the event loop until the window says the search
// has ended; false if it has not within a minute.
bool solveInWindow(TForm1& form) {
    QEventLoop loop;
    bool ended = false;
    QObject::connect(&form, &TForm1::searchEnded, &loop, [&] {
        ended = true;
        loop.quit();
    });
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    form.findChild<QPushButton*>("solveBtn")->click();
    if (form.game().searching()) loop.exec();
    return ended;
}

double coreSeconds(int x, int y) {
    vullo::BoardModel board = vullo::test::Position{13, x, y}.board();
    SolveToolHost host;
    vullo::forgetSearches();
    const auto t0 = Clock::now();
    vullo::search(board, host);
    return seconds(Clock::now() - t0);
}

void WindowSolve(benchmark::State& state) {
    const int x = static_cast<int>(state.range(0));
    const int y = static_cast<int>(state.range(1));
    TForm1 form;
    form.show();
    double windowTotal = 0;
    double coreTotal = 0;
    for (auto _ : state) {
        coreTotal += coreSeconds(x, y);
        setUp(form, x, y);
        vullo::forgetSearches();
        const auto t0 = Clock::now();
        if (!solveInWindow(form)) return state.SkipWithError("the search did not end");
        const double s = seconds(Clock::now() - t0);
        windowTotal += s;
        state.SetIterationTime(s);
    }
    state.counters["core_ms"] = 1000 * coreTotal / static_cast<double>(state.iterations());
    state.counters["window_per_core"] = windowTotal / coreTotal;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["max_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}
BENCHMARK(WindowSolve)
    ->Args({0, 0})
    ->Args({11, 13})
    ->Args({12, 13})
    ->Args({9, 13})
    ->Args({7, 7})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

void StopLatency(benchmark::State& state) {
    const int delayMs = static_cast<int>(state.range(0));
    TForm1 form;
    form.show();
    double worst = 0;
    int during = 0;
    int stopped = 0;
    for (auto _ : state) {
        setUp(form, 0, 0);
        vullo::forgetSearches();
        QTimer click;
        click.setSingleShot(true);
        click.setTimerType(Qt::PreciseTimer);
        QObject::connect(&click, &QTimer::timeout, &form, [&] { form.findChild<QPushButton*>("stopBtn")->click(); });
        click.start(delayMs);
        const Clock::time_point due = Clock::now() + std::chrono::milliseconds(delayMs);
        if (!solveInWindow(form)) return state.SkipWithError("the search did not end");
        const double latency = seconds(Clock::now() - due);
        click.stop();
        // Whether the stop ended the search or the search ended first, the
        // window is free again after latency; a search over before the
        // click was due measures nothing.
        if (latency > 0) {
            ++during;
            worst = std::max(worst, latency);
            stopped += form.findChild<QLabel*>("msgtext")->text() == "zoekproces afgebroken";
        }
        state.SetIterationTime(std::max(latency, 0.0));
    }
    state.counters["worst_ms"] = 1000 * worst;
    state.counters["during"] = during;
    state.counters["stopped"] = stopped;
}
// The search takes 10 to 20 ms: the click falls at different moments of it.
BENCHMARK(StopLatency)->Arg(1)->Arg(3)->Arg(5)->Arg(8)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
