// Puzzles: a board with the green tile and some tiles given, which exactly
// one covering completes. The player lays the rest by reasoning; the given
// tiles are fixed.
//
// A puzzle is made from its name (size, level, seed): the green tile goes
// on a random cell that has a covering, a random covering of the board is
// drawn (random_covering.h), and its tiles are taken away in random order,
// each only if exactly one covering still completes the board, until the
// level's share of tiles is left to lay. The seed fixes every choice
// (puzzle_random.h), so the same name gives the same puzzle everywhere.
#pragma once

#include <cstdint>
#include <vector>

#include "core/board.h"
#include "core/puzzle_name.h"

namespace vullo {

inline constexpr int puzzleLevelMin = 1;
inline constexpr int puzzleLevelMax = 3;
// The seeds the program picks itself lie below this: short enough to pass
// on. Any 64-bit seed names a puzzle.
inline constexpr std::uint64_t puzzleSeedLimit = 1'000'000;

struct Puzzle {
    PuzzleName name;
    // The green tile and the given tiles, its counters reset.
    BoardModel board;
    // The tiles that complete it (its one covering), in reading order.
    std::vector<Tile> toLay;
};

// How many of a board's tiles a level leaves to lay: about a third at level
// 1, about two thirds at level 2, all at level 3 (as many as exactly one
// covering allows).
int tilesToLayAtLevel(int level, int tiles);

// Makes the named puzzle. A dim not in dimTable makes one of the start-up
// size, a level outside 1..3 one of the nearest level.
Puzzle makePuzzle(PuzzleName name);

}  // namespace vullo
