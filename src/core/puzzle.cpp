/*
 * Builds a puzzle by covering the whole board and then lifting tiles again while the solution
 * stays unique. One generator, seeded from the name, feeds the green cell, the covering and the
 * shuffle in that order, so changing the order or number of draws changes the puzzle behind each
 * seed.
 */
#include "core/puzzle.h"

#include <algorithm>

#include "core/coverable_cells.h"
#include "core/covering_count.h"
#include "core/puzzle_random.h"
#include "core/random_covering.h"

namespace vullo {
namespace {

// The cells where the green tile can lie, in reading order.
std::vector<std::pair<int, int>> greenCells(int dim) {
    const CellFlags coverable = coverableGreenCells(dim);
    std::vector<std::pair<int, int>> cells;
    for (int y = 1; y <= dim; ++y)
        for (int x = 1; x <= dim; ++x)
            if (coverable[x - 1][y - 1]) cells.emplace_back(x, y);
    return cells;
}

template <class T>
void shuffle(std::vector<T>& items, PuzzleRandom& random) {
    // Swaps from the end down. It is written out because std::shuffle may give different orders in
    // different standard libraries.
    for (std::size_t i = items.size(); i > 1; --i)
        std::swap(items[i - 1], items[static_cast<std::size_t>(random.below(i))]);
}

}  // namespace

// With 16 tiles (7 x 7), level 1 gives 17 / 3 = 5, level 2 gives 33 / 3 = 11 and level 3 all 16.
int tilesToLayAtLevel(int level, int tiles) {
    if (level <= 1) return (tiles + 1) / 3;
    if (level == 2) return (2 * tiles + 1) / 3;
    return tiles;
}

Puzzle makePuzzle(PuzzleName name) {
    if (!isBoardSize(name.dim)) name.dim = BoardModel{}.dim;
    name.level = static_cast<u8>(std::clamp<int>(name.level, puzzleLevelMin, puzzleLevelMax));
    PuzzleRandom random(name.seed);

    Puzzle puzzle{name, emptyBoardOfSize(name.dim), {}};
    BoardModel& board = puzzle.board;
    const auto cells = greenCells(name.dim);
    const auto [gx, gy] = cells[static_cast<std::size_t>(random.below(cells.size()))];
    board.setGreen(gx, gy);

    // The green cell has a covering, so one is drawn.
    std::vector<Tile> tiles = randomCovering(board, random).value_or(std::vector<Tile>{});
    for (const Tile& t : tiles) board.layTile(t.kind, t.x, t.y);

    const int wanted = tilesToLayAtLevel(name.level, static_cast<int>(tiles.size()));
    shuffle(tiles, random);
    for (const Tile& t : tiles) {
        if (static_cast<int>(puzzle.toLay.size()) == wanted) break;
        // One pass is enough: a tile that must go back now would still have to later, since
        // lifting more tiles never removes a covering.
        board.liftTile(t.kind, t.x, t.y);
        if (coveringsUpToTwo(board) == Coverings::one)
            puzzle.toLay.push_back(t);
        else
            board.layTile(t.kind, t.x, t.y);
    }
    std::sort(puzzle.toLay.begin(), puzzle.toLay.end(),
              [](const Tile& a, const Tile& b) { return a.y != b.y ? a.y < b.y : a.x < b.x; });
    board.resetTileCount();
    return puzzle;
}

}  // namespace vullo
