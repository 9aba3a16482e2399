/*
 * Counts a board's coverings, either exactly or only as none, one or many. Both functions run the
 * same frontier sweep and differ in the function they give it for adding two counts.
 */
#include "core/covering_count.h"

#include <algorithm>

#include "core/covering_frontier.h"

namespace vullo {
namespace {

bool dimInRange(const BoardModel& board) { return board.dim >= 1 && board.dim <= maxDim; }

}  // namespace

std::uint64_t countCoverings(const BoardModel& board) {
    if (!dimInRange(board)) return 0;
    return covering::sweep(
        covering::stepsOf(board), [](std::uint64_t a, std::uint64_t b) { return a + b; },
        [](std::size_t, const covering::Frontier&) {});
}

Coverings coveringsUpToTwo(const BoardModel& board) {
    if (!dimInRange(board)) return Coverings::none;
    // Capping each sum at 2 keeps none, one and more apart: 1 + 1 gives 2, and 2 + 2 gives 2
    // again.
    const std::uint64_t n = covering::sweep(
        covering::stepsOf(board), [](std::uint64_t a, std::uint64_t b) { return std::min<std::uint64_t>(a + b, 2); },
        [](std::size_t, const covering::Frontier&) {});
    return n == 0 ? Coverings::none : n == 1 ? Coverings::one : Coverings::many;
}

}  // namespace vullo
