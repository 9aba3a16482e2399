// The covering count against a count made by listing every covering, on
// every green cell of the small sizes and on boards with tiles laid; the
// quick none / one / many against the count; and the known counts of the
// large sizes.
#include <gtest/gtest.h>

#include <random>

#include "core/board/board_text.h"
#include "core/search/coverable_cells.h"
#include "core/covering/covering_count.h"
#include "core/board/puzzle_random.h"
#include "core/covering/random_covering.h"
#include "support/hand_play_boards.h"
#include "support/listed_coverings.h"
#include "support/param_names.h"
#include "support/partial_boards.h"
#include "support/positions.h"
#include "support/random_green.h"

namespace vullo::test {
namespace {

Coverings upToTwo(std::uint64_t n) { return n == 0 ? Coverings::none : n == 1 ? Coverings::one : Coverings::many; }

// The count, and none / one / many, agree with the listing.
::testing::AssertionResult countsAgree(const BoardModel& b) {
    const std::uint64_t listed = listedCoverings(b);
    const std::uint64_t counted = countCoverings(b);
    const Coverings quick = coveringsUpToTwo(b);
    if (counted == listed && quick == upToTwo(listed)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "counted " << counted << ", listed " << listed << ", quick answer "
                                         << int(quick) << " on\n"
                                         << boardToText(b);
}

class EveryGreenCell : public ::testing::TestWithParam<int> {};

TEST_P(EveryGreenCell, CountsAsManyCoveringsAsAreListed) {
    const int dim = GetParam();
    std::uint64_t coverable = 0;
    for (const Position& p : everyPosition({dim})) {
        EXPECT_TRUE(countsAgree(p.board())) << p.name();
        coverable += countCoverings(p.board()) > 0;
    }
    // The colouring rule names the cells with a covering, so the count
    // must find one there and nowhere else.
    std::uint64_t allowed = 0;
    for (int x = 1; x <= dim; ++x)
        for (int y = 1; y <= dim; ++y) allowed += greenCellCoverable(dim, x, y);
    EXPECT_EQ(coverable, allowed);
}

INSTANTIATE_TEST_SUITE_P(SmallSizes, EveryGreenCell, ::testing::Values(4, 5, 7), NumberedParam{"dim"});

TEST(CoveringCount, AgreesOnEveryBoardAPlayerCanMakeOnFourByFour) {
    forEachPartialBoard(4, [](const BoardModel& b) {
        if (!::testing::Test::HasFailure()) {
            EXPECT_TRUE(countsAgree(b));
        }
    });
}

TEST(CoveringCount, AgreesOnHandPlayedBoards) {
    std::mt19937_64 rng(25);
    for (int dim : {5, 7, 8})
        for (int i = 0; i < 400 && !HasFailure(); ++i) {
            HandPlay play;
            play.moves = std::uniform_int_distribution<int>(0, tilesNeededFor(static_cast<u8>(dim)) / 2)(rng);
            play.coverableGreenChance = 0.9;
            play.noGreenChance = 0.05;
            EXPECT_TRUE(countsAgree(handPlayBoard(dim, play, rng)));
        }
}

TEST(CoveringCount, KnowsTheCountsOfTheLargeSizes) {
    BoardModel ten = Position{10, 4, 4}.board();
    EXPECT_EQ(countCoverings(ten), 336'222u);

    std::uint64_t most = 0;
    for (int x = 1; x <= 13; ++x)
        for (int y = 1; y <= 13; ++y) most = std::max(most, countCoverings(Position{13, x, y}.board()));
    EXPECT_EQ(most, 9'524'559'258u);
}

// With a known covering the count may stop as soon as two partial
// coverings meet on its path; it still answers as the count does, and a
// board that does not complete the one counted (itself, or a covering of
// another green cell) only loses the shortcut.
TEST(CoveringCount, AnswersAsTheCountWithAKnownCoveringOrAWrongOne) {
    PuzzleRandom random(30);
    int answers[3] = {};
    for (const int dim : {5, 7, 8, 10, 13}) {
        const CellFlags green = coverableGreenCells(dim);
        const auto coveredWithGreen = [&](BoardModel& b) {
            setRandomCoverableGreen(b, green, random);
            BoardModel covering = b;
            const std::vector<Tile> tiles = *randomCovering(b, random);
            for (const Tile& t : tiles) covering.layTile(t.kind, t.x, t.y);
            return covering;
        };
        for (int n = 0; n < 40 && !HasFailure(); ++n) {
            BoardModel b = emptyBoardOfSize(static_cast<u8>(dim));
            const BoardModel covering = coveredWithGreen(b);
            BoardModel other = emptyBoardOfSize(static_cast<u8>(dim));
            const BoardModel otherCovering = coveredWithGreen(other);
            // Most of the tiles kept (mostly one covering) or few (many).
            const std::uint64_t oneIn = 2 + random.below(6);
            for (int y = 1; y <= dim; ++y)
                for (int x = 1; x <= dim; ++x)
                    if (const u8 code = covering.cell(x, y); code == cellHLeft || code == cellVTop) {
                        const Tile t = *tileOfCode(code, x, y);
                        if ((n % 2 == 0) == (random.below(oneIn) != 0)) b.layTile(t.kind, t.x, t.y);
                    }
            const Coverings counted = upToTwo(countCoverings(b));
            ++answers[static_cast<int>(counted)];
            EXPECT_EQ(coveringsUpToTwo(b), counted) << boardToText(b);
            EXPECT_EQ(coveringsUpToTwo(b, covering), counted) << boardToText(b);
            EXPECT_EQ(coveringsUpToTwo(b, b), counted) << boardToText(b);
            EXPECT_EQ(coveringsUpToTwo(b, otherCovering), counted) << boardToText(b);
        }
    }
    EXPECT_GT(answers[static_cast<int>(Coverings::one)], 0);
    EXPECT_GT(answers[static_cast<int>(Coverings::many)], 0);
}

TEST(CoveringCount, CountsAFullBoardOnceAndABoardOfNoSizeNever) {
    BoardModel full = emptyBoardOfSize(4);
    full.setGreen(1, 1);
    full.layTile(kindH, 2, 1);
    for (int y = 2; y <= 4; ++y) full.layTile(kindH, 1, y);
    full.layTile(kindV, 4, 2);
    ASSERT_EQ(full.tilesOnBoard(), 5);
    EXPECT_EQ(countCoverings(full), 1u);
    EXPECT_EQ(coveringsUpToTwo(full), Coverings::one);

    BoardModel none = emptyBoardOfSize(4);
    none.dim = maxDim + 1;
    EXPECT_EQ(countCoverings(none), 0u);
    EXPECT_EQ(coveringsUpToTwo(none), Coverings::none);
}

}  // namespace
}  // namespace vullo::test
