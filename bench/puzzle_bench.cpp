// Making puzzles and counting coverings.
//
// MakePuzzle/DIM/LEVEL: one puzzle per iteration, each with the next seed
// from 0, so the time is an average over many puzzles; LEVEL 4 is the
// expert puzzle (the deepest level 3), over seeds 0 to 99. The small
// sizes' consecutive seeds reuse the draws of the seed before
// (distinct_boards.h): process_bench's Generate times each seed alone. Counters: toLay, the tiles left to
// lay; median_ms and worst_ms, the median and the slowest puzzle (goals for
// 13 x 13: level 3 at most 250 ms median and 1 s worst, the expert 1 s and
// 4 s); depth, the median deductions of the top rule.
// CountCoverings/13: the exact count on 13 x 13 with the green tile on
// (7, 7); CoveringsUpToTwo/13: the quick none / one / many on the same
// board.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

#include "core/covering/covering_count.h"
#include "core/puzzle/puzzle.h"
#include "core/puzzle/reasoning.h"

namespace {

using namespace vullo;

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void MakePuzzle(benchmark::State& state) {
    const auto dim = static_cast<u8>(state.range(0));
    const auto level = static_cast<u8>(state.range(1));
    std::uint64_t seed = 0;
    std::uint64_t toLay = 0;
    std::vector<double> ms;
    std::vector<double> depths;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const Puzzle p = makePuzzle({dim, level, seed++});
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        toLay += p.toLay.size();
        benchmark::DoNotOptimize(p.board);
        state.PauseTiming();
        depths.push_back(depthOf(p.board).topDeductions);
        state.ResumeTiming();
    }
    state.counters["toLay"] = benchmark::Counter(static_cast<double>(toLay), benchmark::Counter::kAvgIterations);
    state.counters["median_ms"] = median(ms);
    state.counters["worst_ms"] = ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end());
    state.counters["depth"] = median(depths);
}
BENCHMARK(MakePuzzle)->ArgsProduct({{4, 5, 7, 8, 10, 11, 13}, {1, 2, 3}})->Unit(benchmark::kMillisecond)->MinTime(2.0);
// The expert puzzle takes up to seconds: seeds 0 to 99, for a median and
// a worst that mean something.
BENCHMARK(MakePuzzle)
    ->Args({11, puzzleLevelExpert})
    ->Args({13, puzzleLevelExpert})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(100);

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
