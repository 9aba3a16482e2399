// The boards a search starts from: one of the game's sizes with the green
// tile on one cell or nowhere, named for test names ("dim10_green5_5").
#pragma once

#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "core/board/board.h"

namespace vullo::test {

struct Position {
    int dim = 10;
    int x = 0;  // the green tile's cell; 0: no green tile
    int y = 0;

    BoardModel board() const {
        BoardModel b = emptyBoardOfSize(static_cast<u8>(dim));
        b.setGreen(x, y);  // nothing for a cell off the board
        return b;
    }
    bool hasGreen() const { return x != 0; }
    std::string name() const {
        return "dim" + std::to_string(dim) +
               (hasGreen() ? "_green" + std::to_string(x) + "_" + std::to_string(y) : std::string("_nogreen"));
    }
    friend void PrintTo(const Position& p, std::ostream* os) { *os << p.name(); }
};

// Every green cell of each size in reading order, then the size's board
// without the green tile.
inline std::vector<Position> everyPosition(std::initializer_list<int> dims) {
    std::vector<Position> out;
    for (int dim : dims) {
        for (int y = 1; y <= dim; ++y)
            for (int x = 1; x <= dim; ++x) out.push_back({dim, x, y});
        out.push_back({dim, 0, 0});
    }
    return out;
}

// Where the colouring argument of core/search/coverable_cells.h lets the green
// tile lie, worked out by hand for the game's sizes: counting from 1, the
// cells with x and y both 1 mod 3 when dim is 1 mod 3, both 0 mod 3 when
// dim is 2 mod 3. The search covers every one of these boards.
constexpr bool colouringAllows(int dim, int x, int y) {
    const int want = dim % 3 == 1 ? 1 : 0;
    return x % 3 == want && y % 3 == want;
}

}  // namespace vullo::test
