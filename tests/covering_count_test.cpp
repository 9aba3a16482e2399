// The covering count against a count made by listing every covering, on
// every green cell of the small sizes and on boards with tiles laid; the
// quick none / one / many against the count; and the known counts of the
// large sizes.
#include <gtest/gtest.h>

#include <random>

#include "core/board_text.h"
#include "core/coverable_cells.h"
#include "core/covering_count.h"
#include "support/hand_play_boards.h"
#include "support/listed_coverings.h"
#include "support/param_names.h"
#include "support/partial_boards.h"
#include "support/positions.h"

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
                                         << int(quick) << " on\n" << boardToText(b);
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
