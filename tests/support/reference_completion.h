// The completion search written as plainly as possible, for comparison:
// depth-first over the byte board, the first empty cell in reading order,
// the horizontal tile before the vertical one.
#pragma once

#include <cstdint>
#include <vector>

#include "core/board/board.h"

namespace vullo::test {

struct ReferenceCompletion {
    bool solved = false;
    std::vector<Tile> tiles;  // the added tiles, in the order laid
    std::uint64_t tilesLaid = 0;
};

namespace detail {
inline bool referenceFill(BoardModel& b, ReferenceCompletion& out) {
    u8 x = 1;
    u8 y = 1;
    if (!b.findEmpty(x, y)) return true;
    for (char kind : {kindH, kindV}) {
        if (kind == kindH ? !b.fitsH(x, y) : !b.fitsV(x, y)) continue;
        b.layTile(kind, x, y);
        out.tiles.push_back({kind, x, y});
        ++out.tilesLaid;
        if (referenceFill(b, out)) return true;
        out.tiles.pop_back();
        b.liftTile(kind, x, y);
    }
    return false;
}
}  // namespace detail

inline ReferenceCompletion referenceCompletion(BoardModel board) {
    ReferenceCompletion out;
    out.solved = detail::referenceFill(board, out);
    return out;
}

}  // namespace vullo::test
