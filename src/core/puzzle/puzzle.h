// Puzzles: a board with the green tile and some tiles given, which exactly
// one covering completes. The player lays the rest by reasoning; the given
// tiles are fixed.
//
// A puzzle is made from its name (size, level, seed, generator): the green
// tile goes on a random cell that has a covering, a random covering of the
// board is drawn (random_covering.h), and its tiles are taken away in
// random order. The graded generators make a puzzle whose
// grade (reasoning.h) is its level: the rules of that level finish it, the
// easier ones do not. The first generator took tiles away while exactly one
// covering still completed the board, until the level's share was left to
// lay; its names still make the boards they made. The seed fixes every
// choice (puzzle_random.h), so the same name gives the same puzzle
// everywhere.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/board/board.h"
#include "core/puzzle/distinct_boards.h"
#include "core/puzzle/puzzle_name.h"
#include "core/board/puzzle_random.h"
#include "core/puzzle/reasoning.h"

namespace vullo {

inline constexpr int puzzleLevelMin = 1;
inline constexpr int puzzleLevelMax = 3;
// Asked of the deepest generator, the expert puzzle: where a size reaches
// level 3, the deepest level 3 of many candidates (no board of the sizes
// offered was found that needs rule D), named as a level-3 puzzle whose
// seed is puzzleExpertSeeds or above; elsewhere the size's highest level.
inline constexpr int puzzleLevelExpert = 4;
inline constexpr std::uint64_t puzzleExpertSeeds = std::uint64_t{1} << 63;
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

// The highest level each size reaches (measured over many seeds: smaller
// boards have too little room for the harder rules); sizes not listed
// reach every level. The graded and deepest generators stop 10 x 10 at
// level 2, where a level 3 is found about once in 1,100 tries; the current
// one tries long enough to find it.
inline constexpr std::array<std::pair<int, int>, 5> puzzleTopLevels = {{{4, 1}, {5, 1}, {7, 2}, {8, 2}, {10, 2}}};
inline constexpr std::array<std::pair<int, int>, 4> puzzleTopLevelsDistinct = {{{4, 1}, {5, 1}, {7, 2}, {8, 2}}};

// The level a puzzle of this size asked at this level is made at by the
// generator: the level (1 to 3, the nearest when outside), or the highest
// the size reaches.
int puzzleLevelReached(int dim, int level, int generator = puzzleGeneratorCurrent);

// The graded generators' tries for one puzzle: each takes a covering (a
// new one drawn every puzzleTriesPerCovering tries, the others turned from
// it) and an order; of those whose grade is the level asked, the first
// (the first graded generator) or the deepest of the first
// puzzleCandidates() (the deepest generator) is kept; when none is, the
// hardest try (never seen over the sizes' tested seeds).
inline constexpr int puzzleAttemptLimit = 4000;
inline constexpr int puzzleTriesPerCovering = 250;

// How many puzzles of the level asked the deepest generators compare, by
// size, level (puzzleLevelExpert for the expert puzzle) and generator:
// counts, not a time, so that a name always makes the same board. It
// compares `least`, then goes on until the deepest has enoughDepth
// deductions of its top rule (when that is not 0), `most` at the most,
// over `attempts` tries; each try's last round is tried in
// `lastRoundOrders` orders of the tiles left (the rounds before cost the
// most).
struct PuzzleCandidates {
    int least = 1;
    int most = 1;
    int enoughDepth = 0;
    int attempts = puzzleAttemptLimit;
    int lastRoundOrders = 1;
};
PuzzleCandidates puzzleCandidates(int dim, int level, int generator = puzzleGeneratorCurrent);
// The current generator's expert puzzle: at least puzzleExpertDepth
// deductions of rule C, the candidates compared until one has them (never
// short over the seeds tested, and the dailies of 2027).
inline constexpr int puzzleExpertDepth = 8;
inline constexpr int puzzleExpertCandidatesMost = 2000;
inline constexpr int puzzleExpertAttempts = 100 * puzzleAttemptLimit;
// The current generator's 10 x 10 at level 3, found about once in 1,100
// tries: the chance that all of them miss is about e^-90. (The last round
// in 2 or 4 orders, or more or fewer tries a covering, found one no
// sooner.)
inline constexpr int puzzleTenLevelThreeAttempts = 100'000;

// How many of a board's tiles the first generator's levels leave to lay: about a third at level
// 1, about two thirds at level 2, all at level 3 (as many as exactly one
// covering allows).
int tilesToLayAtLevel(int level, int tiles);

// The graded generator's puzzle made a little at a time, so that a
// front-end can go on handling its input: advance() runs its tries for
// about a budget and stops between two of them, keeping where it was (its
// random state too), so the puzzle it ends with is exactly makePuzzle()'s.
class PuzzleMaker {
public:
    // The name as makePuzzle() takes it (the size, level and generator it
    // falls back to), for the graded generator.
    explicit PuzzleMaker(PuzzleName name);
    // Runs tries until the puzzle is made, or until budgetMs have passed
    // on `now` (milliseconds) after a try; at least one try. Says whether
    // the puzzle is made.
    bool advance(double budgetMs, const std::function<double()>& now);
    bool done() const { return done_; }
    // The name of the puzzle it makes.
    const PuzzleName& name() const { return best_.name; }
    // The puzzle made; only once done().
    Puzzle puzzle() &&;

private:
    struct TakingAway;
    // The current generator on the small sizes (distinct_boards.h): the
    // block's draws, the seed's place in it and the draw being made.
    bool advanceDistinct(double budgetMs, const std::function<double()>& now);
    std::optional<DistinctDraws> distinct_;
    int distinctSeed_ = 0;
    std::unique_ptr<PuzzleMaker> drawing_;
    PuzzleRandom random_;
    BoardModel greenOnly_;
    // The covering the tries take tiles from.
    BoardModel covered_;
    Puzzle best_;
    int bestGrade_ = 0;
    ReasoningDepth bestDepth_;
    PuzzleCandidates candidatesWanted_;
    int candidates_ = 0;
    // The board of the try's rounds before the last, and how many more
    // orders its last round is tried in.
    std::shared_ptr<const TakingAway> easier_;
    int ordersLeft_ = 0;
    int attempt_ = 0;
    bool done_ = false;
};

// Makes the named puzzle. A dim not in dimTable makes one of the start-up
// size, a level outside 1..3 one of the nearest level (but
// puzzleLevelExpert for the deepest generator), a level the size does not
// reach one of the highest it reaches (the puzzle's name says the level
// made, and the expert puzzle's its seed), any generator but the first
// three the current one's.
Puzzle makePuzzle(PuzzleName name);

}  // namespace vullo
