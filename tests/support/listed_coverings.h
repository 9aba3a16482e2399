// The coverings of a board found one by one, for comparison with the
// covering count: the first empty cell in reading order takes a
// horizontal tile, then a vertical one, and each is followed to the end.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/board/board.h"

namespace vullo::test {

// Calls visit with every covering's added tiles (in the order laid); stops
// after `limit` of them.
inline void forEachCovering(BoardModel b, const std::function<void(const std::vector<Tile>&)>& visit,
                            std::uint64_t limit = ~std::uint64_t{0}) {
    std::vector<Tile> laid;
    std::uint64_t found = 0;
    std::function<void()> fill = [&] {
        u8 x = 1;
        u8 y = 1;
        if (!b.findEmpty(x, y)) {
            ++found;
            visit(laid);
            return;
        }
        for (char kind : {kindH, kindV}) {
            if (found == limit) return;
            if (kind == kindH ? !b.fitsH(x, y) : !b.fitsV(x, y)) continue;
            b.layTile(kind, x, y);
            laid.push_back({kind, x, y});
            fill();
            laid.pop_back();
            b.liftTile(kind, x, y);
        }
    };
    fill();
}

inline std::uint64_t listedCoverings(const BoardModel& board) {
    std::uint64_t n = 0;
    forEachCovering(board, [&](const std::vector<Tile>&) { ++n; });
    return n;
}

}  // namespace vullo::test
