// The rules a board must keep whatever the player or a search does, as
// checks that name the first thing found wrong (an empty text: all is
// well). boardFault is the tests' one check that a board is a tiling.
//   board:   every non-empty cell other than the green one belongs to one
//            complete tile with its codes in order; at most one green cell,
//            and it is (greenX, greenY) exactly when greenPlaced.
//   counter: tilesPlaced is the number of tiles on the board.
#pragma once

#include <optional>
#include <sstream>
#include <string>

#include "core/board/board.h"

namespace vullo::test {

inline std::string boardFault(const BoardModel& b) {
    std::ostringstream out;
    if (b.dim != dimTable[b.dimIndex]) out << "dim " << int{b.dim} << " is not dimTable[" << int{b.dimIndex} << "]";
    int greens = 0;
    // Whether the tile that a cell's code names lies whole on the board,
    // its three codes in order.
    const auto tileComplete = [&b](int x, int y) {
        const std::optional<Tile> t = b.tileAt(x, y);
        bool whole = t.has_value();
        if (whole)
            forTileCells(
                *t, [&](int cx, int cy, u8 code) { whole = whole && b.inBoard(cx, cy) && b.cell(cx, cy) == code; });
        return whole;
    };
    for (int x = 1; x <= b.dim && out.tellp() == 0; ++x) {
        for (int y = 1; y <= b.dim; ++y) {
            const int code = b.cell(x, y);
            if (code == cellEmpty) continue;
            if (code == cellGreen) {
                ++greens;
                if (!b.greenPlaced || x != b.greenX || y != b.greenY)
                    out << "green code on (" << x << ", " << y << ") but greenPlaced " << b.greenPlaced << " at ("
                        << int{b.greenX} << ", " << int{b.greenY} << ")";
            } else if (code > cellGreen) {
                out << "code " << code << " on (" << x << ", " << y << ")";
            } else if (!tileComplete(x, y)) {
                out << "code " << code << " on (" << x << ", " << y << ") is not part of a whole tile";
            }
            if (out.tellp() != 0) break;
        }
    }
    if (out.tellp() == 0 && b.greenPlaced &&
        (!b.inBoard(b.greenX, b.greenY) || b.cell(b.greenX, b.greenY) != cellGreen))
        out << "greenPlaced at (" << int{b.greenX} << ", " << int{b.greenY} << ") but that cell holds no green code";
    if (out.tellp() == 0 && greens > 1) out << greens << " green cells";
    return out.str();
}

inline std::string counterFault(const BoardModel& b) {
    if (b.tilesPlaced == b.tilesOnBoard()) return {};
    std::ostringstream out;
    out << "tilesPlaced " << int{b.tilesPlaced} << " with " << b.tilesOnBoard() << " tiles on the board";
    return out.str();
}

}  // namespace vullo::test
