// A search run in slices against one uninterrupted run of the core's
// search: the same result, tile count and final board however often it is
// cut, and step mode and stop as the window has them.
#include <gtest/gtest.h>

#include <vector>

#include "core/board/board_text.h"
#include "core/search/fast_search.h"
#include "core/search/search_host.h"
#include "core/game/search_run.h"
#include "core/search/subtree_table.h"
#include "support/positions.h"

namespace vullo {
namespace {

using test::Position;
using Engine = SearchRun::Engine;
using State = SearchRun::State;

// A clock that moves on by one millisecond every time it is read, so that
// a slice's length counts the host's readings, whatever the machine does.
struct TickingClock {
    double now = 0;
    SearchRun::Clock clock() {
        return [this] { return now += 1; };
    }
};

SearchOutcome uninterrupted(BoardModel& board, Engine engine) {
    SilentHost host;
    SubtreeTable table;
    return engine == Engine::fast ? fastSearch(board, host, table) : plainSearch(board, host);
}

struct SliceCase {
    Position position;
    Engine engine;
    double budgetMs;  // clock readings per slice
    int minSlices;    // the cuts the case must make, or it tests nothing
};

void PrintTo(const SliceCase& c, std::ostream* os) {
    *os << c.position.name() << (c.engine == Engine::fast ? "_fast" : "_plain") << "_budget" << c.budgetMs;
}

class SlicedRun : public testing::TestWithParam<SliceCase> {};

TEST_P(SlicedRun, EndsAsOneUninterruptedRun) {
    const SliceCase& c = GetParam();
    BoardModel whole = c.position.board();
    const SearchOutcome expected = uninterrupted(whole, c.engine);

    BoardModel board = c.position.board();
    TickingClock clock;
    SubtreeTable table;
    SearchRun search(c.engine, clock.clock(), table);
    while (search.runSlice(board, c.budgetMs, false) == State::running) {}
    EXPECT_EQ(search.state(), State::finished);
    EXPECT_EQ(search.result(), expected.result);
    EXPECT_EQ(search.tilesLaid(), expected.tilesLaid);
    EXPECT_EQ(boardToText(board), boardToText(whole));
    EXPECT_GE(search.slices(), c.minSlices);
}

INSTANTIATE_TEST_SUITE_P(
    Positions, SlicedRun,
    testing::Values(
        // The fast search reads stop after its report points only: solved
        // boards end in one slice; the refutations of 10 x 10 (5 million
        // tiles) and the hardest of 13 x 13 (over 10^11) are cut at every
        // report point or every thousandth.
        SliceCase{{4, 1, 1}, Engine::fast, 0.5, 1}, SliceCase{{13, 7, 7}, Engine::fast, 0.5, 1},
        SliceCase{{10, 5, 5}, Engine::fast, 0.5, 1}, SliceCase{{10, 0, 0}, Engine::fast, 0.5, 5},
        SliceCase{{13, 0, 0}, Engine::fast, 1000, 100}, SliceCase{{13, 11, 13}, Engine::fast, 1000, 2},
        SliceCase{{13, 0, 0}, Engine::fast, 0.5, 100'000},
        // The plain loop reads stop at every pass: cut after every pass, or
        // every thousandth.
        SliceCase{{4, 1, 1}, Engine::plain, 0.5, 5}, SliceCase{{8, 0, 0}, Engine::plain, 0.5, 10'000},
        SliceCase{{10, 4, 4}, Engine::plain, 0.5, 33}, SliceCase{{10, 0, 0}, Engine::plain, 1000, 5'000}),
    [](const testing::TestParamInfo<SliceCase>& param) {
        std::ostringstream name;
        PrintTo(param.param, &name);
        std::string s = name.str();
        for (char& ch : s)
            if (ch == '.') ch = '_';
        return s;
    });

// 4 x 4 with the green tile on (1, 1) in step mode: a pause after each of
// its five tiles.
class SteppedSearch : public testing::Test {
protected:
    BoardModel board = Position{4, 1, 1}.board();
    TickingClock clock;
    SubtreeTable table;
    SearchRun search{Engine::fast, clock.clock(), table};

    State slice(bool stepMode = true) { return search.runSlice(board, 16, stepMode); }
};

TEST_F(SteppedSearch, PausesAfterEveryTileWithItsDepth) {
    std::vector<int> tilesAtPauses;
    while (slice() == State::waitingForStep) {
        EXPECT_TRUE(search.takeStatusChanged());
        EXPECT_EQ(search.status(), (StatusMessage{Status::stepPause, board.tilesOnBoard()}));
        tilesAtPauses.push_back(board.tilesOnBoard());
        // Without the space bar the search stays where it is.
        EXPECT_EQ(slice(), State::waitingForStep);
        EXPECT_EQ(board.tilesOnBoard(), tilesAtPauses.back());
        search.stepPressed();
    }
    EXPECT_EQ(tilesAtPauses, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(search.result(), resultSolved);
    EXPECT_EQ(search.tilesLaid(), 5u);
}

TEST_F(SteppedSearch, StopInAPauseActsAfterTheNextSpace) {
    ASSERT_EQ(slice(), State::waitingForStep);
    search.stepPressed();
    ASSERT_EQ(slice(), State::waitingForStep);
    search.requestStop();
    EXPECT_EQ(slice(), State::waitingForStep);
    search.stepPressed();
    EXPECT_EQ(slice(), State::finished);
    EXPECT_EQ(search.result(), resultAborted);
    EXPECT_EQ(board.tilesOnBoard(), 2);
}

TEST_F(SteppedSearch, StepModeOffInAPauseRunsToTheEnd) {
    ASSERT_EQ(slice(), State::waitingForStep);
    search.stepPressed();
    EXPECT_EQ(slice(false), State::finished);
    EXPECT_EQ(search.result(), resultSolved);
    EXPECT_EQ(board.tilesOnBoard(), 5);
}

TEST_F(SteppedSearch, StepModeOnMidSearchPausesAtTheNextPass) {
    // The first slice runs without step mode and is cut after a pass or
    // so; step mode then pauses it at the pass after the one it resumes at.
    BoardModel big = Position{13, 0, 0}.board();
    SearchRun further(Engine::plain, clock.clock(), table);
    ASSERT_EQ(further.runSlice(big, 0.5, false), State::running);
    const std::uint64_t laid = further.tilesLaid();
    EXPECT_EQ(further.runSlice(big, 0.5, true), State::waitingForStep);
    EXPECT_EQ(further.tilesLaid(), laid + 1);
}

TEST(SearchRunStop, EndsARunningSearchAtItsNextSlice) {
    BoardModel board = Position{13, 0, 0}.board();
    TickingClock clock;
    SubtreeTable table;
    SearchRun search(Engine::plain, clock.clock(), table);
    ASSERT_EQ(search.runSlice(board, 0.5, false), State::running);
    const std::uint64_t laid = search.tilesLaid();
    search.requestStop();
    EXPECT_EQ(search.runSlice(board, 0.5, false), State::finished);
    EXPECT_EQ(search.result(), resultAborted);
    // Stopped at the report point it entered at: not one tile more.
    EXPECT_EQ(search.tilesLaid(), laid);
    EXPECT_EQ(static_cast<std::uint64_t>(board.tilesOnBoard()) > 0, laid > 0);
}

TEST(SearchRunDeadline, EndsTheSliceSoonAfterItsTimeEvenWhenTheSearchAsksOften) {
    // The hardest board asks a hundred thousand times. A clock that moves on
    // 0.1 ms a reading: the host reads it every thousandth question at most,
    // and still ends each slice at the reading that passes the deadline.
    BoardModel board = Position{13, 0, 0}.board();
    double now = 0;
    int readings = 0;
    SubtreeTable table;
    SearchRun search(
        Engine::fast,
        [&] {
            ++readings;
            return now += 0.1;
        },
        table);
    for (int slice = 0; slice < 3; ++slice) {
        const double start = now;
        ASSERT_EQ(search.runSlice(board, 2, false), State::running) << slice;
        EXPECT_NEAR(now - start, 2.1, 0.15) << slice;
    }
    EXPECT_LE(readings, 3 * 23);
    // Far fewer readings than questions: the slices went on well beyond
    // one report point per reading.
    EXPECT_GT(search.tilesLaid(), std::uint64_t{100} * progressInterval);
}

TEST(SearchRunProgress, ReportsTheSecondsOfTheWholeSearch) {
    BoardModel board = Position{13, 0, 0}.board();
    double now = 0;
    SubtreeTable table;
    // A clock that stands still within a slice and jumps 700 ms between them.
    SearchRun search(
        Engine::fast, [&] { return now; }, table);
    for (int i = 0; i < 3; ++i) {
        now += 700;
        search.runSlice(board, -1, false);  // every report point after the entry ends it
    }
    ASSERT_TRUE(search.takeStatusChanged());
    EXPECT_EQ(search.status(), (StatusMessage{Status::searching, 2}));
}

}  // namespace
}  // namespace vullo
