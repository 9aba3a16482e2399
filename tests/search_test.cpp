// The plain search: known boards with their results and tile counts,
// the colouring argument's positions, step mode, stop and progress reports.
#include <gtest/gtest.h>

#include "core/board/board_text.h"
#include "core/search/search.h"
#include "support/board_rules.h"
#include "support/param_names.h"
#include "support/positions.h"
#include "support/scripted_host.h"

namespace vullo::test {
namespace {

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
    Position position;
    SearchResult result;
    std::uint64_t tiles;  // 0: not checked
    std::string name() const { return position.name(); }
};

void PrintTo(const KnownBoard& b, std::ostream* os) { *os << b.name(); }

class KnownBoards : public ::testing::TestWithParam<KnownBoard> {};

TEST_P(KnownBoards, ResultBoardAndTileCount) {
    const KnownBoard& k = GetParam();
    BoardModel b = k.position.board();
    ScriptedHost host(b);
    const SearchOutcome out = plainSearch(b, host);
    EXPECT_EQ(out.result, k.result);
    if (k.tiles != 0) {
        EXPECT_EQ(out.tilesLaid, k.tiles);
    }
    EXPECT_EQ(boardFault(b), "") << boardToText(b);
    if (k.result == resultSolved) {
        EXPECT_TRUE(isFull(b)) << boardToText(b);
    } else {
        EXPECT_EQ(cellsFilled(b.board, b.dim), k.position.hasGreen() ? 1 : 0) << "only the green tile stays";
    }
    // Fewer than 1,000,000 passes: no progress report.
    if (out.tilesLaid + 1 < progressInterval) {
        EXPECT_TRUE(host.events.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Search, KnownBoards,
    ::testing::Values(KnownBoard{{4, 1, 1}, resultSolved, 5},  // no backing up
                      KnownBoard{{4, 2, 1}, resultNoSolution, 0}, KnownBoard{{5, 3, 3}, resultSolved, 0},
                      KnownBoard{{5, 1, 1}, resultNoSolution, 0}, KnownBoard{{10, 4, 4}, resultSolved, 33},
                      KnownBoard{{10, 1, 1}, resultSolved, 33}, KnownBoard{{10, 5, 5}, resultNoSolution, 629544},
                      KnownBoard{{4, 0, 0}, resultNoSolution, 0}, KnownBoard{{7, 0, 0}, resultNoSolution, 0},
                      KnownBoard{{8, 0, 0}, resultNoSolution, 10406}),
    NamedParam());

class ColouringOracle : public ::testing::TestWithParam<int> {};

TEST_P(ColouringOracle, SearchSolvesExactlyTheAllowedPositions) {
    const int dim = GetParam();
    for (int x = 1; x <= dim; ++x)
        for (int y = 1; y <= dim; ++y) {
            const Position p{dim, x, y};
            BoardModel b = p.board();
            ScriptedHost host(b);
            const SearchOutcome out = plainSearch(b, host);
            const SearchResult expected = colouringAllows(dim, x, y) ? resultSolved : resultNoSolution;
            EXPECT_EQ(out.result, expected) << p.name();
            EXPECT_EQ(boardFault(b), "") << p.name() << "\n" << boardToText(b);
        }
}

INSTANTIATE_TEST_SUITE_P(Search, ColouringOracle, ::testing::Values(4, 5, 7, 8, 10), NumberedParam{"dim"});

TEST(SearchStepMode, PausesAfterEveryTileWithItsDepth) {
    BoardModel b = Position{4, 1, 1}.board();
    ScriptedHost host(b, {.stepAtStart = true});
    const SearchOutcome out = plainSearch(b, host);
    EXPECT_EQ(out.result, resultSolved);
    const std::vector<std::string> texts = host.texts();
    const std::vector<BoardModel::Array> shown = host.boardsShown();
    ASSERT_EQ(texts.size(), 5u);
    ASSERT_EQ(shown.size(), 5u);
    for (unsigned depth = 1; depth <= 5; ++depth) {
        EXPECT_EQ(texts[depth - 1], "pauze zet " + std::to_string(depth) + " <spatie> voor volgende zet");
        EXPECT_EQ(cellsFilled(shown[depth - 1], 4), 1 + 3 * static_cast<int>(depth));
    }
    EXPECT_EQ(host.kinds(), "SWSWSWSWSW");  // status, then wait: five times
}

TEST(SearchStepMode, StopRequestedDuringAPauseEndsAtThatPass) {
    BoardModel b = Position{4, 1, 1}.board();
    // Pressed while the third pause waits.
    ScriptedHost host(b, {.stopAtPause = 3, .stepAtStart = true});
    const SearchOutcome out = plainSearch(b, host);
    EXPECT_EQ(out.result, resultAborted);
    EXPECT_EQ(host.texts().size(), 3u);
    EXPECT_EQ(host.kinds().back(), 'W');            // the stop is seen only after the wait returns
    EXPECT_EQ(cellsFilled(b.board, 4), 1 + 3 * 3);  // the partial tiling stays
    EXPECT_EQ(boardFault(b), "") << boardToText(b);
}

TEST(SearchStop, RequestedBeforeTheFirstPassLaysNothing) {
    BoardModel b = Position{10, 5, 5}.board();
    ScriptedHost host(b, {.stopAtStart = true});
    const SearchOutcome out = plainSearch(b, host);
    EXPECT_EQ(out.result, resultAborted);
    EXPECT_EQ(out.tilesLaid, 0u);
    EXPECT_EQ(cellsFilled(b.board, 10), 1);
}

// 10 x 10 with the green tile at (9, 10) takes 3,659,384 tiles: 3,659,385
// passes, so reports fall on passes 1, 2 and 3 million.
TEST(SearchProgress, ReportsEveryMillionPassesWithElapsedSeconds) {
    BoardModel b = Position{10, 9, 10}.board();
    // The tick count wraps during the search: the start tick, then 1.5 s
    // more at every report.
    ScriptedHost host(b, {.firstTick = 4'294'966'000u, .tickStep = 1500});
    const SearchOutcome out = plainSearch(b, host);
    EXPECT_EQ(out.result, resultNoSolution);
    EXPECT_EQ(out.tilesLaid, 3'659'384u);
    const std::vector<std::string> texts = host.texts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0], "searching 2 secs.");  // 1.5 s: half to even
    EXPECT_EQ(texts[1], "searching 3 secs.");
    EXPECT_EQ(texts[2], "searching 4 secs.");  // 4.5 s
    EXPECT_EQ(host.kinds(), "SSS");            // a status at each report, nothing else
}

TEST(SearchProgress, FirstReportComesOnTheMillionthPass) {
    // Stopping at the first report shows how many tiles preceded it.
    BoardModel b = Position{10, 9, 10}.board();
    ScriptedHost host(b, {.stopAtReport = 1});
    const SearchOutcome out = plainSearch(b, host);
    EXPECT_EQ(out.result, resultAborted);
    EXPECT_EQ(out.tilesLaid, 999'999u);
    EXPECT_EQ(host.texts().size(), 1u);
}

TEST(SearchProgress, StepModeHoldsTheCountdown) {
    // Step mode for the first ten tiles, then full speed: the first
    // report still needs its million passes without step mode.
    BoardModel b = Position{10, 9, 10}.board();
    ScriptedHost host(b, {.stopAtReport = 1, .stepOffAtPause = 10, .stepAtStart = true});
    const SearchOutcome out = plainSearch(b, host);
    EXPECT_EQ(out.result, resultAborted);
    const std::vector<std::string> texts = host.texts();
    ASSERT_EQ(texts.size(), 11u);
    EXPECT_EQ(texts[10].rfind("searching ", 0), 0u);
    // Passes 1..11 ran in step mode, so the report comes on pass 1,000,011.
    EXPECT_EQ(out.tilesLaid, 1'000'010u);
}

TEST(SearchTexts, SecondsRoundHalvesToEven) {
    const std::vector<std::pair<std::uint32_t, const char*>> table = {
        {0, "searching 0 secs."},      {499, "searching 0 secs."},
        {500, "searching 0 secs."},    {501, "searching 1 secs."},
        {1500, "searching 2 secs."},   {2500, "searching 2 secs."},
        {12000, "searching 12 secs."}, {4'294'967'295u, "searching 4294967 secs."},
    };
    for (auto [ms, text] : table) EXPECT_EQ(frontend::statusText({Status::searching, elapsedSeconds(ms)}), text) << ms;
    EXPECT_EQ(frontend::statusText({Status::stepPause, 7}), "pauze zet 7 <spatie> voor volgende zet");
}

}  // namespace
}  // namespace vullo::test
