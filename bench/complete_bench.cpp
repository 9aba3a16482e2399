// Completing boards a player can make: how long completeBoard takes.
//
// HandPlayed/DIM/P: boards from random hand play on DIM x DIM: the green
// tile on a random cell (on a coverable cell in P percent of the boards,
// since only those take a search), then 0 to tilesNeeded hand moves, each
// laying a random tile that fits or, one time in seven, lifting one.
// Every board is timed alone with an empty table, as the first call of a
// fresh program would see it (its memory pages already touched); the 20
// slowest are timed five times more and keep their best time, so that a
// board that was only interrupted is not taken for a slow one.
// Counters: boards, solved, and the median, 99th percentile and worst time
// of one call in microseconds; the slowest board goes to standard error.
// GreenAndOneTile/DIM: every board with the green tile on a coverable cell
// and one tile anywhere. GreenAndTwoTiles/DIM: random boards of that kind
// with two tiles.
// Hardest/N: the slowest boards random searches for slow boards found,
// each timed with an empty table.
// HintPlay/DIM: a player who keeps asking for a hint: one table for all
// 200 games, one call per move; the player lays the hint, or, one move in
// five, a random tile, and lifts a tile when no covering is left. Counters
// as above, per call (the slowest calls timed again with an empty table).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "core/board/board_text.h"
#include "core/search/complete.h"
#include "core/search/coverable_cells.h"
#include "support/hand_play_boards.h"

namespace {

using namespace vullo;
using Clock = std::chrono::steady_clock;

CompletionTable& benchTable() {
    static CompletionTable table;
    return table;
}

struct Timed {
    double us;
    bool solved;
};

Timed timeCompletion(const BoardModel& board, CompletionTable& table) {
    const auto t0 = Clock::now();
    const Completion c = completeBoard(board, table);
    const std::chrono::duration<double, std::micro> d = Clock::now() - t0;
    benchmark::DoNotOptimize(c);
    return {d.count(), c.solved()};
}

// The board's time can only grow by what else runs on the machine, so the
// slowest boards are timed again, each five times with an empty table,
// and keep their best time. Sorts us (time, board index) by time.
void retimeSlowest(std::vector<std::pair<double, std::size_t>>& us, const std::vector<BoardModel>& boards) {
    constexpr std::size_t retimed = 20;
    constexpr int repeats = 5;
    CompletionTable& table = benchTable();
    std::sort(us.begin(), us.end());
    for (std::size_t k = us.size() - std::min(retimed, us.size()); k < us.size(); ++k)
        for (int r = 0; r < repeats; ++r) {
            table.clear();
            us[k].first = std::min(us[k].first, timeCompletion(boards[us[k].second], table).us);
        }
    std::sort(us.begin(), us.end());
}

// Counters of a run: the median, 99th percentile and worst time of one
// call; the slowest board is printed.
void reportSpread(benchmark::State& state, const std::vector<std::pair<double, std::size_t>>& us,
                  const std::vector<BoardModel>& boards, int solved, const std::string& family) {
    state.counters["boards"] = static_cast<double>(us.size());
    state.counters["solved"] = solved;
    state.counters["median_us"] = us[us.size() / 2].first;
    state.counters["p99_us"] = us[us.size() * 99 / 100].first;
    state.counters["worst_us"] = us.back().first;
    std::fprintf(stderr, "%s: slowest board, %.1f us\n%s", family.c_str(), us.back().first,
                 boardToText(boards[us.back().second]).c_str());
}

// Times every board alone, each with an empty table.
void timeEach(benchmark::State& state, const std::vector<BoardModel>& boards, const std::string& family) {
    CompletionTable& table = benchTable();
    std::vector<std::pair<double, std::size_t>> us;
    int solved = 0;
    for (auto _ : state) {
        us.clear();
        solved = 0;
        for (std::size_t i = 0; i < boards.size(); ++i) {
            table.clear();
            const Timed t = timeCompletion(boards[i], table);
            us.push_back({t.us, i});
            solved += t.solved;
        }
        retimeSlowest(us, boards);
    }
    reportSpread(state, us, boards, solved, family);
}

void HandPlayed(benchmark::State& state) {
    const int dim = static_cast<int>(state.range(0));
    const double coverableShare = static_cast<double>(state.range(1)) / 100.0;
    constexpr int boardCount = 4000;
    std::mt19937_64 rng(static_cast<std::uint64_t>(dim) * 1000 + static_cast<std::uint64_t>(state.range(1)));
    std::vector<BoardModel> boards;
    for (int i = 0; i < boardCount; ++i) {
        test::HandPlay play;
        play.moves = std::uniform_int_distribution<int>(0, tilesNeededFor(static_cast<u8>(dim)))(rng);
        play.liftChance = 1.0 / 7;
        play.coverableGreenChance = coverableShare;
        boards.push_back(test::handPlayBoard(dim, play, rng));
    }
    timeEach(state, boards, "HandPlayed/" + std::to_string(dim) + "/" + std::to_string(state.range(1)));
}

void GreenAndOneTile(benchmark::State& state) {
    const int dim = static_cast<int>(state.range(0));
    std::vector<BoardModel> boards;
    for (int y = 1; y <= dim; ++y)
        for (int x = 1; x <= dim; ++x) {
            if (!greenCellCoverable(dim, x, y)) continue;
            BoardModel b = emptyBoardOfSize(static_cast<u8>(dim));
            b.setGreen(x, y);
            for (const Tile& t : test::legalTiles(b)) {
                BoardModel withTile = b;
                withTile.layTile(t.kind, t.x, t.y);
                boards.push_back(withTile);
            }
        }
    timeEach(state, boards, "GreenAndOneTile/" + std::to_string(dim));
}

void GreenAndTwoTiles(benchmark::State& state) {
    const int dim = static_cast<int>(state.range(0));
    std::mt19937_64 rng(static_cast<std::uint64_t>(dim) * 17);
    std::vector<BoardModel> boards;
    for (int i = 0; i < 6000; ++i) {
        test::HandPlay play;
        play.moves = 2;
        play.liftChance = 0;
        play.coverableGreenChance = 1;
        boards.push_back(test::handPlayBoard(dim, play, rng));
    }
    timeEach(state, boards, "GreenAndTwoTiles/" + std::to_string(dim));
}

// Found by hill climbing on the number of states searched: start from the
// green tile alone, lay, lift, move tiles or the green tile at random,
// keep any change that makes the search work at least as hard.
const char* const hardestBoards[] = {
    ".............\n"
    ".............\n"
    ".............\n"
    ".............\n"
    ".............\n"
    ".............\n"
    ".............\n"
    ".............\n"
    ".............\n"
    ".........G...\n"
    "........<->..\n"
    "......<-><->.\n"
    ".<->.........\n",
    ".............\n"
    ".............\n"
    ".............\n"
    ".............\n"
    ".............\n"
    ".............\n"
    ".............\n"
    ".............\n"
    ".............\n"
    ".............\n"
    ".......<->...\n"
    "........<->..\n"
    "<->G..<->....\n",
    ".............\n"
    ".............\n"
    ".............\n"
    ".............\n"
    ".............\n"
    ".............\n"
    ".............\n"
    ".............\n"
    ".............\n"
    "......G......\n"
    ".............\n"
    "....<->......\n"
    "..<->....<->.\n",
};

void Hardest(benchmark::State& state) {
    const ParsedBoard parsed = boardFromText(hardestBoards[state.range(0)]);
    if (!parsed.board) {
        state.SkipWithError(describe(parsed.error).c_str());
        return;
    }
    CompletionTable& table = benchTable();
    Completion c;
    for (auto _ : state) {
        state.PauseTiming();
        table.clear();
        state.ResumeTiming();
        c = completeBoard(*parsed.board, table);
    }
    state.counters["solved"] = c.solved();
    state.counters["tiles"] = static_cast<double>(c.tilesLaid);
    state.counters["states"] = static_cast<double>(c.statesSearched);
    state.counters["entries"] = static_cast<double>(table.entries());
}

void HintPlay(benchmark::State& state) {
    const int dim = static_cast<int>(state.range(0));
    std::mt19937_64 rng(static_cast<std::uint64_t>(dim) * 31);
    std::uniform_real_distribution<double> chance(0.0, 1.0);
    CompletionTable& table = benchTable();
    std::vector<BoardModel> boards;
    std::vector<std::pair<double, std::size_t>> us;
    int solved = 0;
    for (auto _ : state) {
        table.clear();
        boards.clear();
        us.clear();
        solved = 0;
        for (int game = 0; game < 200; ++game) {
            test::HandPlay start;
            start.moves = 0;
            start.coverableGreenChance = 1;
            BoardModel b = test::handPlayBoard(dim, start, rng);
            for (int move = 0; move < 3 * tilesNeededFor(static_cast<u8>(dim)); ++move) {
                const Timed t = timeCompletion(b, table);
                us.push_back({t.us, boards.size()});
                boards.push_back(b);
                solved += t.solved;
                const Completion c = completeBoard(b, table);
                if (c.solved() && c.tiles.empty()) break;
                const std::vector<Tile> laid = test::tilesOn(b);
                const std::vector<Tile> free = test::legalTiles(b);
                if (!c.solved() && !laid.empty()) {
                    const Tile tile = laid[std::uniform_int_distribution<std::size_t>(0, laid.size() - 1)(rng)];
                    b.liftTile(tile.kind, tile.x, tile.y);
                } else if (chance(rng) < 0.2 && !free.empty()) {
                    const Tile tile = free[std::uniform_int_distribution<std::size_t>(0, free.size() - 1)(rng)];
                    b.layTile(tile.kind, tile.x, tile.y);
                } else if (c.solved()) {
                    b.layTile(c.tiles.front().kind, c.tiles.front().x, c.tiles.front().y);
                }
            }
        }
        retimeSlowest(us, boards);
    }
    reportSpread(state, us, boards, solved, "HintPlay/" + std::to_string(dim));
}

}  // namespace

BENCHMARK(HandPlayed)
    ->ArgsProduct({{4, 5, 7, 8, 10, 11, 13}, {0, 100}})
    ->ArgNames({"dim", "coverable_pct"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(GreenAndOneTile)->Arg(11)->Arg(13)->ArgName("dim")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(GreenAndTwoTiles)->Arg(11)->Arg(13)->ArgName("dim")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Hardest)->DenseRange(0, std::size(hardestBoards) - 1)->Unit(benchmark::kMillisecond);
BENCHMARK(HintPlay)->Arg(10)->Arg(13)->ArgName("dim")->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
