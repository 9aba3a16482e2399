// The game's work in slices given up half-way: a puzzle being made is
// dropped at once and the next one starts afresh; a stopped search ends at
// its next slice with the board it began on; after either, no work is left
// to run, stop or step.
#include <gtest/gtest.h>

#include <optional>

#include "core/board/board_text.h"
#include "core/game/background_work.h"
#include "core/puzzle/puzzle.h"
#include "support/game_inputs.h"
#include "support/param_names.h"
#include "support/test_search_clock.h"

namespace vullo::test {
namespace {

// Nothing is left: no phase, no slice, nothing to stop.
::testing::AssertionResult idle(BackgroundWork& work) {
    BoardModel board = emptyBoardOfSize(4);
    const BoardModel untouched = board;
    if (work.busy() || work.phase() != BackgroundWork::Phase::idle)
        return ::testing::AssertionFailure() << "still busy";
    if (work.runSlice(board, 1e9, false).ran) return ::testing::AssertionFailure() << "a slice ran";
    if (work.stop()) return ::testing::AssertionFailure() << "stop gave something up";
    work.stepPressed();
    if (work.busy() || !samePosition(board, untouched))
        return ::testing::AssertionFailure() << "the step key started something";
    return ::testing::AssertionSuccess();
}

TEST(BackgroundWork, GivesUpAPuzzleBeingMadeAtOnceAndMakesTheNextAfresh) {
    // Every reading 100 ms later: a slice of 50 ms ends after one try.
    TestSearchClock clock{100};
    BackgroundWork work(clock);
    const BoardModel now = gameOn(13, 7, 7).board();
    std::optional<PuzzleName> slow;
    for (std::uint64_t seed = 0; seed < 20 && !slow; ++seed) {
        const PuzzleName name{13, 3, seed};
        if (!work.beginMaking(name, PuzzleAsked{3, false}, now, 50)) slow = name;
    }
    ASSERT_TRUE(slow) << "no puzzle took more than one try";
    ASSERT_TRUE(work.busy());
    EXPECT_EQ(work.phase(), BackgroundWork::Phase::running);
    EXPECT_TRUE(samePosition(work.before(), now));

    EXPECT_TRUE(work.stop()) << "given up";
    EXPECT_TRUE(idle(work));

    // The same name again, by its name: made from its first try on.
    ASSERT_FALSE(work.beginMaking(*slow, PuzzleAsked{3, true}, now, 50));
    BoardModel board = now;
    BackgroundWork::Slice last;
    for (int slices = 0; work.busy() && slices < 10000; ++slices) last = work.runSlice(board, 50, false);
    ASSERT_TRUE(last.made);
    const Puzzle whole = makePuzzle(*slow);
    EXPECT_EQ(last.made->name, whole.name);
    EXPECT_TRUE(samePosition(last.made->board, whole.board)) << boardToText(last.made->board);
    EXPECT_EQ(last.made->toLay, whole.toLay);
    EXPECT_TRUE(last.asked.byName);
    EXPECT_TRUE(samePosition(board, now)) << "making never touches the game's board";
    EXPECT_TRUE(idle(work));
}

struct StopCase {
    const char* name;
    bool paused;  // stopped in a step pause
};

class StoppedSearch : public ::testing::TestWithParam<StopCase> {};

TEST_P(StoppedSearch, EndsAtItsNextSliceWithTheBoardItBeganOn) {
    TestSearchClock clock;
    BackgroundWork work(clock);
    // The game's board with a tile on it, which the search clears first.
    BoardModel before = gameOn(10, 5, 5).board();
    before.layTile(kindH, 1, 1);
    BoardModel board = before;
    board.clearTiles();
    work.beginSearch(before);
    if (GetParam().paused) {
        ASSERT_TRUE(work.runSlice(board, 1e9, true).ran);
        ASSERT_EQ(work.phase(), BackgroundWork::Phase::waitingForStep);
    }
    EXPECT_FALSE(work.stop()) << "a search is not given up at once";
    if (GetParam().paused) {
        EXPECT_FALSE(work.runSlice(board, 1e9, false).ran) << "the pause waits for the step key";
        work.stepPressed();
    }
    ASSERT_TRUE(work.busy());
    const BackgroundWork::Slice end = work.runSlice(board, 1e9, false);
    EXPECT_TRUE(end.ran);
    EXPECT_EQ(end.status, StatusMessage{Status::aborted});
    ASSERT_TRUE(end.searchedFrom);
    EXPECT_TRUE(samePosition(*end.searchedFrom, before));
    EXPECT_FALSE(end.made);
    EXPECT_TRUE(idle(work));
}

INSTANTIATE_TEST_SUITE_P(Ways, StoppedSearch,
                         ::testing::Values(StopCase{"running", false}, StopCase{"inAStepPause", true}), NamedParam());

}  // namespace
}  // namespace vullo::test
