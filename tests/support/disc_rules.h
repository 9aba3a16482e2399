// Where green-cell discs belong, and a cell-by-cell model of what a
// front-end shows when it applies a game's changes in order, to check the
// changes themselves: a disc is only drawn or taken off on an empty cell
// with no marks over it, and the discs shown are always the ones due.
#pragma once

#include <sstream>
#include <string>

#include "core/coverable_cells.h"
#include "core/game.h"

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

// What a front-end following the changes shows of the discs and marks.
class ShownAids {
public:
    // Applies one input's changes to a board now in state `b`; returns
    // the first thing they do wrong, or an empty text.
    std::string apply(const GameChanges& c, const BoardModel& b) {
        std::string fault;
        if (c.erasedMarks) {
            forCellsUnder(*c.erasedMarks, [&](int x, int y) {
                mark_[x - 1][y - 1] = false;
                disc_[x - 1][y - 1] = false;  // restored from the grid
            });
        }
        if (c.redraw) {
            disc_ = {};
            mark_ = {};
        }
        for (const std::optional<Tile>& t : {c.lifted, c.laid}) {
            if (!t) continue;
            forTileCells(*t, [&](int x, int y, u8) {
                if (b.inBoard(x, y)) disc_[x - 1][y - 1] = false;  // restored, or under the tile
            });
        }
        if (c.discs) {
            for (int x = 1; x <= maxDim && fault.empty(); ++x) {
                for (int y = 1; y <= maxDim && fault.empty(); ++y) {
                    const bool erase = c.discs->erased[x - 1][y - 1];
                    const bool draw = c.discs->drawn[x - 1][y - 1];
                    if (!erase && !draw) continue;
                    std::ostringstream out;
                    out << "a disc " << (draw ? "drawn" : "erased") << " on (" << x << ", " << y << ")";
                    if (erase && draw)
                        fault = out.str() + " is also erased";
                    else if (!b.inBoard(x, y) || b.cell(x, y) != cellEmpty)
                        fault = out.str() + ", which is not an empty cell of the board";
                    else if (mark_[x - 1][y - 1])
                        fault = out.str() + " under marks that stay drawn";
                    disc_[x - 1][y - 1] = draw;
                }
            }
        }
        if (c.drawnMarks) forCellsUnder(*c.drawnMarks, [&](int x, int y) { mark_[x - 1][y - 1] = true; });
        return fault;
    }

    const CellFlags& discs() const { return disc_; }

private:
    // The marked cell and the two beyond it in each direction of the set.
    template <typename F>
    static void forCellsUnder(const Candidate& m, F f) {
        forMarkedCells(m, [&f](int x, int y) {
            if (x >= 1 && y >= 1 && x <= maxDim && y <= maxDim) f(x, y);
        });
    }

    CellFlags disc_{};
    CellFlags mark_{};
};

}  // namespace vullo::test
