// The exhaustive search of search.h, made fast without changing anything a
// host can observe: the same result, final board and tile count, a report
// at exactly the same passes with the same status, the same step pauses
// with the same board.
//
// How: the hot loop keeps the occupancy as one bit row per board row and
// writes the byte board only when someone can look at it (every step
// pause, a stop and the end). Every cell before the scan cell is covered
// and no tile reaches more than two rows below the scan row, so what the
// search does below a state depends only on the scan cell, the occupancy
// of the scan row and the two rows after it, and the fixed green tile. A
// subtree that was searched to the end without a covering is remembered in
// a SubtreeTable with the number of tiles laid in it; when the search meets
// that state again it adds the count instead of searching.
//
// Progress reports that fall inside such a subtree are made from its root,
// one after the other, as long as the host neither stops nor switches to
// step mode; the count of tiles says which passes they belong to. Only a
// report after which the exact state is needed makes the search go down to
// its pass, with the counts of the children of each state on the way from
// the table.
//
// The host's stepMode() and stopRequested() are read at entry and right
// after every report point, not at every pass: the host can only change
// them inside a report (its status or its wait for the step key). While
// step mode is on every pass is a report point, so then they are read at
// every pass, exactly as the plain loop does.
#pragma once

#include "core/search/search.h"
#include "core/search/subtree_table.h"

namespace vullo {

// Preconditions as for plainSearch(). The table may hold entries from
// earlier runs on any board: keys name the board size and the green tile.
SearchOutcome fastSearch(BoardModel& board, SearchHost& host, SubtreeTable& table);

// Resumes from a state the plain loop (or this one) brought the board to,
// entering at the top of a pass, as plainSearchFrom() does. The board must
// hold exactly the green tile (if placed) and the tiles on the move stack;
// with anything else on it the run stays exact but remembers nothing.
// Move-stack entries above the final depth are left unspecified.
SearchResult fastSearchFrom(BoardModel& board, SearchHost& host, SearchState& state, SubtreeTable& table);

}  // namespace vullo
