// Every size and level over the seeds 0 to VULLO_GRADE_SEEDS - 1: the
// current generator's puzzle has the level it is named by as its grade (the
// level asked where the size reaches it), exactly one covering, the tiles it
// leaves to lay, no given tile that could go, and the depth the rules
// written out plainly give (support/plain_depth.h); over the seeds, the
// deductions of its top rule reach the size's median.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "core/board/board_text.h"
#include "core/covering/covering_count.h"
#include "core/puzzle/daily_puzzle.h"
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

// The expert puzzles where the size reaches level 3, and the weekend
// dailies of 2027 (which are expert puzzles): the deepest level 3, named
// among the expert seeds, each with at least puzzleExpertDepth deductions
// of rule C as the plain rules count them.
struct ExpertCase {
    std::string name;
    std::vector<PuzzleName> asked;
};

void PrintTo(const ExpertCase& c, std::ostream* os) { *os << c.name; }

// In parts of a quarter of the seeds, which run side by side.
std::vector<ExpertCase> expertCases() {
    std::vector<ExpertCase> cases;
    constexpr std::uint64_t parts = 4;
    for (const u8 dim : {11, 13})
        for (std::uint64_t part = 0; part < parts; ++part) {
            const std::uint64_t from = part * VULLO_GRADE_SEEDS / parts;
            const std::uint64_t to = (part + 1) * VULLO_GRADE_SEEDS / parts;
            ExpertCase c{"dim" + std::to_string(dim) + "_seeds" + std::to_string(from) + "to" + std::to_string(to - 1),
                         {}};
            for (std::uint64_t seed = from; seed < to; ++seed) c.asked.push_back({dim, puzzleLevelExpert, seed});
            cases.push_back(std::move(c));
        }
    std::vector<PuzzleName> weekends;
    const std::int64_t last = *dayOfDate(2027, 12, 31);
    for (std::int64_t day = *dayOfDate(2027, 1, 11); day <= last; day += VULLO_GRADE_SEEDS >= 100 ? 1 : 30)
        if (weekdayOf(day) >= 5) weekends.push_back(dailyPuzzle(day));
    for (std::size_t part = 0; part < parts; ++part) {
        ExpertCase c{"weekendDailiesOf2027_part" + std::to_string(part + 1), {}};
        for (std::size_t i = part; i < weekends.size(); i += parts) c.asked.push_back(weekends[i]);
        cases.push_back(std::move(c));
    }
    return cases;
}

class ExpertPuzzle : public ::testing::TestWithParam<ExpertCase> {};

TEST_P(ExpertPuzzle, IsALevelThreeDeepInRuleCNamedAmongTheExpertSeeds) {
    for (const PuzzleName& asked : GetParam().asked) {
        const Puzzle p = makePuzzle(asked);
        SCOPED_TRACE(puzzleNameText(p.name) + "\n" + boardToText(p.board));
        const std::uint64_t seed = asked.seed >= puzzleExpertSeeds ? asked.seed : asked.seed + puzzleExpertSeeds;
        EXPECT_EQ(p.name, (PuzzleName{asked.dim, puzzleLevelMax, seed, puzzleGeneratorCurrent}));
        EXPECT_EQ(makePuzzle(p.name).board, p.board);
        EXPECT_EQ(coveringsUpToTwo(p.board), Coverings::one);
        const ReasoningDepth depth = plainDepthOf(p.board);
        EXPECT_EQ(depth.grade, puzzleLevelMax);
        EXPECT_GE(depth.topDeductions, puzzleExpertDepth);
        if (HasFailure()) break;
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, ExpertPuzzle, ::testing::ValuesIn(expertCases()), NamedParam());

}  // namespace
}  // namespace vullo::test
