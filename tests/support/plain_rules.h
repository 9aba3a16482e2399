// The four reasoning rules written out plainly, to check the fast solver
// (core/puzzle/reasoning.h) against: sets of tiles, a flood over the board's own
// cells, and the rules tried in another order (tiles from the last one
// back, one deduction at a time, starting over after each).
#pragma once

#include <algorithm>
#include <set>
#include <tuple>
#include <vector>

#include "core/board/board.h"

namespace vullo::test {

struct PlainRules {
    BoardModel board;
    // Tiles ruled out, by kind and anchor.
    std::set<std::tuple<char, int, int>> ruledOut;

    static std::tuple<char, int, int> key(const Tile& t) { return {t.kind, t.x, t.y}; }

    bool fits(const Tile& t) const {
        bool ok = true;
        forTileCells(t, [&](int x, int y, u8) { ok = ok && board.inBoard(x, y) && board.cell(x, y) == cellEmpty; });
        return ok;
    }
    bool covers(const Tile& t, int x, int y) const {
        bool on = false;
        forTileCells(t, [&](int cx, int cy, u8) { on = on || (cx == x && cy == y); });
        return on;
    }
    std::vector<Tile> possibleTiles() const {
        std::vector<Tile> out;
        for (int y = 1; y <= board.dim; ++y)
            for (int x = 1; x <= board.dim; ++x)
                for (const char kind : {kindH, kindV}) {
                    const Tile t{kind, static_cast<u8>(x), static_cast<u8>(y)};
                    if (fits(t) && !ruledOut.count(key(t))) out.push_back(t);
                }
        return out;
    }
    bool full() const {
        for (int y = 1; y <= board.dim; ++y)
            for (int x = 1; x <= board.dim; ++x)
                if (board.cell(x, y) == cellEmpty) return false;
        return true;
    }
    // An empty cell no possible tile covers, or a region whose size is not
    // a multiple of 3.
    bool deadEnd() const {
        const std::vector<Tile> tiles = possibleTiles();
        std::vector<std::vector<bool>> seen(board.dim + 1, std::vector<bool>(board.dim + 1, false));
        for (int y = 1; y <= board.dim; ++y)
            for (int x = 1; x <= board.dim; ++x) {
                if (board.cell(x, y) != cellEmpty) continue;
                if (std::none_of(tiles.begin(), tiles.end(), [&](const Tile& t) { return covers(t, x, y); }))
                    return true;
                if (seen[x][y]) continue;
                int size = 0;
                std::vector<std::pair<int, int>> todo{{x, y}};
                seen[x][y] = true;
                while (!todo.empty()) {
                    const auto [cx, cy] = todo.back();
                    todo.pop_back();
                    ++size;
                    for (const auto& [nx, ny] : {std::pair{cx + 1, cy}, {cx - 1, cy}, {cx, cy + 1}, {cx, cy - 1}})
                        if (board.inBoard(nx, ny) && board.cell(nx, ny) == cellEmpty && !seen[nx][ny]) {
                            seen[nx][ny] = true;
                            todo.push_back({nx, ny});
                        }
                }
                if (size % 3 != 0) return true;
            }
        return false;
    }
    PlainRules with(const Tile& t) const {
        PlainRules next = *this;
        next.board.layTile(t.kind, t.x, t.y);
        return next;
    }
    // One deduction of A, else B, else C, else D (up to maxLevel); false
    // when none. C and D lay the tile and settle the rules below them.
    bool step(int maxLevel) {
        const std::vector<Tile> tiles = possibleTiles();
        for (int y = board.dim; y >= 1; --y)
            for (int x = board.dim; x >= 1; --x) {
                if (board.cell(x, y) != cellEmpty) continue;
                std::vector<Tile> over;
                for (const Tile& t : tiles)
                    if (covers(t, x, y)) over.push_back(t);
                if (over.size() == 1) {
                    board.layTile(over[0].kind, over[0].x, over[0].y);
                    return true;
                }
            }
        for (int level = 2; level <= maxLevel; ++level)
            for (auto t = tiles.rbegin(); t != tiles.rend(); ++t) {
                PlainRules after = with(*t);
                if (level >= 3) after.settle(level - 1);
                if (after.deadEnd()) {
                    ruledOut.insert(key(*t));
                    return true;
                }
            }
        return false;
    }
    void settle(int maxLevel) {
        while (!full() && !deadEnd() && step(maxLevel)) {}
    }
};

// The grade by the plain rules: 1 to 4, 5 beyond them, 0 for a dead end.
inline int plainGrade(const BoardModel& board) {
    for (int level = 1; level <= 4; ++level) {
        PlainRules r{board, {}};
        r.settle(level);
        if (r.full()) return level;
        if (r.deadEnd()) return 0;
    }
    return 5;
}

}  // namespace vullo::test
