// How deep a board's reasoning goes, worked out plainly to check the fast
// depthOf() (core/puzzle/reasoning.h) against: the rules as written in
// reasoning.h over a list of every tile of the board and a flag per tile,
// each check done whole on a copy of the board, nothing kept between two.
//
// The grade is the first level whose rules cover the board. At that grade
// the top rule's deductions are counted as a hint gives them: the easier
// rules until they change nothing, then the top rule's first tile in
// reading order (across before down from the same cell) ruled out, again
// and again.
#pragma once

#include <vector>

#include "core/board/board.h"
#include "core/puzzle/reasoning.h"

namespace vullo::test {

class PlainDepth {
public:
    explicit PlainDepth(const BoardModel& board) : dim_(board.dim) {
        filled_.assign(static_cast<std::size_t>(dim_ * dim_), false);
        for (int y = 1; y <= dim_; ++y)
            for (int x = 1; x <= dim_; ++x) filled_[at(x, y)] = board.cell(x, y) != cellEmpty;
        for (int y = 1; y <= dim_; ++y)
            for (int x = 1; x <= dim_; ++x) {
                if (x + 2 <= dim_) tiles_.push_back(Tile{kindH, static_cast<u8>(x), static_cast<u8>(y)});
                if (y + 2 <= dim_) tiles_.push_back(Tile{kindV, static_cast<u8>(x), static_cast<u8>(y)});
            }
        ruledOut_.assign(tiles_.size(), false);
        givenTiles_ = board.tilesOnBoard();
    }

    ReasoningDepth depth() const {
        ReasoningDepth d;
        d.givenTiles = givenTiles_;
        d.grade = grade();
        if (d.grade < 1 || d.grade > gradeTop) return d;
        PlainDepth s = *this;
        if (d.grade == 1) {
            d.topDeductions = s.emptyCells() / 3;
            return d;
        }
        for (;;) {
            s.settle(d.grade - 1);
            if (s.full() || s.deadEnd()) break;
            const int t = s.firstRuledOutBy(d.grade);
            if (t < 0) break;
            if (d.topDeductions++ == 0) d.laidBefore = s.laid_;
            s.ruledOut_[static_cast<std::size_t>(t)] = true;
        }
        return d;
    }

    int grade() const {
        for (int level = 1; level <= gradeTop; ++level) {
            PlainDepth s = *this;
            s.settle(level);
            if (s.full()) return level;
            if (s.deadEnd()) return gradeUnsolvable;
        }
        return gradeBeyondRules;
    }

private:
    std::size_t at(int x, int y) const { return static_cast<std::size_t>((y - 1) * dim_ + x - 1); }

    std::vector<std::size_t> cellsOf(const Tile& t) const {
        if (t.kind == kindH) return {at(t.x, t.y), at(t.x + 1, t.y), at(t.x + 2, t.y)};
        return {at(t.x, t.y), at(t.x, t.y + 1), at(t.x, t.y + 2)};
    }
    bool possible(std::size_t t) const {
        if (ruledOut_[t]) return false;
        for (const std::size_t c : cellsOf(tiles_[t]))
            if (filled_[c]) return false;
        return true;
    }
    int emptyCells() const {
        int n = 0;
        for (const bool f : filled_) n += !f;
        return n;
    }
    bool full() const { return emptyCells() == 0; }

    void lay(std::size_t t) {
        for (const std::size_t c : cellsOf(tiles_[t])) filled_[c] = true;
        ++laid_;
    }

    // An empty cell that no possible tile covers, or a region whose number
    // of cells is not a multiple of 3.
    bool deadEnd() const {
        std::vector<int> ways(filled_.size(), 0);
        for (std::size_t t = 0; t < tiles_.size(); ++t)
            if (possible(t))
                for (const std::size_t c : cellsOf(tiles_[t])) ++ways[c];
        for (std::size_t c = 0; c < filled_.size(); ++c)
            if (!filled_[c] && ways[c] == 0) return true;
        std::vector<bool> seen(filled_.size(), false);
        for (std::size_t c = 0; c < filled_.size(); ++c) {
            if (filled_[c] || seen[c]) continue;
            int size = 0;
            std::vector<std::size_t> todo{c};
            seen[c] = true;
            while (!todo.empty()) {
                const std::size_t cell = todo.back();
                todo.pop_back();
                ++size;
                const int x = static_cast<int>(cell) % dim_ + 1;
                const int y = static_cast<int>(cell) / dim_ + 1;
                const int next[4][2] = {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}};
                for (const auto& [nx, ny] : next) {
                    if (nx < 1 || ny < 1 || nx > dim_ || ny > dim_) continue;
                    const std::size_t n = at(nx, ny);
                    if (!filled_[n] && !seen[n]) {
                        seen[n] = true;
                        todo.push_back(n);
                    }
                }
            }
            if (size % 3 != 0) return true;
        }
        return false;
    }

    // A: a tile for an empty cell that exactly one possible tile covers.
    bool layOneWay() {
        for (std::size_t c = 0; c < filled_.size(); ++c) {
            if (filled_[c]) continue;
            int ways = 0;
            std::size_t only = 0;
            for (std::size_t t = 0; t < tiles_.size(); ++t)
                if (possible(t))
                    for (const std::size_t tc : cellsOf(tiles_[t]))
                        if (tc == c) {
                            ++ways;
                            only = t;
                        }
            if (ways == 1) {
                lay(only);
                return true;
            }
        }
        return false;
    }

    // Whether rule `level` (2: B, 3: C, 4: D) rules the possible tile out:
    // the tile laid and, above B, the rules below the level applied until
    // they change nothing, the board is at a dead end.
    bool ruledOutBy(int level, std::size_t t) const {
        PlainDepth after = *this;
        after.lay(t);
        if (level >= 3) after.settle(level - 1);
        return after.deadEnd();
    }
    int firstRuledOutBy(int level) const {
        for (std::size_t t = 0; t < tiles_.size(); ++t)
            if (possible(t) && ruledOutBy(level, t)) return static_cast<int>(t);
        return -1;
    }

    // The rules up to level until they change nothing or a dead end: A
    // first, then each harder rule's first tile.
    void settle(int level) {
        while (!full() && !deadEnd()) {
            if (layOneWay()) continue;
            bool changed = false;
            for (int rule = 2; rule <= level && !changed; ++rule) {
                const int t = firstRuledOutBy(rule);
                if (t >= 0) {
                    ruledOut_[static_cast<std::size_t>(t)] = true;
                    changed = true;
                }
            }
            if (!changed) return;
        }
    }

    int dim_ = 0;
    std::vector<Tile> tiles_;
    std::vector<bool> filled_;
    std::vector<bool> ruledOut_;
    int laid_ = 0;
    int givenTiles_ = 0;
};

inline ReasoningDepth plainDepthOf(const BoardModel& board) { return PlainDepth(board).depth(); }

}  // namespace vullo::test
