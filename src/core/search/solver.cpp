/*
 * Binds the fast search to one table shared by all calls, so later searches can reuse earlier
 * counts.
 */
#include "core/search/solver.h"

#include "core/search/fast_search.h"

namespace vullo {

SubtreeTable& programSearchTable() {
    static SubtreeTable table;
    return table;
}

SearchOutcome search(BoardModel& board, SearchHost& host) { return fastSearch(board, host, programSearchTable()); }

void forgetSearches() { programSearchTable().clear(); }

}  // namespace vullo
