// Every size and level over the seeds 0 to VULLO_GRADE_SEEDS - 1: the
// graded generator's puzzle has the level it is named by as its grade (the
// level asked where the size reaches it), and exactly one covering, the
// tiles it leaves to lay.
#include <gtest/gtest.h>

#include <string>

#include "core/board/board_text.h"
#include "core/covering/covering_count.h"
#include "core/puzzle/puzzle.h"
#include "core/puzzle/reasoning.h"
#include "support/param_names.h"
#include "support/size_and_level.h"

#ifndef VULLO_GRADE_SEEDS
#define VULLO_GRADE_SEEDS 100
#endif

namespace vullo::test {
namespace {

class GradedPuzzle : public ::testing::TestWithParam<SizeAndLevel> {};

TEST_P(GradedPuzzle, HasItsLevelAsGradeAndOneCovering) {
    const auto [dim, level] = GetParam();
    const int made = puzzleLevelReached(dim, level);
    for (std::uint64_t seed = 0; seed < VULLO_GRADE_SEEDS && !HasFailure(); ++seed) {
        const Puzzle p = makePuzzle({static_cast<u8>(dim), static_cast<u8>(level), seed});
        SCOPED_TRACE(puzzleNameText(p.name) + "\n" + boardToText(p.board));
        EXPECT_EQ(p.name, (PuzzleName{static_cast<u8>(dim), static_cast<u8>(made), seed, puzzleGeneratorGraded}));
        EXPECT_EQ(gradeOf(p.board), made);
        EXPECT_EQ(coveringsUpToTwo(p.board), Coverings::one);
        BoardModel full = p.board;
        for (const Tile& t : p.toLay) EXPECT_TRUE(full.layTile(t.kind, t.x, t.y));
        EXPECT_EQ(full.tilesOnBoard(), full.tilesNeeded);
    }
}

INSTANTIATE_TEST_SUITE_P(SizesAndLevels, GradedPuzzle, ::testing::ValuesIn(everySizeAndLevel()), NamedParam());

}  // namespace
}  // namespace vullo::test
