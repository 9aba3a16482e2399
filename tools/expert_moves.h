// What vullo-expert-search moves and measures: a puzzle held as a covering
// and the subset of its tiles given, how hard such a puzzle is, and the
// moves between puzzles of one covering (a tile lifted, a tile given back).
//
// Reasoning is monotone: a tile more never makes a board harder, so a
// given tile whose lift leaves a board the rules A to D cannot finish
// never becomes liftable later on the way down (the searches rely on it).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/board/board.h"
#include "core/board/puzzle_random.h"
#include "core/puzzle/reasoning.h"

namespace vullo {

// How hard a puzzle is, compared in this order: its grade (1 to 4; a board
// the rules do not finish is no puzzle here), the deductions of its
// grade's own rule (C's for grade 3, D's for grade 4), and how late the
// first of them comes (the tiles the easier rules lay before it).
struct Hardness {
    int grade = 0;
    int topDeductions = 0;
    int laidBefore = 0;
    int givenTiles = 0;
    friend bool operator==(const Hardness&, const Hardness&) = default;
};

// Whether a is the harder puzzle by the order above (given tiles do not
// count: the searches compare boards of one depth, or want the hardest).
bool harder(const Hardness& a, const Hardness& b);

// One number that keeps harder()'s order for the annealing's steps.
double hardnessScore(const Hardness& h);

// A puzzle of one covering: the covering's tiles, and which are given.
struct CoveringPuzzle {
    BoardModel covering;  // the green tile and every tile laid
    std::vector<Tile> tiles;
    std::vector<bool> given;

    // A covering with all its tiles given. Precondition: covered.
    static CoveringPuzzle allGiven(const BoardModel& covered);
    // The covering of a puzzle whose one completion is toLay, its given
    // tiles those of the board.
    static CoveringPuzzle fromPuzzle(const BoardModel& board, const std::vector<Tile>& toLay);

    BoardModel board() const;
    int givenCount() const;
    // The given tiles as a key: equal keys, equal boards.
    std::string key() const;
};

// What measure() finds of a board.
struct Verdict {
    // How hard the puzzle is; nothing when it is no puzzle A to D finish.
    std::optional<Hardness> hardness;
    bool oneCovering = false;
    // With one covering but beyond A to C: D laid tiles that C did not
    // (whether or not it then finished the board).
    bool twoAheadLaid = false;
};

// How hard the puzzle is, or nothing when it is no puzzle A to D finish:
// more than one covering completes it, or the rules stop short. One
// board evaluated.
Verdict measure(const CoveringPuzzle& puzzle);

// A random move that gives back one tile to lay and lifts `lifts` given
// tiles (1 moves a given tile, 2 swaps one for two), none of them the tile
// just given back. Nothing when the puzzle has too few tiles of either
// kind.
std::optional<CoveringPuzzle> swapMove(const CoveringPuzzle& puzzle, int lifts, PuzzleRandom& random);

// The green cell and the given tiles in one line, as the board text does
// not say them: "green=(X,Y) given=N".
std::string describeGivens(const CoveringPuzzle& puzzle);

}  // namespace vullo
