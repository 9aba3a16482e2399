// Reading a saved game that is not one, as large as the window reads (up
// to 64 MiB): what a damaged or hostile game.txt costs at start-up.
//
// OneLineOfManyFields/MB: the first line, then one line of a known key
// ("cursor") and two bytes a field ("cursor 1 1 1 ..."), MB megabytes in
// all; 60 is the case of 30 million fields. AStepOfManyFields/MB: the same
// fields on the history's step line. Counters: the text's bytes, the most
// heap the reading held at once beyond the text (read_peak_bytes), and
// that peak with the text itself per byte of text (bytes_per_text_byte),
// which is what the window holds, the file read into memory included.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "core/game/game_state_text.h"

namespace {

std::atomic<std::size_t> heapNow{0};
std::atomic<std::size_t> heapPeak{0};

void* counted(std::size_t size) {
    void* p = std::malloc(size == 0 ? 1 : size);
    if (!p) throw std::bad_alloc();
    const std::size_t now = heapNow += malloc_usable_size(p);
    std::size_t peak = heapPeak.load();
    while (now > peak && !heapPeak.compare_exchange_weak(peak, now)) {}
    return p;
}

void uncounted(void* p) {
    if (!p) return;
    heapNow -= malloc_usable_size(p);
    std::free(p);
}

}  // namespace

void* operator new(std::size_t size) { return counted(size); }
void* operator new[](std::size_t size) { return counted(size); }
void operator delete(void* p) noexcept { uncounted(p); }
void operator delete[](void* p) noexcept { uncounted(p); }
void operator delete(void* p, std::size_t) noexcept { uncounted(p); }
void operator delete[](void* p, std::size_t) noexcept { uncounted(p); }

namespace {

std::string manyFields(const std::string& before, std::size_t megabytes) {
    std::string text = "vullo-game 1\n" + before;
    const std::size_t size = megabytes * 1'000'000;
    text.reserve(size + 2);
    while (text.size() < size) text += " 1";
    text += '\n';
    return text;
}

void readAndMeasure(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        const std::size_t base = heapNow.load();
        heapPeak = base;
        const vullo::ReadGameState read = vullo::readGameState(text);
        const std::size_t peak = heapPeak.load() - base;
        benchmark::DoNotOptimize(read);
        if (read.state) state.SkipWithError("the text was taken");
        state.counters["text_bytes"] = static_cast<double>(text.size());
        state.counters["read_peak_bytes"] = static_cast<double>(peak);
        state.counters["bytes_per_text_byte"] =
            static_cast<double>(text.size() + peak) / static_cast<double>(text.size());
    }
}

void OneLineOfManyFields(benchmark::State& state) {
    readAndMeasure(state, manyFields("cursor", static_cast<std::size_t>(state.range(0))));
}
BENCHMARK(OneLineOfManyFields)->Arg(6)->Arg(60)->Iterations(3)->Unit(benchmark::kMillisecond);

void AStepOfManyFields(benchmark::State& state) {
    readAndMeasure(state, manyFields("board 4\nG...\n....\n....\n....\nhistory 1 0\nstep 4 4",
                                     static_cast<std::size_t>(state.range(0))));
}
BENCHMARK(AStepOfManyFields)->Arg(6)->Arg(60)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
