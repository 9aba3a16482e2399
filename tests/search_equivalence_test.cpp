// The fast search against the plain loop: for a board, a green position and
// a host script, both must show the host the same things in the same order
// (every redraw with its board, every status text, every pause) and end
// with the same result, tile count and board.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

#include "core/fast_search.h"
#include "search_recording.h"

namespace vullo {
namespace {

using testing::Green;
using testing::HostScript;
using testing::RunRecord;

// Uses the table from the first tile on, so that small boards exercise it.
SubtreeTable& sharedTable() {
    static SubtreeTable table(SubtreeTable::defaultBytes, 0);
    return table;
}

RunRecord plainRun(int dim, const Green& green, const HostScript& script = {}) {
    return testing::record(dim, green, script, [](BoardModel& b, SearchHost& h) { return plainSearch(b, h); });
}

RunRecord fastRun(int dim, const Green& green, SubtreeTable& table, const HostScript& script = {}) {
    return testing::record(dim, green, script,
                           [&table](BoardModel& b, SearchHost& h) { return fastSearch(b, h, table); });
}

struct Position {
    int dim;
    Green green;
};

void PrintTo(const Position& p, std::ostream* os) { *os << testing::positionName(p.dim, p.green); }

std::vector<Position> everyPosition(std::initializer_list<int> dims) {
    std::vector<Position> out;
    for (int dim : dims) {
        for (int y = 1; y <= dim; ++y)
            for (int x = 1; x <= dim; ++x) out.push_back({dim, std::pair{x, y}});
        out.push_back({dim, std::nullopt});
    }
    return out;
}

std::string positionParamName(const ::testing::TestParamInfo<Position>& info) {
    return testing::positionName(info.param.dim, info.param.green);
}

// Whole runs: the plain loop finishes these in well under a second each.
// The shared table keeps what earlier positions and sizes left in it; a
// table of 64 buckets forgets almost everything all the time.
class WholeRun : public ::testing::TestWithParam<Position> {};

TEST_P(WholeRun, MatchesPlainWithLargeAndTinyTable) {
    const Position p = GetParam();
    const RunRecord plain = plainRun(p.dim, p.green);
    for (std::uint64_t reportPass : plain.reportPasses) EXPECT_EQ(reportPass % progressInterval, 0u);
    {
        SCOPED_TRACE("shared table");
        testing::expectSameRun(plain, fastRun(p.dim, p.green, sharedTable()));
    }
    {
        SCOPED_TRACE("tiny table");
        SubtreeTable tiny(64 * 64, 0);
        testing::expectSameRun(plain, fastRun(p.dim, p.green, tiny));
    }
}

INSTANTIATE_TEST_SUITE_P(SmallBoards, WholeRun, ::testing::ValuesIn(everyPosition({4, 5, 7, 8, 10})),
                         positionParamName);

// 11 x 11 takes the plain loop about two seconds a position: corners, an
// edge, the middle, two coverable cells and the board without green tile.
INSTANTIATE_TEST_SUITE_P(ElevenByEleven, WholeRun,
                         ::testing::Values(Position{11, std::pair{1, 1}}, Position{11, std::pair{2, 1}},
                                           Position{11, std::pair{11, 10}}, Position{11, std::pair{5, 7}},
                                           Position{11, std::pair{6, 6}}, Position{11, std::pair{9, 3}},
                                           Position{11, std::nullopt}),
                         positionParamName);

// What one board leaves in the table must not mislead a search on another:
// one table through many positions of several sizes, with and without the
// green tile, in a single test (each test may run in its own process).
TEST(TableAcrossBoards, OneTableThroughManyPositionsMatchesPlain) {
    SubtreeTable table(SubtreeTable::defaultBytes, 0);
    std::vector<Position> positions = everyPosition({4, 5, 7, 8});
    for (int i = 1; i <= 10; ++i) positions.push_back({10, std::pair{i, 11 - i}});
    positions.push_back({10, std::nullopt});
    for (const Position& p : positions) {
        SCOPED_TRACE(testing::positionName(p.dim, p.green));
        testing::expectSameRun(plainRun(p.dim, p.green), fastRun(p.dim, p.green, table));
    }
}

// Tiles left on the board (the solve command clears them, a caller might
// not): both loops treat them as fixed. What the fast one learns on such a
// board must not mislead it on a board with other leftovers or none, even
// where the boards differ only below the rows a key looks at.
TEST(LeftoverTiles, AreFixedObstaclesForBothLoops) {
    SubtreeTable table(SubtreeTable::defaultBytes, 0);
    const auto withLeftovers = [&](const std::vector<Tile>& leftovers, bool fast) {
        BoardModel b = testing::freshBoard(10, std::pair{5, 5});
        for (const Tile& t : leftovers) b.layTile(t.kind, t.x, t.y);
        testing::ScriptedHost host(b, {});
        const SearchOutcome out = fast ? fastSearch(b, host, table) : plainSearch(b, host);
        return RunRecord{10, out.result, out.tilesLaid, b.board, std::move(host.events), {}};
    };
    const std::vector<std::vector<Tile>> boards = {
        {{kindV, 2, 6}, {kindH, 8, 9}},
        {{kindH, 8, 9}},
        {},
    };
    for (const auto& leftovers : boards) {
        SCOPED_TRACE(std::to_string(leftovers.size()) + " leftover tiles");
        testing::expectSameRun(withLeftovers(leftovers, false), withLeftovers(leftovers, true));
    }
}

// A table of a single bucket: every state competes for its few entries.
class OneBucketTable : public ::testing::TestWithParam<Position> {};

TEST_P(OneBucketTable, MatchesPlain) {
    const Position p = GetParam();
    SubtreeTable one(0, 0);
    ASSERT_LE(one.bytes(), 256u);
    testing::expectSameRun(plainRun(p.dim, p.green), fastRun(p.dim, p.green, one));
}

INSTANTIATE_TEST_SUITE_P(Degenerate, OneBucketTable,
                         ::testing::Values(Position{8, std::pair{1, 1}}, Position{10, std::pair{5, 5}},
                                           Position{10, std::nullopt}),
                         positionParamName);

// The report may fall on any pass, among them the last pass of a subtree
// the table remembers. With the whole tree in the table, the first report
// is put at every pass in turn (by the countdown a run starts with); both
// loops must show and leave the same when the host stops inside that
// report, looking at the board or not, and when it switches to step mode
// there without looking (the pauses after it show the board).
class EveryReportPass : public ::testing::TestWithParam<Position> {};

TEST_P(EveryReportPass, MatchesPlain) {
    const Position p = GetParam();
    SubtreeTable table(std::size_t{1} << 20, 0);
    const RunRecord whole = fastRun(p.dim, p.green, table);
    ASSERT_LT(whole.tilesLaid, std::uint64_t{progressInterval});
    const auto from = [](std::int32_t countdown, SubtreeTable* fast) {
        return [countdown, fast](BoardModel& b, SearchHost& h) {
            SearchState s;
            s.countdown = countdown;
            const SearchResult r = fast ? fastSearchFrom(b, h, s, *fast) : plainSearchFrom(b, h, s);
            return SearchOutcome{r, s.tilesLaid};
        };
    };
    const std::pair<const char*, HostScript> scripts[] = {
        {"stop, looking", {.stopAtReport = 1}},
        {"stop, not looking", {.stopAtReport = 1, .lookEvery = 0}},
        {"step mode, not looking", {.stepOnAtReport = 1, .stopAtPause = 3, .lookEvery = 0}},
    };
    for (const auto& [name, script] : scripts) {
        for (std::int32_t c = 1; c <= static_cast<std::int32_t>(whole.tilesLaid) + 2; ++c) {
            SCOPED_TRACE(std::string(name) + ": first report at pass " + std::to_string(c));
            testing::expectSameRun(testing::record(p.dim, p.green, script, from(c, nullptr)),
                                   testing::record(p.dim, p.green, script, from(c, &table)));
            if (HasFailure()) return;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(RememberedTrees, EveryReportPass,
                         ::testing::Values(Position{7, std::nullopt}, Position{7, std::pair{3, 7}},
                                           Position{8, std::pair{1, 1}}),
                         positionParamName);

// Capped runs: stopped from inside the third progress report. The result
// is "aborted", and the board then is the partial tiling of that pass.
class CappedRun : public ::testing::TestWithParam<Position> {};

TEST_P(CappedRun, StopsAtTheSameReportWithTheSameBoards) {
    const Position p = GetParam();
    const HostScript script{.stopAtReport = 3};
    const RunRecord plain = plainRun(p.dim, p.green, script);
    EXPECT_EQ(int{plain.result}, int{resultAborted});
    EXPECT_EQ(plain.tilesLaid, std::uint64_t{3} * progressInterval - 1);
    testing::expectSameRun(plain, fastRun(p.dim, p.green, sharedTable(), script));
}

// A host that looks at the board only at some reports: wherever it looks
// it sees the plain loop's board, and everything else stays the same,
// also when it stops at a report it does not look at.
TEST_P(CappedRun, HostLookingAtSomeReportsSeesTheSameBoardsThere) {
    const Position p = GetParam();
    const HostScript scripts[] = {{.stopAtReport = 8, .lookEvery = 3}, {.stopAtReport = 3, .lookEvery = 0}};
    for (const HostScript& script : scripts) {
        SCOPED_TRACE("lookEvery = " + std::to_string(script.lookEvery));
        testing::expectSameRun(plainRun(p.dim, p.green, script), fastRun(p.dim, p.green, sharedTable(), script));
    }
}

INSTANTIATE_TEST_SUITE_P(LargeBoards, CappedRun,
                         ::testing::Values(Position{11, std::pair{10, 11}}, Position{11, std::pair{4, 4}},
                                           Position{13, std::pair{12, 13}}, Position{13, std::pair{13, 12}},
                                           Position{13, std::pair{5, 5}}, Position{13, std::pair{2, 1}},
                                           Position{13, std::nullopt}),
                         positionParamName);

// Step mode and stop, switched by the host from inside its callbacks.
struct ScriptCase {
    const char* name;
    Position position;
    HostScript script;
};

void PrintTo(const ScriptCase& c, std::ostream* os) { *os << c.name; }

class ScriptedRun : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(ScriptedRun, MatchesPlain) {
    const ScriptCase& c = GetParam();
    const RunRecord plain = plainRun(c.position.dim, c.position.green, c.script);
    const RunRecord fast = fastRun(c.position.dim, c.position.green, sharedTable(), c.script);
    testing::expectSameRun(plain, fast);
}

INSTANTIATE_TEST_SUITE_P(
    StepAndStop, ScriptedRun,
    ::testing::Values(
        // Five pauses, depths 1 to 5, then solved.
        ScriptCase{"StepFromStartSolved", {4, std::pair{1, 1}}, {.stepAtStart = true}},
        // Every pass of a refutation pauses.
        ScriptCase{"StepFromStartRefuted", {5, std::pair{1, 1}}, {.stepAtStart = true}},
        // Step mode off after 40 pauses: the countdown goes on from where it
        // stood, so the first report comes 40 passes late.
        ScriptCase{"StepOffMidway", {8, std::pair{1, 1}}, {.stepOffAtPause = 40, .stepAtStart = true}},
        ScriptCase{"StepOnAtReportThenOff",
                   {11, std::pair{10, 11}},
                   {.stopAtReport = 5, .stepOnAtReport = 2, .stepOffAtPause = 300}},
        ScriptCase{"StepOnAtReportThenOffLarge",
                   {13, std::pair{12, 13}},
                   {.stopAtReport = 4, .stepOnAtReport = 1, .stepOffAtPause = 1000}},
        ScriptCase{"StopWhileStepping", {13, std::pair{5, 5}}, {.stepOnAtReport = 1, .stopAtPause = 25}},
        ScriptCase{"StopAtFirstReport", {10, std::nullopt}, {.stopAtReport = 1}},
        // Step mode ticked at a report no one looks at: the pauses after it
        // show the board.
        ScriptCase{"StepOnAtUnseenReport",
                   {13, std::pair{12, 13}},
                   {.stopAtReport = 6, .stepOnAtReport = 3, .stepOffAtPause = 500, .lookEvery = 0}},
        ScriptCase{"StepOnAtUnseenReportThenStopWhileStepping",
                   {13, std::nullopt},
                   {.stepOnAtReport = 4, .stopAtPause = 40, .lookEvery = 2}}),
    [](const ::testing::TestParamInfo<ScriptCase>& param) { return std::string(param.param.name); });

// A fresh table (nothing remembered yet) and a resumption deep into a long
// refutation: from the state the fast search stopped in, both loops must go
// on identically. Here most of what the fast search meets is remembered.
TEST(DeepResume, PlainAndFastContinueAlikeFromAStateFarIntoTheRun) {
    const Position p{13, std::pair{12, 13}};
    SubtreeTable table(SubtreeTable::defaultBytes, 0);
    BoardModel board = testing::freshBoard(p.dim, p.green);
    SearchState state;
    {
        testing::ScriptedHost host(board, {.stopAtReport = 20000});
        ASSERT_EQ(int{fastSearchFrom(board, host, state, table)}, int{resultAborted});
    }
    ASSERT_EQ(state.tilesLaid, std::uint64_t{20000} * progressInterval - 1);
    ASSERT_EQ(board.tilesOnBoard(), state.depth);

    const auto resume = [&](bool fast) {
        BoardModel b = board;
        SearchState s = state;
        testing::ScriptedHost host(b, {.stopAtReport = 3});
        const SearchResult r = fast ? fastSearchFrom(b, host, s, table) : plainSearchFrom(b, host, s);
        return RunRecord{p.dim, r, s.tilesLaid, b.board, std::move(host.events), {}};
    };
    testing::expectSameRun(resume(false), resume(true));
}

}  // namespace
}  // namespace vullo
