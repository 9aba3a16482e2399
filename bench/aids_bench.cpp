// What the green-cell discs and hints cost.
//
// GameHover/0 and /1: one pointer move on a 13 x 13 board with the green
// tile on (7, 7), the pointer going over every cell in turn (every move
// moves the marks), with the discs off (0) and switched on (1): the game's
// work per input, the discs' upkeep included.
// GamePuzzleHint/DIM: the hint in a level 3 puzzle of that size (seed 7),
// one H per iteration, the game alone: the first H names a deduction, the
// next lays or crosses out its tile; a puzzle the hints have filled is
// cleared of the laid tiles again (untimed).
// WindowHintKey/DIM: the H key on the real window, from the green tile
// alone on the board (on the diagonal, near the middle) to the full board, one key press per
// iteration, the board's drawing included; the board is set up again
// (untimed) when it is full. Counters: the median and worst time of one
// key press in milliseconds.
// WindowDiscsKey/DIM: the M key on the real window with the green tile
// and no other tile on the board, discs on and off in turn.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <algorithm>
#include <chrono>
#include <vector>

#include "core/search/coverable_cells.h"
#include "core/game/game.h"
#include "support/game_inputs.h"
#include "support/qt/form_driver.h"
#include "ui/Unit1.h"

namespace {

using namespace vullo;
using Clock = std::chrono::steady_clock;

void GameHover(benchmark::State& state) {
    // A 13 x 13 board with only the green tile on (7, 7).
    Game g = test::gameOn(13, 7, 7);
    if (state.range(0) == 1) g.apply(Command::of(Action::toggleDiscs));
    int cell = 0;
    for (auto _ : state) {
        const int x = 1 + cell % 13;
        const int y = 1 + cell / 13;
        cell = (cell + 1) % 169;
        benchmark::DoNotOptimize(g.apply(Command::at(Action::move, x, y)));
    }
}
BENCHMARK(GameHover)->Arg(0)->Arg(1);

void GamePuzzleHint(benchmark::State& state) {
    Game g;
    g.apply(Command::open(PuzzleName{static_cast<u8>(state.range(0)), 3, 7, puzzleGeneratorCurrent}));
    while (g.searching()) g.runSearch(1000, false);
    const Command hint = Command::of(Action::hint);
    for (auto _ : state) {
        if (g.board().tilesOnBoard() == g.board().tilesNeeded) {
            state.PauseTiming();
            g.apply(Command::of(Action::clear));
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(g.apply(hint));
    }
}
BENCHMARK(GamePuzzleHint)->Arg(7)->Arg(10)->Arg(13)->Unit(benchmark::kMicrosecond);

// Steps the window's size selector to `dim` and puts the green tile on the
// coverable cell of the main diagonal nearest the middle.
void setUp(TForm1& form, int dim) {
    int cell = (dim + 1) / 2;
    while (!greenCellCoverable(dim, cell, cell)) --cell;
    test::FormDriver(form).setUpBoard(dim, cell, cell);
}

// The key press as the window gets it from the desktop, and the paint.
double pressKey(TForm1& form, Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    const auto t0 = Clock::now();
    QApplication::sendEvent(&form, &press);
    QCoreApplication::processEvents();
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

void reportTimes(benchmark::State& state, std::vector<double> seconds) {
    if (seconds.empty()) return;
    std::sort(seconds.begin(), seconds.end());
    state.counters["median_ms"] = seconds[seconds.size() / 2] * 1e3;
    state.counters["worst_ms"] = seconds.back() * 1e3;
}

// One press of the key per iteration; a board the key has filled is set
// up again, untimed.
template <Qt::Key key>
void WindowKey(benchmark::State& state) {
    const int dim = static_cast<int>(state.range(0));
    TForm1 form;
    form.show();
    setUp(form, dim);
    std::vector<double> times;
    for (auto _ : state) {
        if (form.game().board().tilesOnBoard() == form.game().board().tilesNeeded) {
            state.PauseTiming();
            setUp(form, dim);
            state.ResumeTiming();
        }
        const double s = pressKey(form, key);
        state.SetIterationTime(s);
        times.push_back(s);
    }
    reportTimes(state, times);
}
BENCHMARK(WindowKey<Qt::Key_H>)
    ->Name("WindowHintKey")
    ->Arg(7)
    ->Arg(10)
    ->Arg(13)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(WindowKey<Qt::Key_M>)->Name("WindowDiscsKey")->Arg(13)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
