#include "core/solver.h"

#include "core/fast_search.h"

namespace vullo {

namespace {
// One table for the whole program, made on the first search; what it
// remembers stays valid for later searches on any board.
SubtreeTable& programTable() {
    static SubtreeTable table;
    return table;
}
}  // namespace

SearchOutcome search(BoardModel& board, SearchHost& host) { return fastSearch(board, host, programTable()); }

void forgetSearches() { programTable().clear(); }

}  // namespace vullo
