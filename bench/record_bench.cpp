// The record at its cap, as every write now handles it: read its text,
// merge it with the writer's record, add a solve (which folds a day) and
// write the text again.
#include <benchmark/benchmark.h>

#include "core/puzzle/daily_puzzle.h"
#include "core/puzzle/play_record.h"

namespace {

const std::int64_t firstDay = *vullo::dayOfDate(2026, 1, 1);

// A record at its cap: 50 solves a day, the day's puzzle among them.
vullo::PlayRecord fullRecord() {
    vullo::PlayRecord r;
    for (std::uint64_t i = 0; i < vullo::PlayRecord::solvesKept + 200; ++i) {
        const std::int64_t day = firstDay + static_cast<std::int64_t>(i / 50);
        r.add(i % 50 ? vullo::PuzzleSolved{vullo::PuzzleName{10, 2, i}, 61'000, 1, day, false}
                     : vullo::PuzzleSolved{vullo::dailyPuzzle(day), 95'000, 0, day, true});
    }
    return r;
}

void BM_ReadFullRecord(benchmark::State& state) {
    const std::string text = fullRecord().text();
    for (auto _ : state) benchmark::DoNotOptimize(vullo::readPlayRecord(text));
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ReadFullRecord)->Unit(benchmark::kMillisecond);

void BM_WriteCycleOfAFullRecord(benchmark::State& state) {
    const vullo::PlayRecord kept = fullRecord();
    const std::string text = kept.text();
    std::uint64_t seed = 1'000'000;
    for (auto _ : state) {
        vullo::PlayRecord mine = kept;
        mine.add({vullo::PuzzleName{8, 2, ++seed}, 30'000, 0, firstDay + 200, false});
        vullo::PlayRecord onDisk = *vullo::readPlayRecord(text).record;
        onDisk.merge(mine);
        benchmark::DoNotOptimize(onDisk.text());
    }
}
BENCHMARK(BM_WriteCycleOfAFullRecord)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
