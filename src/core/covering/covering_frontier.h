// The dynamic programme behind the covering count (covering_count.h) and
// the random covering (random_covering.h), over the cells of a board in
// reading order.
//
// Its state is the frontier between the cells decided and the cells still
// to come: for each column, how many of that column's next cells a tile
// laid earlier already covers (0, 1 or 2). At an empty cell that nothing
// covers yet, a horizontal tile leaves 1 in each of the two columns after
// it, a vertical one 2 in its own column. A cell already taken on the board
// (the green tile, a tile kept) is never covered by a new tile and leaves
// every state as it is, so the programme skips it. A 13 x 13 board has at
// most a few thousand states at once.
#pragma once

#include <cstdint>
#include <vector>

#include "core/board/board.h"

namespace vullo::covering {

// 2 bits per column, column c (0-based) at bits 2c and 2c + 1.
using State = std::uint32_t;

constexpr State digitAt(State s, int col) { return (s >> (2 * col)) & 3; }
constexpr State digit(State value, int col) { return value << (2 * col); }

// One cell the programme decides, 0-based, with the tiles that fit there
// on the board as it is.
struct Step {
    int col = 0;
    int row = 0;
    bool fitsH = false;
    bool fitsV = false;
};

// The empty cells of the board in reading order; none for a dim that is
// not 1..maxDim.
std::vector<Step> stepsOf(const BoardModel& board);
// The same into `steps`, which keeps its memory from one board to the next.
void stepsOf(const BoardModel& board, std::vector<Step>& steps);

// The states a state leads to at a step: f(next) once for each.
template <class F>
void forEachSuccessor(const Step& st, State s, F f) {
    if (digitAt(s, st.col) != 0) {
        f(s - digit(1, st.col));
        return;
    }
    if (st.fitsH && digitAt(s, st.col + 1) == 0 && digitAt(s, st.col + 2) == 0)
        f(s | digit(1, st.col + 1) | digit(1, st.col + 2));
    if (st.fitsV) f(s | digit(2, st.col));
}

// The states of one stage of the programme with their counts, kept in an
// open-addressing hash table. They come out in the order they first went
// in, so a run is the same on every machine.
class Frontier {
public:
    Frontier() { resize(1024); }

    // Adds count to the state's count, through combine(old, count) when it
    // is there already.
    template <class Combine>
    void add(State s, std::uint64_t count, Combine combine) {
        std::size_t i = slotOf(s);
        while (keys_[i] != emptyKey) {
            if (keys_[i] == s) {
                counts_[i] = combine(counts_[i], count);
                return;
            }
            i = (i + 1) & mask_;
        }
        keys_[i] = s;
        counts_[i] = count;
        filled_.push_back(static_cast<std::uint32_t>(i));
        if (filled_.size() * 2 > keys_.size()) resize(keys_.size() * 2);
    }

    void clear() {
        for (std::uint32_t i : filled_) keys_[i] = emptyKey;
        filled_.clear();
    }

    bool empty() const { return filled_.empty(); }
    std::size_t size() const { return filled_.size(); }

    template <class F>
    void forEach(F f) const {
        for (std::uint32_t i : filled_) f(keys_[i], counts_[i]);
    }

    // 0 for a state that is not there.
    std::uint64_t countOf(State s) const {
        for (std::size_t i = slotOf(s); keys_[i] != emptyKey; i = (i + 1) & mask_)
            if (keys_[i] == s) return counts_[i];
        return 0;
    }

private:
    static constexpr State emptyKey = ~State{0};

    std::size_t slotOf(State s) const { return slotIn(s, mask_); }
    static std::size_t slotIn(State s, std::size_t mask) { return (s * 0x9E3779B1u >> 7) & mask; }
    void resize(std::size_t slots);

    std::vector<State> keys_;
    std::vector<std::uint64_t> counts_;
    std::vector<std::uint32_t> filled_;
    std::size_t mask_ = 0;
};

// Runs the programme from the empty frontier through the steps. Before each
// step, and once after the last, calls onStage(index, frontier) with the
// states reached so far (index = the step about to be made); stops early
// when no state is left. Returns the count of the state in which nothing is
// left over: the number of coverings (as combine adds them).
// Two frontiers for a sweep, kept from one sweep to the next on each thread
// so that their tables are allocated once, not at every count. A sweep's
// onStage must not start another sweep.
struct Frontiers {
    Frontier now;
    Frontier next;
};
Frontiers& scratchFrontiers();

template <class Combine, class OnStage>
std::uint64_t sweep(const std::vector<Step>& steps, Combine combine, OnStage onStage) {
    // Named references, not a structured binding: the lambdas below capture them.
    Frontiers& frontiers = scratchFrontiers();
    auto& now = frontiers.now;
    auto& next = frontiers.next;
    now.clear();
    now.add(0, 1, combine);
    for (std::size_t i = 0; i < steps.size(); ++i) {
        onStage(i, now);
        next.clear();
        now.forEach([&](State s, std::uint64_t n) {
            forEachSuccessor(steps[i], s, [&](State to) { next.add(to, n, combine); });
        });
        std::swap(now, next);
        if (now.empty()) return 0;
    }
    onStage(steps.size(), now);
    return now.countOf(0);
}

}  // namespace vullo::covering
