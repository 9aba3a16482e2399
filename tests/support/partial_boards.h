// Every board a player can make on a small size: the green tile on one
// cell or none, and any set of tiles that do not overlap.
#pragma once

#include <functional>
#include <vector>

#include "core/board/board.h"
#include "support/hand_play_boards.h"

namespace vullo::test {

// Calls visit with every board of side dim that has the green tile on one
// cell or none, and any set of tiles that do not overlap.
inline void forEachPartialBoard(int dim, const std::function<void(const BoardModel&)>& visit) {
    const BoardModel empty = emptyBoardOfSize(static_cast<u8>(dim));
    const std::vector<Tile> places = legalTiles(empty);
    std::function<void(BoardModel&, std::size_t)> extend = [&](BoardModel& b, std::size_t next) {
        if (next == places.size()) {
            visit(b);
            return;
        }
        extend(b, next + 1);
        const Tile t = places[next];
        if (b.cell(t.x, t.y) != cellEmpty || !(t.kind == kindH ? b.fitsH(t.x, t.y) : b.fitsV(t.x, t.y))) return;
        b.layTile(t.kind, t.x, t.y);
        extend(b, next + 1);
        b.liftTile(t.kind, t.x, t.y);
    };
    for (int g = 0; g <= dim * dim; ++g) {
        BoardModel b = empty;
        if (g < dim * dim) b.setGreen(g % dim + 1, g / dim + 1);
        extend(b, 0);
    }
}

}  // namespace vullo::test
