// The undo history and the game's state text under long play.
//
// LayAndLift: 200,000 steps on a 10 x 10 board, a tile laid from the
// keyboard's cursor and lifted again, through Game::apply. Counters: the
// history's memory in bytes (history_bytes), the steps it keeps, and how
// much the process's resident memory grew (rss_growth_bytes).
// AcrossGames: 200,000 steps across some 400 games on 10 x 10: a new
// puzzle, a tile laid and lifted in it 250 times, and the clears that end it, each
// game kept whole by the step that replaces it. The same counters, and
// how many steps undo walks back (steps_kept).
// UndoOneStep, RedoOneStep: one undo (redo) of such a history, through
// Game::apply, the board and view brought up to date included.
// StateText, ReadStateText: writing and reading the game's state text
// after those steps (it keeps the most recent 10,000): what the window and
// the page pay for keeping the game after each change. Counter: text_bytes.
// ReadStateTextOfPuzzles/dim/level/puzzles: reading a game of that many
// puzzles, each set out and one tile laid in it; every puzzle of the
// history is made once as the reader checks its given tiles.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "core/game/game.h"
#include "support/game_inputs.h"

namespace {

using namespace vullo;

constexpr int layAndLiftSteps = 200'000;

// The process's resident memory in bytes.
double residentBytes() {
    std::ifstream statm("/proc/self/statm");
    double pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * 4096;
}

Game gameAfterLayAndLift() {
    Game g = test::gameOn(10, 5, 5);
    g.apply(Command::toward(Action::moveCursor, dirRight));  // shows the cursor on (1, 1)
    for (int i = 0; i < layAndLiftSteps / 2; ++i) {
        g.apply(Command::toward(Action::layFromCursor, dirRight));
        g.apply(Command::of(Action::liftAtCursor));
    }
    return g;
}

void LayAndLift(benchmark::State& state) {
    for (auto _ : state) {
        const double before = residentBytes();
        Game g = gameAfterLayAndLift();
        state.counters["rss_growth_bytes"] = residentBytes() - before;
        state.counters["history_bytes"] = static_cast<double>(g.history().bytes());
        state.counters["steps_kept"] = static_cast<double>(g.history().steps());
        benchmark::DoNotOptimize(g);
    }
}
BENCHMARK(LayAndLift)->Iterations(3)->Unit(benchmark::kMillisecond);

constexpr int acrossGamesSteps = 200'000;
constexpr u8 roundTheBoard[] = {dirRight, dirDown, dirLeft, dirUp};

void AcrossGames(benchmark::State& state) {
    for (auto _ : state) {
        const double before = residentBytes();
        Game g = test::gameOn(10, 5, 5);
        g.seedPuzzles(1);
        g.apply(Command::of(Action::showCursor));
        int steps = 0;
        while (steps < acrossGamesSteps) {
            g.apply(Command::puzzle(2));
            ++steps;
            // A tile of the player's laid and lifted 250 times where the
            // cursor, going round the board, first finds room for one.
            for (int i = 0; i < 40 && steps < acrossGamesSteps; ++i) {
                g.apply(Command::toward(Action::moveCursor, roundTheBoard[(i / 10) % 4]));
                const auto fits = std::find_if(directions.begin(), directions.end(), [&](const Direction& d) {
                    return (g.board().candidateSet(g.cursor().x, g.cursor().y).set & d.bit) != 0;
                });
                if (fits == directions.end()) continue;
                for (int k = 0; k < 250; ++k) {
                    g.apply(Command::toward(Action::layFromCursor, fits->bit));
                    g.apply(Command::of(Action::liftAtCursor));
                }
                steps += 500;
                break;
            }
            // The first clear ends the puzzle, the second lifts the green tile.
            g.apply(Command::of(Action::clear));
            g.apply(Command::of(Action::clear));
            steps += 2;
        }
        state.counters["rss_growth_bytes"] = residentBytes() - before;
        state.counters["history_bytes"] = static_cast<double>(g.history().bytes());
        state.counters["steps_kept"] = static_cast<double>(g.history().steps());
        benchmark::DoNotOptimize(g);
    }
}
BENCHMARK(AcrossGames)->Iterations(1)->Unit(benchmark::kMillisecond);

// One undo or redo per iteration; at the end of the history the other way
// back is walked, untimed.
template <Action way, Action back>
void OneStep(benchmark::State& state) {
    Game g = gameAfterLayAndLift();
    if (way == Action::redo)
        while (g.history().canUndo()) g.apply(Command::of(Action::undo));
    const auto can = [&g] { return way == Action::undo ? g.history().canUndo() : g.history().canRedo(); };
    for (auto _ : state) {
        if (!can()) {
            state.PauseTiming();
            while (g.apply(Command::of(back)).status) {}
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(g.apply(Command::of(way)));
    }
}
BENCHMARK(OneStep<Action::undo, Action::redo>)->Name("UndoOneStep");
BENCHMARK(OneStep<Action::redo, Action::undo>)->Name("RedoOneStep");

void StateText(benchmark::State& state) {
    const Game g = gameAfterLayAndLift();
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = g.stateText();
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.counters["text_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(StateText)->Unit(benchmark::kMillisecond);

void ReadStateText(benchmark::State& state) {
    const std::string text = gameAfterLayAndLift().stateText();
    for (auto _ : state) {
        Game g;
        benchmark::DoNotOptimize(g.readStateText(text));
    }
    state.counters["text_bytes"] = static_cast<double>(text.size());
}
BENCHMARK(ReadStateText)->Unit(benchmark::kMillisecond);

// A game of puzzles one after the other, each set out by the new-puzzle
// key with one tile laid in it, as a player who tries many leaves it.
std::string puzzlesText(int dim, int level, int puzzles) {
    Game g = test::gameOn(dim, 1, 1);
    for (int i = 0; i < puzzles; ++i) {
        g.apply(Command::puzzle(level));
        while (g.searching()) g.runSearch(1000, false);
        g.apply(Command::of(Action::hint));
        g.apply(Command::of(Action::hint));
    }
    return g.stateText();
}

void ReadStateTextOfPuzzles(benchmark::State& state) {
    const int dim = static_cast<int>(state.range(0));
    const std::string text = puzzlesText(dim, static_cast<int>(state.range(1)), static_cast<int>(state.range(2)));
    for (auto _ : state) {
        Game g;
        if (g.readStateText(text)) state.SkipWithError("the text was refused");
    }
    state.counters["text_bytes"] = static_cast<double>(text.size());
}
BENCHMARK(ReadStateTextOfPuzzles)
    ->ArgNames({"dim", "level", "puzzles"})
    ->Args({10, 2, 100})
    ->Args({13, 1, 10})
    ->Args({13, 3, 3})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
