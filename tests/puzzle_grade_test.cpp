// Every size and level over the seeds 0 to VULLO_GRADE_SEEDS - 1: the
// deepest generator's puzzle has the level it is named by as its grade (the
// level asked where the size reaches it), exactly one covering, the tiles it
// leaves to lay, no given tile that could go, and the depth the rules
// written out plainly give (support/plain_depth.h); over the seeds, the
// deductions of its top rule reach the size's median.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/board/board_text.h"
#include "core/covering/covering_count.h"
#include "core/puzzle/puzzle.h"
#include "core/puzzle/reasoning.h"
#include "support/param_names.h"
#include "support/plain_depth.h"
#include "support/size_and_level.h"

#ifndef VULLO_GRADE_SEEDS
#define VULLO_GRADE_SEEDS 100
#endif

namespace vullo::test {
namespace {

std::string depthText(const ReasoningDepth& d) {
    return "grade " + std::to_string(d.grade) + ", " + std::to_string(d.topDeductions) + " of its top rule after " +
           std::to_string(d.laidBefore) + " laid, " + std::to_string(d.givenTiles) + " given";
}

// The median deductions of the top rule that a size and level reach.
int medianDepthWanted(int dim, int level) {
    const struct { int dim, level, median; } wanted[] = {{11, 2, 4}, {13, 2, 4}, {11, 3, 4}, {13, 3, 5}};
    for (const auto& w : wanted)
        if (w.dim == dim && w.level == level) return w.median;
    return 1;
}

class GradedPuzzle : public ::testing::TestWithParam<SizeAndLevel> {};

TEST_P(GradedPuzzle, HasItsLevelAsGradeOneCoveringAndNoTileToSpare) {
    const auto [dim, level] = GetParam();
    const int made = puzzleLevelReached(dim, level);
    std::vector<int> depths;
    for (std::uint64_t seed = 0; seed < VULLO_GRADE_SEEDS && !HasFailure(); ++seed) {
        const Puzzle p = makePuzzle({static_cast<u8>(dim), static_cast<u8>(level), seed});
        SCOPED_TRACE(puzzleNameText(p.name) + "\n" + boardToText(p.board));
        EXPECT_EQ(p.name, (PuzzleName{static_cast<u8>(dim), static_cast<u8>(made), seed, puzzleGeneratorCurrent}));
        const ReasoningDepth depth = depthOf(p.board);
        EXPECT_EQ(depthText(depth), depthText(plainDepthOf(p.board)));
        EXPECT_EQ(depth.grade, made);
        EXPECT_GE(depth.topDeductions, 1);
        depths.push_back(depth.topDeductions);
        EXPECT_EQ(coveringsUpToTwo(p.board), Coverings::one);
        BoardModel full = p.board;
        for (const Tile& t : p.toLay) EXPECT_TRUE(full.layTile(t.kind, t.x, t.y));
        EXPECT_EQ(full.tilesOnBoard(), full.tilesNeeded);
        // Without any one of its given tiles the rules up to its level no
        // longer finish it.
        BoardModel lifted = p.board;
        for (int y = 1; y <= dim; ++y)
            for (int x = 1; x <= dim; ++x)
                if (const u8 code = p.board.cell(x, y); code == cellHLeft || code == cellVTop) {
                    const Tile t = *tileOfCode(code, x, y);
                    lifted.liftTile(t.kind, t.x, t.y);
                    EXPECT_GT(gradeOf(lifted, made), made) << "the tile at (" << x << ", " << y << ") could go";
                    lifted.layTile(t.kind, t.x, t.y);
                }
    }
    // The median is the generator's promise over a hundred seeds; a
    // shorter sweep (the sanitizers' ten) is too few to hold it to.
    std::sort(depths.begin(), depths.end());
    if (VULLO_GRADE_SEEDS >= 100) {
        EXPECT_GE(depths[depths.size() / 2], medianDepthWanted(dim, made));
    }
}

INSTANTIATE_TEST_SUITE_P(SizesAndLevels, GradedPuzzle, ::testing::ValuesIn(everySizeAndLevel()), NamedParam());

// The expert puzzle where the size reaches level 3: the deepest level 3,
// named among the expert seeds.
TEST(ExpertPuzzle, IsTheDeepestLevelThreeNamedAmongTheExpertSeeds) {
    for (const u8 dim : {11, 13}) {
        std::vector<int> depths;
        for (std::uint64_t seed = 0; seed < VULLO_GRADE_SEEDS / 10 && !HasFailure(); ++seed) {
            const Puzzle p = makePuzzle({dim, puzzleLevelExpert, seed});
            SCOPED_TRACE(puzzleNameText(p.name) + "\n" + boardToText(p.board));
            EXPECT_EQ(p.name, (PuzzleName{dim, puzzleLevelMax, puzzleExpertSeeds + seed, puzzleGeneratorCurrent}));
            EXPECT_EQ(makePuzzle(p.name).board, p.board);
            const ReasoningDepth depth = depthOf(p.board);
            EXPECT_EQ(depth.grade, puzzleLevelMax);
            depths.push_back(depth.topDeductions);
        }
        std::sort(depths.begin(), depths.end());
        EXPECT_GE(depths[depths.size() / 2], 8) << int{dim};
    }
}

}  // namespace
}  // namespace vullo::test
