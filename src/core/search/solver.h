// The search the program runs: the entry point the window and the
// command-line solver call.
#pragma once

#include "core/search/search.h"
#include "core/search/subtree_table.h"

namespace vullo {

// Preconditions as for plainSearch(): tiles cleared, stop request clear.
SearchOutcome search(BoardModel& board, SearchHost& host);

// The table of remembered subtrees that every search of the program shares,
// made on first use; what it remembers stays valid for later searches on
// any board.
SubtreeTable& programSearchTable();

// Forgets what earlier searches remembered, so that the next search costs
// what it would in a fresh program. Only benchmarks need this.
void forgetSearches();

}  // namespace vullo
