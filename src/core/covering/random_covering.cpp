#include "core/covering/random_covering.h"

#include <algorithm>
#include <utility>

#include "core/covering/covering_frontier.h"

namespace vullo {
namespace {

using covering::digit;
using covering::digitAt;
using covering::State;

// The states before one step with their counts, in the frontier's order.
// The draw looks up at most two states per stage, once: a scan costs less
// than sorting every stage for a binary search.
using Stage = std::vector<std::pair<State, std::uint64_t>>;

std::uint64_t countIn(const Stage& stage, State s) {
    for (const auto& [state, count] : stage)
        if (state == s) return count;
    return 0;
}

// A state before a step that leads to a given state after it, with its
// count and the tile the step lays on the way (kindNone: the cell was
// covered already).
struct Way {
    State from = 0;
    std::uint64_t count = 0;
    char kind = kindNone;
};

}  // namespace

std::optional<std::vector<Tile>> randomCovering(const BoardModel& board, PuzzleRandom& random) {
    if (board.dim < 1 || board.dim > maxDim) return std::nullopt;
    const std::vector<covering::Step> steps = covering::stepsOf(board);
    std::vector<Stage> stages(steps.size() + 1);
    const auto add = [](std::uint64_t a, std::uint64_t b) { return a + b; };
    const std::uint64_t total = covering::sweep(steps, add, [&](std::size_t i, const covering::Frontier& f) {
        Stage& stage = stages[i];
        stage.reserve(f.size());
        f.forEach([&](State s, std::uint64_t n) { stage.emplace_back(s, n); });
    });
    if (total == 0) return std::nullopt;

    // The inverse of covering::forEachSuccessor().
    std::vector<Tile> tiles;
    State after = 0;
    for (std::size_t i = steps.size(); i-- > 0;) {
        const covering::Step& st = steps[i];
        const Stage& stage = stages[i];
        Way ways[2];
        int n = 0;
        const auto consider = [&](State from, char kind) {
            if (const std::uint64_t count = countIn(stage, from)) ways[n++] = {from, count, kind};
        };
        const State d = digitAt(after, st.col);
        if (d < 2) consider(after + digit(1, st.col), kindNone);
        if (d == 0 && st.fitsH && digitAt(after, st.col + 1) == 1 && digitAt(after, st.col + 2) == 1)
            consider(after - digit(1, st.col + 1) - digit(1, st.col + 2), kindH);
        if (d == 2 && st.fitsV) consider(after - digit(2, st.col), kindV);

        const std::uint64_t pick = random.below(n == 2 ? ways[0].count + ways[1].count : ways[0].count);
        const Way& way = pick < ways[0].count ? ways[0] : ways[1];
        if (way.kind != kindNone) tiles.push_back({way.kind, static_cast<u8>(st.col + 1), static_cast<u8>(st.row + 1)});
        after = way.from;
    }
    std::reverse(tiles.begin(), tiles.end());
    return tiles;
}

}  // namespace vullo
