#include "core/solver.h"

#include "core/fast_search.h"

namespace vullo {

SearchOutcome search(BoardModel& board, SearchHost& host) {
    // One table for the whole program, made on the first search; what it
    // remembers stays valid for later searches on any board.
    static SubtreeTable table;
    return fastSearch(board, host, table);
}

}  // namespace vullo
