// What keeping the game costs the window: one key that lays or lifts a
// tile, painted and kept (an entry appended to the journal and synced, a
// new snapshot now and then, in a temporary folder), with a history of
// KEPT steps behind it (a snapshot holds up to 10,000 of them), against
// the same key with no file kept (0 steps, not kept: /0 with the counter
// kept = 0). Counters: median and worst ms of a key press, the mean CPU
// ms of one, and the sizes of the snapshot and the journal at the end.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <ctime>
#include <vector>

#include "core/game/game.h"
#include "support/game_inputs.h"
#include "ui/Unit1.h"

namespace {

using namespace vullo;
using Clock = std::chrono::steady_clock;

// A game on 10 x 10 with `steps` steps of laying and lifting one tile from
// the cursor, which shows on (1, 1).
Game gameWithSteps(int steps) {
    Game g = test::gameOn(10, 5, 5);
    g.apply(Command::toward(Action::moveCursor, dirRight));
    for (int i = 0; i < steps; ++i)
        g.apply(i % 2 ? Command::of(Action::liftAtCursor) : Command::toward(Action::layFromCursor, dirRight));
    return g;
}

double pressKey(TForm1& form, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    const auto t0 = Clock::now();
    QApplication::sendEvent(&form, &press);
    QCoreApplication::processEvents();
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

void WindowKeptKey(benchmark::State& state) {
    const int steps = static_cast<int>(state.range(0));
    const bool kept = state.range(1) != 0;
    QTemporaryDir dir;
    const QString path = dir.filePath("Vullo/game.txt");
    TForm1 form;
    if (kept) {
        const std::string text = gameWithSteps(steps).stateText();
        QDir().mkpath(dir.filePath("Vullo"));
        QFile file(path);
        file.open(QIODevice::WriteOnly);
        file.write(text.data(), static_cast<qint64>(text.size()));
        file.close();
        form.keepGameIn(path);
    } else {
        pressKey(form, Qt::Key_Right, Qt::NoModifier);
    }
    form.show();
    std::vector<double> times;
    const std::clock_t cpuStart = std::clock();
    bool lay = form.game().board().tileAt(1, 1) == std::nullopt;
    for (auto _ : state) {
        const double s =
            lay ? pressKey(form, Qt::Key_Right, Qt::ShiftModifier) : pressKey(form, Qt::Key_Delete, Qt::NoModifier);
        lay = !lay;
        state.SetIterationTime(s);
        times.push_back(s);
    }
    const double cpuMs = 1e3 * static_cast<double>(std::clock() - cpuStart) / CLOCKS_PER_SEC;
    std::sort(times.begin(), times.end());
    state.counters["cpu_ms"] = cpuMs / static_cast<double>(times.size());
    state.counters["median_ms"] = times[times.size() / 2] * 1e3;
    state.counters["worst_ms"] = times.back() * 1e3;
    state.counters["file_bytes"] = kept ? static_cast<double>(QFileInfo(path).size()) : 0;
    state.counters["journal_bytes"] = kept ? static_cast<double>(QFileInfo(path + ".journal").size()) : 0;
}
BENCHMARK(WindowKeptKey)
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1'000, 1})
    ->Args({5'000, 1})
    ->Args({10'000, 1})
    ->Args({200'000, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

}  // namespace
