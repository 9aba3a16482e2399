/*
 * Lists the cells the covering programme decides, with the tiles that fit at each, and grows the
 * hash table that holds its states.
 */
#include "core/covering/covering_frontier.h"

#include <utility>

namespace vullo::covering {

std::vector<Step> stepsOf(const BoardModel& board) {
    std::vector<Step> steps;
    stepsOf(board, steps);
    return steps;
}

void stepsOf(const BoardModel& board, std::vector<Step>& steps) {
    steps.clear();
    const int dim = board.dim;
    if (dim < 1 || dim > maxDim) return;
    const auto taken = [&](int col, int row) { return board.cell(col + 1, row + 1) != cellEmpty; };
    // The edge tests come first, so taken() is not asked about a cell off the board: with dim 4, a
    // horizontal tile can start no further than col 1.
    for (int row = 0; row < dim; ++row)
        for (int col = 0; col < dim; ++col)
            if (!taken(col, row))
                steps.push_back({col, row, col + 2 < dim && !taken(col + 1, row) && !taken(col + 2, row),
                                 row + 2 < dim && !taken(col, row + 1) && !taken(col, row + 2)});
}

Frontiers& scratchFrontiers() {
    thread_local Frontiers frontiers;
    return frontiers;
}

void Frontier::resize(std::size_t slots) {
    std::vector<State> keys(slots, emptyKey);
    std::vector<std::uint64_t> counts(slots);
    std::vector<std::uint32_t> filled;
    filled.reserve(slots / 2 + 1);
    // Works as a mask only for a power of two, which 1024 and its doublings are.
    const std::size_t mask = slots - 1;
    // Going through filled_ keeps the order of first insertion that forEach() follows. The keys
    // are distinct, so a probe looks only for an empty slot.
    for (std::uint32_t i : filled_) {
        std::size_t j = slotIn(keys_[i], mask);
        while (keys[j] != emptyKey) j = (j + 1) & mask;
        keys[j] = keys_[i];
        counts[j] = counts_[i];
        filled.push_back(static_cast<std::uint32_t>(j));
    }
    keys_ = std::move(keys);
    counts_ = std::move(counts);
    filled_ = std::move(filled);
    mask_ = mask;
}

}  // namespace vullo::covering
