// Boards as a player leaves them, for tests and benchmarks: the green tile
// on some cell (or not at all), then a run of hand moves, each one laying
// a tile where the board allows it or now and then lifting one again.
#pragma once

#include <random>
#include <vector>

#include "core/board/board.h"
#include "core/search/coverable_cells.h"

namespace vullo::test {

struct HandPlay {
    int moves = 10;              // hand moves after the green tile
    double liftChance = 0.15;    // chance that a move lifts a tile (when there is one)
    double noGreenChance = 0.0;  // chance that the board has no green tile
    // Chance that the green tile goes on a coverable cell instead of on
    // any cell: those boards are the ones that take a search.
    double coverableGreenChance = 0.5;
};

// Every tile that fits on the board's empty cells.
inline std::vector<Tile> legalTiles(const BoardModel& b) {
    std::vector<Tile> tiles;
    for (int y = 1; y <= b.dim; ++y)
        for (int x = 1; x <= b.dim; ++x) {
            if (b.cell(x, y) != cellEmpty) continue;
            if (b.fitsH(x, y)) tiles.push_back({kindH, static_cast<u8>(x), static_cast<u8>(y)});
            if (b.fitsV(x, y)) tiles.push_back({kindV, static_cast<u8>(x), static_cast<u8>(y)});
        }
    return tiles;
}

// The tiles on the board, each once, by anchor in reading order.
inline std::vector<Tile> tilesOn(const BoardModel& b) {
    std::vector<Tile> tiles;
    for (int y = 1; y <= b.dim; ++y)
        for (int x = 1; x <= b.dim; ++x) {
            if (b.cell(x, y) == cellHLeft) tiles.push_back({kindH, static_cast<u8>(x), static_cast<u8>(y)});
            if (b.cell(x, y) == cellVTop) tiles.push_back({kindV, static_cast<u8>(x), static_cast<u8>(y)});
        }
    return tiles;
}

template <class Rng>
BoardModel handPlayBoard(int dim, const HandPlay& play, Rng& rng) {
    BoardModel b = emptyBoardOfSize(static_cast<u8>(dim));
    std::uniform_real_distribution<double> chance(0.0, 1.0);
    std::uniform_int_distribution<int> cellPick(1, dim);
    if (chance(rng) >= play.noGreenChance) {
        const bool wantCoverable = chance(rng) < play.coverableGreenChance;
        for (;;) {
            const int x = cellPick(rng);
            const int y = cellPick(rng);
            if (!wantCoverable || greenCellCoverable(dim, x, y)) {
                b.setGreen(x, y);
                break;
            }
        }
    }
    for (int m = 0; m < play.moves; ++m) {
        const std::vector<Tile> laid = tilesOn(b);
        if (!laid.empty() && chance(rng) < play.liftChance) {
            const Tile t = laid[std::uniform_int_distribution<std::size_t>(0, laid.size() - 1)(rng)];
            b.liftTile(t.kind, t.x, t.y);
            --b.tilesPlaced;
            continue;
        }
        const std::vector<Tile> free = legalTiles(b);
        if (free.empty()) break;
        const Tile t = free[std::uniform_int_distribution<std::size_t>(0, free.size() - 1)(rng)];
        b.layTile(t.kind, t.x, t.y);
        ++b.tilesPlaced;
    }
    return b;
}

}  // namespace vullo::test
