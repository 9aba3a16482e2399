// Exhaustive depth-first search for a covering of the board with 1 x 3
// tiles. Empty cells are filled in reading order; at each one the
// horizontal tile is tried before the vertical one. The search reports to
// its host at the top of every pass: a pause per tile in step mode,
// otherwise a progress text every progressInterval passes.
#pragma once

#include <array>
#include <cstdint>

#include "core/board/board.h"
#include "core/search/search_host.h"

namespace vullo {

enum SearchResult : u8 { resultNoSolution = 0, resultSolved = 1, resultAborted = 2 };

inline constexpr std::int32_t progressInterval = 1'000'000;

// Everything one run of the search keeps besides the board. Kept apart so
// that a run can be inspected, and resumed by another loop from any pass.
struct SearchState {
    std::array<Tile, maxTiles + 1> moveStack{};  // entries 1..56; 0 unused
    u8 depth = 0;
    u8 scanX = 1;
    u8 scanY = 1;
    std::int32_t countdown = progressInterval;
    std::uint32_t startTick = 0;
    std::uint64_t tilesLaid = 0;  // every tile laid, backed-up ones included

    SearchState() { moveStack.fill(Tile{kindNone, 0, 0}); }
};

struct SearchOutcome {
    SearchResult result = resultNoSolution;
    std::uint64_t tilesLaid = 0;
};

// Whole seconds of a progress report, halves to the even neighbour.
std::int64_t elapsedSeconds(std::uint32_t elapsedMs);

// The report point at the top of a pass, as the plain loop makes it: a step
// pause while step mode is on, else the progress countdown, with a progress
// report when the countdown runs out.
void reportPoint(SearchHost& host, SearchState& state);

// The two things a report point shows, shared by every implementation of
// the search. A step pause at state.depth: status, then wait; nothing at
// depth 0.
void stepPause(SearchHost& host, const SearchState& state);
// A progress report: the status with the elapsed seconds. Restarts the
// countdown.
void progressReport(SearchHost& host, SearchState& state);

// The plain search: one pass per tile laid, exactly as the algorithm reads.
// Preconditions: the board holds no tiles (the green tile may be placed)
// and the host's stop request is clear.
SearchOutcome plainSearch(BoardModel& board, SearchHost& host);

// Runs the plain loop from a state that some other loop brought the board
// to, entering at the top of a pass. state.tilesLaid goes on counting.
SearchResult plainSearchFrom(BoardModel& board, SearchHost& host, SearchState& state);

}  // namespace vullo
