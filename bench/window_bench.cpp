// The search inside the real window against the same search without one.
//
// WindowSolve/X/Y: solveBtnClick on a 13 x 13 board with the green tile at
// (X, Y) (X = 0: no green tile), from a table emptied before every run, as
// in a freshly started program. The counter core_ms is the same search with
// a host that does nothing at its reports (what vullo-solve does), and
// window_per_core their ratio: the window's report work (redraw, events,
// status line) must not dominate.
// StopLatency: a solve of the slowest board, with the stop button clicked
// 200 ms in; latency_ms is the time from the click being due to the solve
// handler returning.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <chrono>

#include "core/solver.h"
#include "ui/Unit1.h"

namespace {

using Clock = std::chrono::steady_clock;

double seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// The window's board set to 13 x 13 with the green tile at (x, y), or none.
void setUp(TForm1& form, int x, int y) {
    while (form.model.dim != 13) form.dimlabelMouseDown(Qt::RightButton);
    form.dimlabelMouseDown(Qt::RightButton);  // empties the board, no green tile
    form.dimlabelMouseUp(Qt::RightButton);
    if (x > 0) {
        form.PaintBox1MouseDown(Qt::LeftButton, (x - 1) * 30 + 15, (y - 1) * 30 + 15);
        form.PaintBox1MouseUp(Qt::LeftButton, (x - 1) * 30 + 15, (y - 1) * 30 + 15);
    }
}

double coreSeconds(int x, int y) {
    vullo::BoardModel board = vullo::emptyBoardOfSize(13);
    if (x > 0) board.setGreen(x, y);
    vullo::SilentHost host;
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
        form.solveBtnClick();
        const double s = seconds(Clock::now() - t0);
        windowTotal += s;
        state.SetIterationTime(s);
    }
    state.counters["core_ms"] = 1000 * coreTotal / static_cast<double>(state.iterations());
    state.counters["window_per_core"] = windowTotal / coreTotal;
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
    TForm1 form;
    form.show();
    double worst = 0;
    for (auto _ : state) {
        setUp(form, 0, 0);
        vullo::forgetSearches();
        Clock::time_point due;
        QTimer::singleShot(200, &form, [&] { form.stopBtn->click(); });
        due = Clock::now() + std::chrono::milliseconds(200);
        form.solveBtnClick();
        const double latency = seconds(Clock::now() - due);
        worst = std::max(worst, latency);
        state.SetIterationTime(latency);
    }
    state.counters["worst_ms"] = 1000 * worst;
}
BENCHMARK(StopLatency)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
