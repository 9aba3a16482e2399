// Whole runs of a search on a position, as the scripted host saw them, and
// the check that two runs showed and left exactly the same.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/search/search.h"
#include "positions.h"
#include "scripted_host.h"

namespace vullo::test {

struct RunRecord {
    int dim = 0;
    SearchResult result = resultNoSolution;
    std::uint64_t tilesLaid = 0;
    BoardModel::Array finalBoard{};
    std::vector<HostEvent> events;
    std::vector<std::uint64_t> reportPasses;
};

using SearchFn = std::function<SearchOutcome(BoardModel&, SearchHost&)>;

// Runs `search` on the position's board with a host following the script.
RunRecord record(const Position& start, const HostScript& script, const SearchFn& search);
// Runs `search` on a board as it is.
RunRecord record(BoardModel board, const HostScript& script, const SearchFn& search);

// Nonfatal expectations that two runs showed and left exactly the same;
// a differing event is reported with both boards as text.
void expectSameRun(const RunRecord& expected, const RunRecord& actual);

}  // namespace vullo::test
