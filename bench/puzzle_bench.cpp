// Making puzzles and counting coverings.
//
// MakePuzzle/DIM/LEVEL: one puzzle per iteration, each with the next seed,
// so the time is an average over many puzzles (goal for 13 x 13 at level
// 3: at most 250 ms a puzzle). Counter: toLay, the tiles left to lay.
// CountCoverings/13: the exact count on 13 x 13 with the green tile on
// (7, 7); CoveringsUpToTwo/13: the quick none / one / many on the same
// board.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "core/covering/covering_count.h"
#include "core/puzzle/puzzle.h"

namespace {

using namespace vullo;

void MakePuzzle(benchmark::State& state) {
    const auto dim = static_cast<u8>(state.range(0));
    const auto level = static_cast<u8>(state.range(1));
    std::uint64_t seed = 1;
    std::uint64_t toLay = 0;
    for (auto _ : state) {
        const Puzzle p = makePuzzle({dim, level, seed++});
        toLay += p.toLay.size();
        benchmark::DoNotOptimize(p.board);
    }
    state.counters["toLay"] = benchmark::Counter(static_cast<double>(toLay), benchmark::Counter::kAvgIterations);
}
BENCHMARK(MakePuzzle)->ArgsProduct({{4, 5, 7, 8, 10, 11, 13}, {1, 2, 3}})->Unit(benchmark::kMillisecond)->MinTime(2.0);

BoardModel greenInTheMiddle(int dim) {
    BoardModel b = emptyBoardOfSize(static_cast<u8>(dim));
    b.setGreen(dim / 2 + 1, dim / 2 + 1);
    return b;
}

void CountCoverings(benchmark::State& state) {
    const BoardModel b = greenInTheMiddle(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(countCoverings(b));
}
BENCHMARK(CountCoverings)->Arg(13)->Unit(benchmark::kMillisecond);

void CoveringsUpToTwo(benchmark::State& state) {
    const BoardModel b = greenInTheMiddle(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(coveringsUpToTwo(b));
}
BENCHMARK(CoveringsUpToTwo)->Arg(13)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
