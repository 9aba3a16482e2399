// Where green-cell discs belong, and how to compare sets of cells.
#pragma once

#include <sstream>
#include <string>

#include "core/search/coverable_cells.h"
#include "core/game/game.h"

namespace vullo::test {

// The discs due on a board: none during a search; otherwise, while the
// board waits for the green tile or the discs are switched on, one on
// every empty cell where a lone green tile leaves a board that can be
// covered.
inline CellFlags discsDue(const BoardModel& b, bool switchedOn, bool searching) {
    CellFlags due{};
    if (searching || (b.greenPlaced && !switchedOn)) return due;
    const CellFlags coverable = coverableGreenCells(b.dim);
    for (int x = 1; x <= b.dim; ++x)
        for (int y = 1; y <= b.dim; ++y) due[x - 1][y - 1] = coverable[x - 1][y - 1] && b.cell(x, y) == cellEmpty;
    return due;
}

inline CellFlags discsDue(const Game& g) { return discsDue(g.board(), g.discsOn(), g.searching()); }

inline int countCells(const CellFlags& cells) {
    int n = 0;
    for (const auto& column : cells)
        for (bool c : column) n += c;
    return n;
}

// The first cell where two sets differ, as text; empty when they agree.
inline std::string cellsDiffer(const CellFlags& got, const CellFlags& want) {
    for (int x = 1; x <= maxDim; ++x) {
        for (int y = 1; y <= maxDim; ++y) {
            if (got[x - 1][y - 1] != want[x - 1][y - 1]) {
                std::ostringstream out;
                out << "(" << x << ", " << y << ") " << (got[x - 1][y - 1] ? "has" : "lacks") << " a disc";
                return out.str();
            }
        }
    }
    return {};
}

}  // namespace vullo::test
