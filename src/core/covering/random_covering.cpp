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

// The stages of the steps [first, end) again, from the one kept for first:
// segment[k] is the stage before the step first + k, every count as the
// forward run had it. Precondition: no sweep is running.
void replay(const std::vector<covering::Step>& steps, std::size_t first, std::size_t end, Stage kept,
            std::vector<Stage>& segment) {
    covering::Frontier& next = covering::scratchFrontiers().next;
    const auto add = [](std::uint64_t a, std::uint64_t b) { return a + b; };
    segment[0] = std::move(kept);
    for (std::size_t i = first; i + 1 < end; ++i) {
        next.clear();
        // Not a structured binding: the lambda captures the count (clang 14, Emscripten's, refuses that).
        for (const auto& entry : segment[i - first]) {
            const std::uint64_t n = entry.second;
            covering::forEachSuccessor(steps[i], entry.first, [&](State to) { next.add(to, n, add); });
        }
        Stage& stage = segment[i + 1 - first];
        stage.clear();
        stage.reserve(next.size());
        next.forEach([&](State s, std::uint64_t n) { stage.emplace_back(s, n); });
    }
}

}  // namespace

std::optional<std::vector<Tile>> randomCovering(const BoardModel& board, PuzzleRandom& random) {
    if (board.dim < 1 || board.dim > maxDim) return std::nullopt;
    const std::vector<covering::Step> steps = covering::stepsOf(board);
    // Every stage at once would hold a 13 x 13 board's 169 stages of up to
    // a few thousand states (6 MB), which the browser's module keeps for
    // good once it has grown for them. So the forward run keeps one stage
    // in `span`, the first of each segment, and the draw runs the
    // programme again through each segment before it draws back through
    // it: about 2 * sqrt(steps) stages held, for one more forward run.
    std::size_t span = 1;
    while (span * span < steps.size()) ++span;
    std::vector<Stage> kept((steps.size() + span - 1) / span);
    const auto add = [](std::uint64_t a, std::uint64_t b) { return a + b; };
    const std::uint64_t total = covering::sweep(steps, add, [&](std::size_t i, const covering::Frontier& f) {
        if (i % span != 0 || i == steps.size()) return;
        Stage& stage = kept[i / span];
        stage.reserve(f.size());
        f.forEach([&](State s, std::uint64_t n) { stage.emplace_back(s, n); });
    });
    if (total == 0) return std::nullopt;

    // The inverse of covering::forEachSuccessor(), a segment at a time from the end.
    std::vector<Tile> tiles;
    std::vector<Stage> segment(span);
    State after = 0;
    for (std::size_t first = kept.empty() ? 0 : (kept.size() - 1) * span, end = steps.size(); end > 0;
         end = first, first -= std::min(first, span)) {
        replay(steps, first, end, std::move(kept[first / span]), segment);
        for (std::size_t i = end; i-- > first;) {
            const covering::Step& st = steps[i];
            const Stage& stage = segment[i - first];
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
            if (way.kind != kindNone)
                tiles.push_back({way.kind, static_cast<u8>(st.col + 1), static_cast<u8>(st.row + 1)});
            after = way.from;
        }
    }
    std::reverse(tiles.begin(), tiles.end());
    return tiles;
}

}  // namespace vullo
