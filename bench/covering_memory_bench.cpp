// The memory a random covering holds while it is drawn, the first step of
// making every puzzle. The browser's module cannot give memory back, so
// its peak stays with the page for good: it is what a 13 x 13 puzzle
// costs the page at most.
//
// RandomCovering/DIM: one covering per iteration of an empty board of that
// side with the green tile on each cell in turn. Counters: peak_bytes, the
// most the heap held at once during one draw beyond what it held before
// (the covering programme's two frontiers, kept from one draw to the next,
// are warmed up first and not counted); worst_green, the cell (as
// 100 * x + y) where that peak came.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "core/board/puzzle_random.h"
#include "core/covering/random_covering.h"
#include "heap_counter.h"

using vullo::bench::heapNow;
using vullo::bench::heapPeak;

namespace {

using namespace vullo;

void RandomCovering(benchmark::State& state) {
    const auto dim = static_cast<u8>(state.range(0));
    PuzzleRandom random(1);
    const auto boardWithGreenOn = [dim](int cell) {
        BoardModel b = emptyBoardOfSize(dim);
        b.setGreen(static_cast<u8>(cell % dim + 1), static_cast<u8>(cell / dim + 1));
        return b;
    };
    // Every green cell once, so that the frontiers have their largest tables.
    for (int cell = 0; cell < dim * dim; ++cell)
        benchmark::DoNotOptimize(randomCovering(boardWithGreenOn(cell), random));
    std::size_t worst = 0;
    int worstCell = 0;
    int cell = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const BoardModel b = boardWithGreenOn(cell);
        const std::size_t base = heapNow.load();
        heapPeak = base;
        state.ResumeTiming();
        benchmark::DoNotOptimize(randomCovering(b, random));
        state.PauseTiming();
        if (heapPeak.load() - base > worst) {
            worst = heapPeak.load() - base;
            worstCell = 100 * (cell % dim + 1) + cell / dim + 1;
        }
        cell = (cell + 1) % (dim * dim);
        state.ResumeTiming();
    }
    state.counters["peak_bytes"] = static_cast<double>(worst);
    state.counters["worst_green"] = worstCell;
}
BENCHMARK(RandomCovering)->Arg(10)->Arg(11)->Arg(13)->Unit(benchmark::kMillisecond)->MinTime(1.0);

}  // namespace

BENCHMARK_MAIN();
