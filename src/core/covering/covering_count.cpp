/*
 * Counts the ways to complete a board by running the covering programme over its empty cells,
 * exactly or capped at two. The plain counts hand the steps to sweep() and differ in how they add.
 * The version given a known covering runs the same loop itself, so that after each step it can
 * look up the state pathOf() recorded and stop early. It uses the same per-thread scratch
 * frontiers as sweep(), so neither may run inside the other.
 */
#include "core/covering/covering_count.h"

#include <algorithm>
#include <vector>

#include "core/covering/covering_frontier.h"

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
    // Capping each sum at 2 still keeps none, one and many apart, since counts are only ever
    // added: 1 + 1 gives 2, and 2 + 2 gives 2 again.
    const std::uint64_t n = covering::sweep(
        covering::stepsOf(board), [](std::uint64_t a, std::uint64_t b) { return std::min<std::uint64_t>(a + b, 2); },
        [](std::size_t, const covering::Frontier&) {});
    return n == 0 ? Coverings::none : n == 1 ? Coverings::one : Coverings::many;
}

namespace {

// The states the programme passes through along the covering laid on
// `covering`, after each step; false when that covering does not complete
// the board through these steps.
bool pathOf(const std::vector<covering::Step>& steps, const BoardModel& covering, std::vector<covering::State>& path) {
    using covering::digit;
    using covering::digitAt;
    path.clear();
    covering::State s = 0;
    for (const covering::Step& st : steps) {
        const u8 code = covering.cell(st.col + 1, st.row + 1);
        // The cases mirror forEachSuccessor(), covered cell first. Each move is thus one the count
        // makes too, and a finished path is a real covering of the board even if `covering`
        // disagrees with it elsewhere.
        if (digitAt(s, st.col) != 0)
            s -= digit(1, st.col);
        else if (code == cellHLeft && st.fitsH && digitAt(s, st.col + 1) == 0 && digitAt(s, st.col + 2) == 0)
            s |= digit(1, st.col + 1) | digit(1, st.col + 2);
        else if (code == cellVTop && st.fitsV)
            s |= digit(2, st.col);
        else
            return false;
        path.push_back(s);
    }
    return s == 0;
}

}  // namespace

Coverings coveringsUpToTwo(const BoardModel& board, const BoardModel& covering) {
    if (!dimInRange(board) || covering.dim != board.dim) return coveringsUpToTwo(board);
    const auto upToTwo = [](std::uint64_t a, std::uint64_t b) { return std::min<std::uint64_t>(a + b, 2); };
    // Kept per thread to reuse their memory; both are refilled on each call.
    thread_local std::vector<covering::Step> steps;
    thread_local std::vector<covering::State> path;
    covering::stepsOf(board, steps);
    const bool known = pathOf(steps, covering, path);
    // Named references, not a structured binding: the lambdas below capture them.
    covering::Frontiers& frontiers = covering::scratchFrontiers();
    auto& now = frontiers.now;
    auto& next = frontiers.next;
    now.clear();
    now.add(0, 1, upToTwo);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        next.clear();
        now.forEach([&](covering::State s, std::uint64_t n) {
            covering::forEachSuccessor(steps[i], s, [&](covering::State to) { next.add(to, n, upToTwo); });
        });
        std::swap(now, next);
        if (now.empty()) return Coverings::none;
        // After the swap `now` holds the states after step i, which is what path[i] recorded.
        // `known` is tested first because a failed pathOf() can leave path shorter than steps.
        if (known && now.countOf(path[i]) >= 2) return Coverings::many;
    }
    const std::uint64_t n = now.countOf(0);
    return n == 0 ? Coverings::none : n == 1 ? Coverings::one : Coverings::many;
}

}  // namespace vullo
