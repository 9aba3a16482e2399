// Puzzles and what they are made from: the seeded random numbers, the
// random covering, and the puzzles themselves, which exactly one covering
// completes, the same for the same name on every machine.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <string>

#include "core/board/board_text.h"
#include "core/search/coverable_cells.h"
#include "core/covering/covering_count.h"
#include "core/puzzle/puzzle.h"
#include "core/board/puzzle_random.h"
#include "core/covering/random_covering.h"
#include "core/puzzle/puzzle_name_read.h"
#include "support/deepest_generator_boards.h"
#include "support/graded_generator_boards.h"
#include "support/listed_coverings.h"
#include "support/param_names.h"
#include "support/positions.h"
#include "support/size_and_level.h"

namespace vullo::test {
namespace {

// Follows a puzzle from its random numbers to its finished board. PuzzleRandom must give fixed
// numbers, randomCovering must draw from them evenly, and makePuzzle must turn a name into a board
// that exactly one covering completes. PuzzleMaker has to reach the same result in slices. Boards
// written out as text pin what older names open, so a change in the order or number of random
// draws shows up here. The helper withTiles lays tiles on its own copy of a board and reports
// those that do not fit, and full tells whether a cell is left.
BoardModel withTiles(BoardModel b, const std::vector<Tile>& tiles) {
    for (const Tile& t : tiles) {
        // inBoard comes first so that the cell is read only for a position on the board. Each tile
        // is checked against the board with the earlier ones laid, so an overlap is reported too.
        // ASSERT cannot be used, as it needs a function that returns void.
        EXPECT_TRUE(b.inBoard(t.x, t.y) && b.cell(t.x, t.y) == cellEmpty &&
                    (t.kind == kindH ? b.fitsH(t.x, t.y) : b.fitsV(t.x, t.y)))
            << t.kind << " at (" << int{t.x} << ", " << int{t.y} << ") does not fit on\n"
            << boardToText(b);
        b.layTile(t.kind, t.x, t.y);
    }
    return b;
}

// Only findEmpty's answer counts; what it leaves in x and y is not used.
bool full(const BoardModel& b) {
    u8 x = 1;
    u8 y = 1;
    return !b.findEmpty(x, y);
}

TEST(PuzzleRandom, GivesTheSameNumbersOnEveryMachine) {
    // splitmix64's published first outputs for seed 0.
    PuzzleRandom random(0);
    EXPECT_EQ(random.next(), 0xE220A8397B1DCDAFu);
    EXPECT_EQ(random.next(), 0x6E789E6AA1B965F4u);
    // The reduction to a range is fixed too.
    PuzzleRandom a(25);
    // Two streams from one seed run in step: each below(n) has to use up exactly one next(), even
    // for n = 1, where the result can only be 0. An extra or missing draw would put the later
    // comparisons out of step.
    PuzzleRandom b(25);
    for (std::uint64_t n : {1u, 2u, 3u, 7u, 56u, 1000u}) {
        const std::uint64_t r = a.below(n);
        EXPECT_LT(r, n);
        EXPECT_EQ(r, b.next() % n) << "below(" << n << ") is not the plain remainder of a fair draw";
    }
    // An empty range gives 0 instead of dividing by zero.
    EXPECT_EQ(a.below(0), 0u);
}

TEST(PuzzleRandom, DrawsEveryValueOfARangeAlike) {
    PuzzleRandom random(7);
    std::array<int, 6> seen{};
    for (int i = 0; i < 60'000; ++i) ++seen[random.below(6)];
    // 60,000 draws over 6 values give 10,000 each, with a standard deviation of about 91, so 400
    // is more than four of them. The seed is fixed, so the outcome does not vary between runs.
    for (int n : seen) EXPECT_NEAR(n, 10'000, 400);
}

TEST(RandomCovering, DrawsEveryCoveringAsOftenAsAnyOther) {
    // A board with a handful of coverings.
    BoardModel b = Position{7, 1, 1}.board();
    b.layTile(kindH, 2, 1);
    b.layTile(kindV, 7, 1);
    // Each covering by its picture.
    std::map<std::string, int> drawn;
    // Enters each covering with a count of 0. A drawn picture that is not in the map is therefore
    // no covering, and a covering that is never drawn keeps its 0 and fails the last check.
    forEachCovering(b, [&](const std::vector<Tile>& tiles) { drawn[boardToText(withTiles(b, tiles))] = 0; });
    ASSERT_GE(drawn.size(), 4u);
    // Keeps the work bounded: 200 coverings mean 80,000 draws.
    ASSERT_LE(drawn.size(), 200u);

    PuzzleRandom random(3);
    const int draws = 400 * static_cast<int>(drawn.size());
    // A failed EXPECT inside withTiles does not end the test, so the loop watches HasFailure
    // itself.
    for (int i = 0; i < draws && !HasFailure(); ++i) {
        const auto tiles = randomCovering(b, random);
        ASSERT_TRUE(tiles.has_value());
        // Reading order is by row, then by column: (5, 1) comes before (1, 2).
        ASSERT_TRUE(std::is_sorted(tiles->begin(), tiles->end(), [](const Tile& p, const Tile& q) {
            return p.y != q.y ? p.y < q.y : p.x < q.x;
        })) << "not in reading order";
        const std::string picture = boardToText(withTiles(b, *tiles));
        ASSERT_TRUE(drawn.count(picture)) << "not a covering:\n" << picture;
        ++drawn[picture];
    }
    // Each covering is expected 400 times with a standard deviation below 20, so the margin of 100
    // is wide.
    for (const auto& [picture, n] : drawn) EXPECT_NEAR(n, 400, 100) << picture;
}

TEST(RandomCovering, GivesNothingWithoutACoveringAndNoTilesOnAFullBoard) {
    PuzzleRandom random(1);
    // Colour the cells by (x + y) mod 3 and each tile covers one of each colour. On 10 x 10,
    // colour 2 has 34 cells and the others 33. The green cell at (5, 5) takes one of colour 1,
    // which leaves 33, 32 and 34, so no covering exists.
    EXPECT_FALSE(randomCovering(Position{10, 5, 5}.board(), random).has_value());
    // Coordinates start at 1, so (0, 0) takes no cell away, and 100 cells cannot be divided into
    // threes.
    EXPECT_FALSE(randomCovering(Position{10, 0, 0}.board(), random).has_value());

    const BoardModel start = Position{13, 7, 7}.board();
    const auto tiles = randomCovering(start, random);
    ASSERT_TRUE(tiles.has_value());
    const BoardModel covered = withTiles(start, *tiles);
    EXPECT_TRUE(full(covered));
    // A full board has a covering of no tiles. That is a value holding an empty list, unlike the
    // missing value for a board without a covering.
    const auto none = randomCovering(covered, random);
    ASSERT_TRUE(none.has_value());
    EXPECT_TRUE(none->empty());
}

// Every size at one level, over many seeds.
class EveryPuzzle : public ::testing::TestWithParam<SizeAndLevel> {};

TEST_P(EveryPuzzle, HasExactlyOneCoveringAndItIsTheTilesToLay) {
    const auto [dim, level] = GetParam();
    // The seeds run from 1 to 39 * 7919 + 1 = 308842, and the loop stops at the first puzzle that
    // fails.
    for (std::uint64_t seed = 0; seed < 40 && !HasFailure(); ++seed) {
        const PuzzleName name{static_cast<u8>(dim), static_cast<u8>(level), seed * 7919 + 1, puzzleGeneratorFirst};
        const Puzzle p = makePuzzle(name);
        SCOPED_TRACE(puzzleNameText(name) + "\n" + boardToText(p.board));
        EXPECT_EQ(p.name, name);
        EXPECT_EQ(p.board.dim, dim);
        ASSERT_TRUE(p.board.greenPlaced);
        EXPECT_TRUE(greenCellCoverable(dim, p.board.greenX, p.board.greenY));
        EXPECT_EQ(p.board.tilesNeeded, tilesNeededFor(static_cast<u8>(dim)));
        EXPECT_EQ(p.board.tilesOnBoard() + static_cast<int>(p.toLay.size()), p.board.tilesNeeded);
        // The level sets a ceiling, not an exact count: a puzzle may leave fewer tiles to lay.
        EXPECT_LE(static_cast<int>(p.toLay.size()), tilesToLayAtLevel(level, p.board.tilesNeeded));
        EXPECT_GE(p.toLay.size(), 1u);

        EXPECT_EQ(countCoverings(p.board), 1u);
        if (dim <= 8) {
            // A second count by listing the coverings, for the smaller boards only.
            EXPECT_EQ(listedCoverings(p.board), 1u);
        }
        // As there is only one covering, tiles that fit and fill the board must be that covering.
        EXPECT_TRUE(full(withTiles(p.board, p.toLay)));
    }
}

INSTANTIATE_TEST_SUITE_P(SizesAndLevels, EveryPuzzle, ::testing::ValuesIn(everySizeAndLevel()), NamedParam());

TEST(Puzzle, HigherLevelsLeaveMoreTilesToLayOnAverage) {
    for (int i = dimIndexMin; i <= dimIndexMax; ++i) {
        const u8 dim = dimTable[i];
        // Indexed by level, so slot 0 stays unused. Each slot sums 30 puzzles: for 13 x 13 at
        // level 1 the share is 19 of 56 tiles, 570 in all, and 95 percent of that asks for at
        // least 542.
        std::array<int, puzzleLevelMax + 1> toLay{};
        for (int level = puzzleLevelMin; level <= puzzleLevelMax; ++level)
            for (std::uint64_t seed = 100; seed < 130; ++seed)
                toLay[level] += static_cast<int>(
                    makePuzzle({dim, static_cast<u8>(level), seed, puzzleGeneratorFirst}).toLay.size());
        EXPECT_LT(toLay[1], toLay[2]) << int{dim};
        EXPECT_LT(toLay[2], toLay[3]) << int{dim};
        // Levels 1 and 2 (nearly) always reach their share.
        for (int level : {1, 2})
            EXPECT_GE(toLay[level], 0.95 * 30 * tilesToLayAtLevel(level, tilesNeededFor(dim))) << int{dim};
    }
}

TEST(Puzzle, LevelsLeaveAThirdTwoThirdsOrAllTilesToLay) {
    const struct {
        int tiles, first, second;
    } cases[] = {{5, 2, 3}, {8, 3, 5}, {16, 5, 11}, {33, 11, 22}, {56, 19, 37}};
    // Shares are rounded to the nearest whole tile: a third of 56 is 18.67 and gives 19, two
    // thirds is 37.33 and gives 37.
    for (const auto& c : cases) {
        EXPECT_EQ(tilesToLayAtLevel(1, c.tiles), c.first) << c.tiles;
        EXPECT_EQ(tilesToLayAtLevel(2, c.tiles), c.second) << c.tiles;
        EXPECT_EQ(tilesToLayAtLevel(3, c.tiles), c.tiles) << c.tiles;
    }
}

TEST(Puzzle, TheSameNameGivesTheSamePuzzle) {
    for (int i = dimIndexMin; i <= dimIndexMax; ++i) {
        const PuzzleName name{dimTable[i], 3, 123456};
        EXPECT_EQ(makePuzzle(name).board, makePuzzle(name).board);
    }
    // Another seed, another puzzle.
    EXPECT_NE(makePuzzle({13, 2, 1}).board, makePuzzle({13, 2, 2}).board);
    // The board of one name, as every machine must make it: the first
    // generator's still as it was.
    EXPECT_EQ(boardToText(makePuzzle({7, 2, 2025, puzzleGeneratorFirst}).board),
              "^.^.^..\n"
              "|.|.|..\n"
              "v.v.v..\n"
              ".......\n"
              "..<->..\n"
              ".......\n"
              "G...<->\n");
}

// The names of the graded and deepest generators (and the dailies before
// 2027-01-11) open the boards they opened before the generators after
// them came.
TEST(Puzzle, OldNamesOpenTheirOldBoards) {
    // The parameter is auto so that one check serves both lists. An ASSERT that fails in here
    // leaves only the lambda, so the second list is still checked.
    const auto check = [](const auto& boards, u8 generator) {
        for (const NamedBoard& old : boards) {
            const auto read = readPuzzleName(old.name);
            ASSERT_TRUE(read.name) << old.name;
            EXPECT_EQ(read.name->generator, generator) << old.name;
            EXPECT_EQ(boardToText(makePuzzle(*read.name).board), old.board) << old.name;
        }
    };
    check(gradedGeneratorBoards, puzzleGeneratorGraded);
    check(deepestGeneratorBoards, puzzleGeneratorDeepest);
}

// Made in slices of one try each (every reading of the clock passes the
// budget), a puzzle is exactly the one a single call makes: the tries keep
// their random state from one slice to the next.
TEST(PuzzleMaker, MakesInSlicesTheSamePuzzleAsOneCall) {
    const PuzzleName names[] = {{13, 3, 3},
                                {13, 3, 42},
                                {13, 2, 7},
                                {11, 3, 5},
                                {11, 2, 99},
                                {7, 2, 11},
                                {5, 3, 1},
                                {13, 3, 3, puzzleGeneratorGraded},
                                {11, puzzleLevelExpert, 2}};
    int sliced = 0;
    for (const PuzzleName& name : names) {
        PuzzleMaker maker(name);
        // The clock moves on by 1 at each reading and the budget is 1, so time runs out without
        // any real waiting.
        double now = 0;
        // Starts at 1 because the call that finishes the puzzle is a slice too, though the loop
        // body does not count it.
        int slices = 1;
        while (!maker.advance(1, [&now] { return now += 1; })) ++slices;
        EXPECT_TRUE(maker.done());
        const Puzzle whole = makePuzzle(name);
        EXPECT_EQ(maker.name(), whole.name) << puzzleNameText(name);
        // Moves the puzzle out of the maker, so done() and name() are read before this.
        const Puzzle inSlices = std::move(maker).puzzle();
        EXPECT_EQ(inSlices.board, whole.board) << puzzleNameText(name) << " in " << slices << " slices";
        EXPECT_EQ(inSlices.toLay, whole.toLay) << puzzleNameText(name);
        if (slices > 1) ++sliced;
    }
    // Without this the test could pass with every puzzle made on the first try, and carrying state
    // between slices would go untested.
    EXPECT_GE(sliced, 2) << "the names should include puzzles that take more than one try";
}

TEST(Puzzle, ANameOutsideTheGameIsTakenToTheNearestOne) {
    const Puzzle odd = makePuzzle({3, 0, 5});
    // An unknown size becomes 10, even though 4 is closer to 3; level 0 rises to 1.
    EXPECT_EQ(odd.name, (PuzzleName{10, 1, 5}));
    EXPECT_EQ(odd.board, makePuzzle({10, 1, 5}).board);
    // The first generator has no limit by size, so level 9 comes down to 3 even on 4 x 4.
    EXPECT_EQ(makePuzzle({4, 9, 5, puzzleGeneratorFirst}).name.level, 3);
    // A generator that does not exist is the current one.
    EXPECT_EQ(makePuzzle({7, 1, 5, 9}).name, (PuzzleName{7, 1, 5, puzzleGeneratorCurrent}));
}

TEST(Puzzle, ASizeThatDoesNotReachALevelMakesTheHighestItReaches) {
    // The current generator makes 10 x 10 at level 3; the graded and
    // deepest ones, whose names keep their boards, stop it at 2.
    const struct {
        // Rows without a generator use the current one.
        int dim, asked, made;
        u8 generator = puzzleGeneratorCurrent;
    } cases[] = {{4, 3, 1},
                 {5, 2, 1},
                 {7, 3, 2},
                 {8, 3, 2},
                 {10, 3, 3},
                 {10, 2, 2},
                 {11, 3, 3},
                 {13, 3, 3},
                 {13, 0, 1},
                 {10, 3, 2, puzzleGeneratorGraded},
                 {10, 3, 2, puzzleGeneratorDeepest},
                 {8, 3, 2, puzzleGeneratorDeepest},
                 {11, 3, 3, puzzleGeneratorDeepest}};
    for (const auto& c : cases) {
        EXPECT_EQ(puzzleLevelReached(c.dim, c.asked, c.generator), c.made)
            << c.dim << " " << c.asked << "/" << int{c.generator};
        // Larger sizes only have their level looked up; no board is made for them.
        if (c.dim <= 10) {
            const PuzzleName made = makePuzzle({static_cast<u8>(c.dim), static_cast<u8>(c.asked), 5, c.generator}).name;
            EXPECT_EQ(made.level, c.made) << c.dim << " " << c.asked << "/" << int{c.generator};
            EXPECT_EQ(made.generator, c.generator);
        }
    }
}

TEST(Puzzle, TheSameSeedMakesAnotherBoardUnderTheGradedGenerator) {
    const PuzzleName first{7, 2, 2025, puzzleGeneratorFirst};
    const PuzzleName graded{7, 2, 2025, puzzleGeneratorGraded};
    EXPECT_NE(makePuzzle(first).board, makePuzzle(graded).board);
    // The level is within reach of this size, so the name comes back unchanged.
    EXPECT_EQ(makePuzzle(graded).name, graded);
}

TEST(Puzzle, NameReadsSizeLevelAndSeed) {
    EXPECT_EQ(puzzleNameText({13, 3, 18446744073709551615u, puzzleGeneratorFirst}), "13-3-18446744073709551615");
    EXPECT_EQ(puzzleNameText({4, 1, 0, puzzleGeneratorFirst}), "4-1-0");
    // The graded generators' names say so.
    EXPECT_EQ(puzzleNameText({10, 2, 48213, puzzleGeneratorGraded}), "10-2-48213/2");
    EXPECT_EQ(puzzleNameText({10, 2, 48213, puzzleGeneratorDeepest}), "10-2-48213/3");
    // The current generator writes its suffix as well; only the first one has none.
    EXPECT_EQ(puzzleNameText({10, 2, 48213}), "10-2-48213/4");
}

}  // namespace
}  // namespace vullo::test
