#include "core/solver.h"

namespace vullo {

SearchOutcome search(BoardModel& board, SearchHost& host) { return plainSearch(board, host); }

}  // namespace vullo
