// vullo-expert-search's moves and measure: the order of hardness it keeps
// the hardest boards by, a puzzle held as a covering and its givens, and
// the swap move between puzzles of one covering.
#include <gtest/gtest.h>

#include <cstddef>
#include <vector>

#include "core/puzzle/puzzle.h"
#include "core/puzzle/reasoning.h"
#include "expert_moves.h"

namespace vullo::test {
namespace {

TEST(ExpertMoves, HardnessGoesByGradeThenTopDeductionsThenLateness) {
    const struct {
        const char* what;
        // The fields run grade, topDeductions, laidBefore, givenTiles, and an earlier field
        // outweighs all later ones: {4, 1, 0, 20} is harder than {3, 30, 9, 5}.
        Hardness a;
        Hardness b;
        bool aHarder;
    } cases[] = {
        {"a higher grade beats more deductions", {4, 1, 0, 20}, {3, 30, 9, 5}, true},
        {"a lower grade loses to fewer deductions", {2, 30, 9, 5}, {3, 1, 0, 20}, false},
        {"more deductions of the top rule", {3, 7, 0, 9}, {3, 6, 20, 9}, true},
        {"the first of them later", {3, 6, 12, 9}, {3, 6, 11, 9}, true},
        {"given tiles do not count", {3, 6, 11, 4}, {3, 6, 11, 9}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(harder(c.a, c.b), c.aHarder) << c.what;
        // The single score has to agree with harder() on each row. In the last row only the given
        // tiles differ, so a must not score above b.
        EXPECT_EQ(hardnessScore(c.a) > hardnessScore(c.b), c.aHarder) << c.what;
        // The order is strict: a hardness is not harder than itself.
        EXPECT_FALSE(harder(c.a, c.a)) << c.what;
    }
}

// Built on the first call and shared by the tests below, which change only copies of what they
// take from it.
const Puzzle& levelThree() {
    static const Puzzle made = makePuzzle({11, 3, 5, puzzleGeneratorDeepest});
    return made;
}

TEST(ExpertMoves, HoldsAPuzzleAsItsCoveringAndGivensAndMeasuresItsDepth) {
    const Puzzle& made = levelThree();
    const CoveringPuzzle p = CoveringPuzzle::fromPuzzle(made.board, made.toLay);
    EXPECT_EQ(p.board(), made.board);
    EXPECT_EQ(p.givenCount(), made.board.tilesOnBoard());
    const Verdict v = measure(p);
    ASSERT_TRUE(v.hardness.has_value());
    // A hardness comes with the puzzle having exactly one covering; the bare board below has
    // neither.
    EXPECT_TRUE(v.oneCovering);
    const ReasoningDepth depth = depthOf(made.board);
    EXPECT_EQ(*v.hardness, (Hardness{depth.grade, depth.topDeductions, depth.laidBefore, depth.givenTiles}));

    // Every tile lifted: the green tile alone has many coverings.
    CoveringPuzzle bare = p;
    bare.given.assign(bare.given.size(), false);
    const Verdict none = measure(bare);
    EXPECT_FALSE(none.hardness.has_value());
    EXPECT_FALSE(none.oneCovering);
}

TEST(ExpertMoves, ASwapGivesOneTileBackAndLiftsOthers) {
    const Puzzle& made = levelThree();
    const CoveringPuzzle p = CoveringPuzzle::fromPuzzle(made.board, made.toLay);
    PuzzleRandom random(7);
    for (int lifts = 1; lifts <= 2; ++lifts)
        for (int k = 0; k < 50; ++k) {
            // Each swap starts again from p, not from the last result, so the counts below compare
            // with the same givens. Only the random state moves on.
            const auto next = swapMove(p, lifts, random);
            ASSERT_TRUE(next.has_value());
            int givenBack = 0;
            int lifted = 0;
            for (std::size_t i = 0; i < p.given.size(); ++i) {
                // Counts the places that go from lifted to given; the next line counts the
                // opposite change.
                givenBack += !p.given[i] && next->given[i];
                lifted += p.given[i] && !next->given[i];
            }
            EXPECT_EQ(givenBack, 1);
            EXPECT_EQ(lifted, lifts);
            // One tile comes back and lifts go, so one lift keeps the number of givens and two
            // leave one fewer.
            EXPECT_EQ(next->board().tilesOnBoard(), p.givenCount() + 1 - lifts);
        }
    // All given: no tile to give back; too few given for the lifts.
    const CoveringPuzzle full = CoveringPuzzle::allGiven(p.covering);
    EXPECT_FALSE(swapMove(full, 1, random).has_value());
    CoveringPuzzle oneGiven = p;
    oneGiven.given.assign(p.given.size(), false);
    // With a single given, two lifts cannot be made, and swapMove returns nothing rather than
    // lifting fewer.
    oneGiven.given[0] = true;
    EXPECT_FALSE(swapMove(oneGiven, 2, random).has_value());
}

}  // namespace
}  // namespace vullo::test
