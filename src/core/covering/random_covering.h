// A covering of a board drawn at random, every covering as likely as any
// other: the covering count's programme (covering_frontier.h) is run
// forward, and the covering is then drawn backward from its end, each step
// choosing among the states that lead to the one drawn after it in
// proportion to their counts. The counts of every state at every step are
// not all held at once: the draw runs the programme again segment by
// segment from stages kept on the way (a few hundred KB on 13 x 13, not
// 6 MB), and draws the same covering as with all of them.
#pragma once

#include <optional>
#include <vector>

#include "core/board/board.h"
#include "core/board/puzzle_random.h"

namespace vullo {

// The tiles that cover the board's empty cells, in reading order of their
// anchors (none on a full board), keeping every nonzero cell; nothing when
// the board has no covering.
std::optional<std::vector<Tile>> randomCovering(const BoardModel& board, PuzzleRandom& random);

}  // namespace vullo
