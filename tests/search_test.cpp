#include <gtest/gtest.h>

#include "core/board_text.h"
#include "core/search.h"
#include "recording_host.h"

namespace vullo {
namespace {

using testing::boardWithGreen;
using testing::RecordingHost;

// Every non-empty cell other than the green one belongs to one complete
// tile with its codes in order, and the green cell is where the model says.
::testing::AssertionResult isConsistentTiling(const BoardModel& b) {
    BoardModel copy = b;
    for (int y = 1; y <= b.dim; ++y)
        for (int x = 1; x <= b.dim; ++x) {
            const u8 code = copy.cell(x, y);
            if (code == cellHLeft && x + 2 <= b.dim && copy.cell(x + 1, y) == cellHMiddle &&
                copy.cell(x + 2, y) == cellHRight) {
                copy.liftTile(kindH, x, y);
            } else if (code == cellVTop && y + 2 <= b.dim && copy.cell(x, y + 1) == cellVMiddle &&
                       copy.cell(x, y + 2) == cellVBottom) {
                copy.liftTile(kindV, x, y);
            }
        }
    for (int y = 1; y <= b.dim; ++y)
        for (int x = 1; x <= b.dim; ++x) {
            const bool isGreenCell = b.greenPlaced && x == b.greenX && y == b.greenY;
            const u8 expected = isGreenCell ? cellGreen : cellEmpty;
            if (copy.cell(x, y) != expected)
                return ::testing::AssertionFailure() << "cell (" << x << ", " << y << ") breaks the tiling:\n"
                                                     << boardToText(b);
        }
    return ::testing::AssertionSuccess();
}

bool isFull(const BoardModel& b) {
    u8 x = 1, y = 1;
    return !b.findEmpty(x, y);
}

int cellsFilled(const BoardModel::Array& a, u8 dim) {
    int n = 0;
    for (int x = 0; x < dim; ++x)
        for (int y = 0; y < dim; ++y) n += a[x][y] != 0;
    return n;
}

struct KnownBoard {
    u8 dim;
    int x, y;  // green tile; x = 0 for none
    SearchResult result;
    std::uint64_t tiles;  // 0: not checked
};

class KnownBoards : public ::testing::TestWithParam<KnownBoard> {};

TEST_P(KnownBoards, ResultBoardAndTileCount) {
    const KnownBoard& k = GetParam();
    BoardModel b = boardWithGreen(k.dim, k.x, k.y);
    RecordingHost host(b);
    const SearchOutcome out = plainSearch(b, host);
    EXPECT_EQ(out.result, k.result);
    if (k.tiles != 0) {
        EXPECT_EQ(out.tilesLaid, k.tiles);
    }
    EXPECT_TRUE(isConsistentTiling(b));
    if (k.result == resultSolved) {
        EXPECT_TRUE(isFull(b)) << boardToText(b);
    } else {
        EXPECT_EQ(cellsFilled(b.board, b.dim), k.x != 0 ? 1 : 0) << "only the green tile stays";
    }
    // Fewer than 1,000,000 passes: no progress report.
    if (out.tilesLaid + 1 < progressInterval) {
        EXPECT_TRUE(host.calls.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Search, KnownBoards,
    ::testing::Values(KnownBoard{4, 1, 1, resultSolved, 5},  // no backing up
                      KnownBoard{4, 2, 1, resultNoSolution, 0}, KnownBoard{5, 3, 3, resultSolved, 0},
                      KnownBoard{5, 1, 1, resultNoSolution, 0}, KnownBoard{10, 4, 4, resultSolved, 33},
                      KnownBoard{10, 1, 1, resultSolved, 33}, KnownBoard{10, 5, 5, resultNoSolution, 629544},
                      KnownBoard{4, 0, 0, resultNoSolution, 0}, KnownBoard{7, 0, 0, resultNoSolution, 0},
                      KnownBoard{8, 0, 0, resultNoSolution, 10406}));

// Colouring argument: give cell (x, y) the colours (x + y) mod 3 and
// (x - y) mod 3. Every 1 x 3 tile covers each colour of either kind once,
// so the uncovered cell must carry the colour that occurs once more than
// the others in both colourings. That leaves x = y = 1 (mod 3) when
// dim = 1 (mod 3), and x = y = 0 (mod 3) when dim = 2 (mod 3).
bool colouringAllows(int dim, int x, int y) {
    const int r = dim % 3 == 1 ? 1 : 0;
    return x % 3 == r && y % 3 == r;
}

class ColouringOracle : public ::testing::TestWithParam<u8> {};

TEST_P(ColouringOracle, SearchSolvesExactlyTheAllowedPositions) {
    const u8 dim = GetParam();
    for (int x = 1; x <= dim; ++x)
        for (int y = 1; y <= dim; ++y) {
            BoardModel b = boardWithGreen(dim, x, y);
            RecordingHost host(b);
            const SearchOutcome out = plainSearch(b, host);
            const SearchResult expected = colouringAllows(dim, x, y) ? resultSolved : resultNoSolution;
            EXPECT_EQ(out.result, expected) << int{dim} << " x " << int{dim} << " green at (" << x << ", " << y << ")";
            EXPECT_TRUE(isConsistentTiling(b));
        }
}

INSTANTIATE_TEST_SUITE_P(Search, ColouringOracle, ::testing::Values(4, 5, 7, 8, 10));

TEST(SearchStepMode, PausesAfterEveryTileWithItsDepth) {
    BoardModel b = boardWithGreen(4, 1, 1);
    RecordingHost host(b);
    host.step = true;
    const SearchOutcome out = plainSearch(b, host);
    EXPECT_EQ(out.result, resultSolved);
    ASSERT_EQ(host.reports.size(), 5u);
    for (unsigned depth = 1; depth <= 5; ++depth) {
        EXPECT_EQ(host.reports[depth - 1].status, "pauze zet " + std::to_string(depth) + " <spatie> voor volgende zet");
        EXPECT_EQ(cellsFilled(host.reports[depth - 1].board, 4), 1 + 3 * static_cast<int>(depth));
    }
    std::vector<std::string> expectedCalls;
    for (int i = 0; i < 5; ++i) expectedCalls.insert(expectedCalls.end(), {"status", "redraw", "wait"});
    EXPECT_EQ(host.calls, expectedCalls);
}

TEST(SearchStepMode, StopRequestedDuringAPauseEndsAtThatPass) {
    BoardModel b = boardWithGreen(4, 1, 1);
    RecordingHost host(b);
    host.step = true;
    host.onStatus = [](RecordingHost& h, std::size_t i) {
        if (i == 2) h.stop = true;  // pressed while the third pause waits
    };
    const SearchOutcome out = plainSearch(b, host);
    EXPECT_EQ(out.result, resultAborted);
    EXPECT_EQ(host.reports.size(), 3u);
    EXPECT_EQ(host.calls.back(), "wait");  // the stop is seen only after the wait returns
    EXPECT_EQ(cellsFilled(b.board, 4), 1 + 3 * 3);  // the partial tiling stays
    EXPECT_TRUE(isConsistentTiling(b));
}

TEST(SearchStop, RequestedBeforeTheFirstPassLaysNothing) {
    BoardModel b = boardWithGreen(10, 5, 5);
    RecordingHost host(b);
    host.stop = true;
    const SearchOutcome out = plainSearch(b, host);
    EXPECT_EQ(out.result, resultAborted);
    EXPECT_EQ(out.tilesLaid, 0u);
    EXPECT_EQ(cellsFilled(b.board, 10), 1);
}

// 10 x 10 with the green tile at (9, 10) takes 3,659,384 tiles: 3,659,385
// passes, so reports fall on passes 1, 2 and 3 million.
TEST(SearchProgress, ReportsEveryMillionPassesWithElapsedSeconds) {
    BoardModel b = boardWithGreen(10, 9, 10);
    RecordingHost host(b);
    host.tick = 4'294'966'000u;  // the tick count wraps during the search
    host.tickStep = 1500;        // start tick, then +1.5 s per report
    const SearchOutcome out = plainSearch(b, host);
    EXPECT_EQ(out.result, resultNoSolution);
    EXPECT_EQ(out.tilesLaid, 3'659'384u);
    ASSERT_EQ(host.reports.size(), 3u);
    EXPECT_EQ(host.reports[0].status, "searching 2 secs.");  // 1.5 s: half to even
    EXPECT_EQ(host.reports[1].status, "searching 3 secs.");
    EXPECT_EQ(host.reports[2].status, "searching 4 secs.");  // 4.5 s
    const std::vector<std::string> oneReport = {"redraw", "events", "status"};
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(std::vector<std::string>(host.calls.begin() + 3 * i, host.calls.begin() + 3 * i + 3), oneReport);
    for (const auto& r : host.reports) {
        BoardModel at = b;
        at.board = r.board;
        EXPECT_TRUE(isConsistentTiling(at));
    }
}

TEST(SearchProgress, FirstReportComesOnTheMillionthPass) {
    // Stopping at the first report shows how many tiles preceded it.
    BoardModel b = boardWithGreen(10, 9, 10);
    RecordingHost host(b);
    host.onStatus = [](RecordingHost& h, std::size_t) { h.stop = true; };
    const SearchOutcome out = plainSearch(b, host);
    EXPECT_EQ(out.result, resultAborted);
    EXPECT_EQ(out.tilesLaid, 999'999u);
    EXPECT_EQ(host.reports.size(), 1u);
}

TEST(SearchProgress, StepModeHoldsTheCountdown) {
    // Step mode for the first ten tiles, then full speed: the first
    // report still needs its million passes without step mode.
    BoardModel b = boardWithGreen(10, 9, 10);
    RecordingHost host(b);
    host.step = true;
    host.onStatus = [](RecordingHost& h, std::size_t i) {
        if (i == 9) h.step = false;
        if (i == 10) h.stop = true;
    };
    const SearchOutcome out = plainSearch(b, host);
    EXPECT_EQ(out.result, resultAborted);
    ASSERT_EQ(host.reports.size(), 11u);
    EXPECT_EQ(host.reports[10].status.rfind("searching ", 0), 0u);
    // Passes 1..11 ran in step mode, so the report comes on pass 1,000,011.
    EXPECT_EQ(out.tilesLaid, 1'000'010u);
}

TEST(SearchTexts, SecondsRoundHalvesToEven) {
    const std::vector<std::pair<std::uint32_t, const char*>> table = {
        {0, "searching 0 secs."},    {499, "searching 0 secs."},   {500, "searching 0 secs."},
        {501, "searching 1 secs."},  {1500, "searching 2 secs."},  {2500, "searching 2 secs."},
        {12000, "searching 12 secs."}, {4'294'967'295u, "searching 4294967 secs."},
    };
    for (auto [ms, text] : table)
        EXPECT_EQ(ui::statusText({Status::searching, elapsedSeconds(ms)}), text) << ms;
    EXPECT_EQ(ui::statusText({Status::stepPause, 7}), "pauze zet 7 <spatie> voor volgende zet");
}

}  // namespace
}  // namespace vullo
