// Plain loop against the fast search, side by side.
//
// FastVsPlain/X/Y: the fast search on the slowest 13 x 13 positions, from
// an empty table each time (as a fresh vullo-solve starts), with a host
// that keeps nothing of what it is shown.
// The plain loop would need hours there, so its time is estimated: its
// rate, measured on a capped run of 20 million tiles, times the exact tile
// count (the same for both searches). Counters: tiles, plain_s (the
// estimate), ratio (plain time / fast time).
// Refuted/...: boards the plain loop refutes within seconds, both timed.
// Solvable/...: boards covered without a single step back, where the table
// is never used: the fast search must not be slower than the plain loop.
// TableMemory: the table's size, which does not depend on the board.
#include <benchmark/benchmark.h>

#include <chrono>

#include "core/search/fast_search.h"
#include "core/search/search.h"
#include "support/positions.h"
#include "support/scripted_host.h"

namespace {

using namespace vullo;
using test::HostScript;
using test::Position;
using test::ScriptedHost;

// Keeps nothing of what the search shows; asks to stop inside the nth
// progress report (0: never).
HostScript quiet(int stopAtReport = 0) { return {.stopAtReport = stopAtReport, .keepEvents = false}; }

using Clock = std::chrono::steady_clock;

// Tiles per second of the plain loop on a hard 13 x 13 board.
double plainRate() {
    static const double rate = [] {
        constexpr int reports = 20;
        BoardModel board = Position{13, 12, 13}.board();
        ScriptedHost host(board, quiet(reports));
        const auto t0 = Clock::now();
        const SearchOutcome out = plainSearch(board, host);
        const std::chrono::duration<double> s = Clock::now() - t0;
        return static_cast<double>(out.tilesLaid) / s.count();
    }();
    return rate;
}

SubtreeTable& benchTable() {
    static SubtreeTable table;
    return table;
}

void FastVsPlain(benchmark::State& state) {
    const int x = static_cast<int>(state.range(0));
    const int y = static_cast<int>(state.range(1));
    const double rate = plainRate();
    SubtreeTable& table = benchTable();
    std::uint64_t tiles = 0;
    double fastSeconds = 0;
    for (auto _ : state) {
        table.clear();
        BoardModel board = Position{13, x, y}.board();
        ScriptedHost host(board, quiet());
        const auto t0 = Clock::now();
        tiles = fastSearch(board, host, table).tilesLaid;
        const std::chrono::duration<double> s = Clock::now() - t0;
        state.SetIterationTime(s.count());
        fastSeconds += s.count();
    }
    fastSeconds /= static_cast<double>(state.iterations());
    const double plainSeconds = static_cast<double>(tiles) / rate;
    state.counters["tiles"] = static_cast<double>(tiles);
    state.counters["plain_s"] = plainSeconds;
    state.counters["ratio"] = plainSeconds / fastSeconds;
}
// The slowest positions for the plain loop (most tiles) and for the fast
// search, as scripts/bench.sh finds them; 0/0 is the board without green.
BENCHMARK(FastVsPlain)
    ->Args({0, 0})
    ->Args({11, 13})
    ->Args({12, 13})
    ->Args({9, 13})
    ->Args({3, 13})
    ->Args({5, 13})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

// Boards the plain loop refutes in a fraction of a second to a few seconds:
// both searches timed, from an empty table each time for the fast one.
template <bool fast>
void Refuted(benchmark::State& state) {
    const int dim = static_cast<int>(state.range(0));
    const int x = static_cast<int>(state.range(1));
    const int y = static_cast<int>(state.range(2));
    SubtreeTable& table = benchTable();
    std::uint64_t tiles = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (fast) table.clear();
        BoardModel board = Position{dim, x, y}.board();
        ScriptedHost host(board, quiet());
        state.ResumeTiming();
        tiles = (fast ? fastSearch(board, host, table) : plainSearch(board, host)).tilesLaid;
    }
    state.counters["tiles"] = static_cast<double>(tiles);
}
BENCHMARK(Refuted<false>)
    ->Name("Refuted/plain")
    ->Args({10, 5, 5})
    ->Args({11, 1, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(2);
BENCHMARK(Refuted<true>)
    ->Name("Refuted/fast")
    ->Args({10, 5, 5})
    ->Args({11, 1, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(2);

void PlainCapped(benchmark::State& state) {
    std::uint64_t tiles = 0;
    for (auto _ : state) {
        BoardModel board = Position{13, 12, 13}.board();
        ScriptedHost host(board, quiet(5));
        tiles += plainSearch(board, host).tilesLaid;
    }
    state.counters["tiles_per_s"] = benchmark::Counter(static_cast<double>(tiles), benchmark::Counter::kIsRate);
}
BENCHMARK(PlainCapped)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

template <bool fast>
void Solvable(benchmark::State& state) {
    const int dim = static_cast<int>(state.range(0));
    const int x = static_cast<int>(state.range(1));
    const int y = static_cast<int>(state.range(2));
    SubtreeTable& table = benchTable();
    for (auto _ : state) {
        BoardModel board = Position{dim, x, y}.board();
        ScriptedHost host(board, quiet());
        const SearchOutcome out = fast ? fastSearch(board, host, table) : plainSearch(board, host);
        benchmark::DoNotOptimize(out);
    }
}
// A few microseconds each, so the machine's other work shows: medians of
// repeated runs.
BENCHMARK(Solvable<false>)
    ->Name("Solvable/plain")
    ->Args({13, 7, 7})
    ->Args({13, 1, 13})
    ->Args({11, 6, 3})
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);
BENCHMARK(Solvable<true>)
    ->Name("Solvable/fast")
    ->Args({13, 7, 7})
    ->Args({13, 1, 13})
    ->Args({11, 6, 3})
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

void TableMemory(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(benchTable().bytes());
    state.counters["table_MiB"] = static_cast<double>(benchTable().bytes()) / (1 << 20);
}
BENCHMARK(TableMemory)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
