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
//
// KeptGameRead/ENTRIES: the start-up read of a game kept whole, a snapshot
// of 10,000 steps, and a journal of ENTRIES entries beside it (0: as the
// window leaves it when it closes; 999: the longest before a snapshot).
#include <benchmark/benchmark.h>

#include <string>

#include "core/game/game.h"
#include "core/game/game_journal.h"
#include "core/game/game_state_text.h"
#include "heap_counter.h"

using vullo::bench::heapNow;
using vullo::bench::heapPeak;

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

void KeptGameRead(benchmark::State& state) {
    using namespace vullo;
    Game game;
    game.apply(Command::toward(Action::moveCursor, dirRight));
    const auto move = [&game](int i) {
        game.apply(i % 2 ? Command::of(Action::liftAtCursor) : Command::toward(Action::layFromCursor, dirRight));
    };
    for (int i = 0; i < 10'000; ++i) move(i);
    GameJournal keeper;
    GameJournal::Write w = keeper.next(game);
    keeper.written();
    const std::string snapshot = w.text;
    std::string journal = w.journal;
    for (int i = 0; i < state.range(0); ++i) {
        move(i);
        journal += keeper.next(game).text;
        keeper.written();
    }
    for (auto _ : state) {
        Game back;
        back.readStateText(snapshot);
        benchmark::DoNotOptimize(replayJournal(back, snapshot, journal).taken);
    }
    state.counters["journal_bytes"] = static_cast<double>(journal.size());
}
BENCHMARK(KeptGameRead)->Arg(0)->Arg(100)->Arg(999)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
