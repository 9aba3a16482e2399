// The fast search against the plain loop: for a board, a green position and
// a host script, both must show the host the same things in the same order
// (every status text, every step pause with its board) and end with the
// same result, tile count and board.
#include <gtest/gtest.h>

#include <vector>

#include "core/search/fast_search.h"
#include "support/board_pictures.h"
#include "support/param_names.h"
#include "support/search_runs.h"

namespace vullo::test {
namespace {

// Uses the table from the first tile on, so that small boards exercise it.
SubtreeTable& sharedTable() {
    static SubtreeTable table(SubtreeTable::defaultBytes, 0);
    return table;
}

SearchFn plainLoop() {
    return [](BoardModel& b, SearchHost& h) { return plainSearch(b, h); };
}

SearchFn fastLoop(SubtreeTable& table) {
    return [&table](BoardModel& b, SearchHost& h) { return fastSearch(b, h, table); };
}

RunRecord plainRun(const Position& p, const HostScript& script = {}) { return record(p, script, plainLoop()); }

RunRecord fastRun(const Position& p, SubtreeTable& table, const HostScript& script = {}) {
    return record(p, script, fastLoop(table));
}

// Whole runs: the plain loop finishes these in well under a second each.
// The shared table keeps what earlier positions and sizes left in it; a
// table of 64 buckets forgets almost everything all the time.
class WholeRun : public ::testing::TestWithParam<Position> {};

TEST_P(WholeRun, MatchesPlainWithLargeAndTinyTable) {
    const Position p = GetParam();
    const RunRecord plain = plainRun(p);
    for (std::uint64_t reportPass : plain.reportPasses) EXPECT_EQ(reportPass % progressInterval, 0u);
    {
        SCOPED_TRACE("shared table");
        expectSameRun(plain, fastRun(p, sharedTable()));
    }
    {
        SCOPED_TRACE("tiny table");
        SubtreeTable tiny(64 * 64, 0);
        expectSameRun(plain, fastRun(p, tiny));
    }
}

INSTANTIATE_TEST_SUITE_P(SmallBoards, WholeRun, ::testing::ValuesIn(everyPosition({4, 5, 7, 8, 10})), NamedParam());

// 11 x 11 takes the plain loop about two seconds a position: corners, an
// edge, the middle, two coverable cells and the board without green tile.
INSTANTIATE_TEST_SUITE_P(ElevenByEleven, WholeRun,
                         ::testing::Values(Position{11, 1, 1}, Position{11, 2, 1}, Position{11, 11, 10},
                                           Position{11, 5, 7}, Position{11, 6, 6}, Position{11, 9, 3},
                                           Position{11, 0, 0}),
                         NamedParam());

// What one board leaves in the table must not mislead a search on another:
// one table through many positions of several sizes, with and without the
// green tile, in a single test (each test may run in its own process).
TEST(TableAcrossBoards, OneTableThroughManyPositionsMatchesPlain) {
    SubtreeTable table(SubtreeTable::defaultBytes, 0);
    std::vector<Position> positions = everyPosition({4, 5, 7, 8});
    for (int i = 1; i <= 10; ++i) positions.push_back({10, i, 11 - i});
    positions.push_back({10, 0, 0});
    for (const Position& p : positions) {
        SCOPED_TRACE(p.name());
        expectSameRun(plainRun(p), fastRun(p, table));
    }
}

// Tiles left on the board (the solve command clears them, a caller might
// not): both loops treat them as fixed. What the fast one learns on such a
// board must not mislead it on a board with other leftovers or none, even
// where the boards differ only below the rows a key looks at.
TEST(LeftoverTiles, AreFixedObstaclesForBothLoops) {
    SubtreeTable table(SubtreeTable::defaultBytes, 0);
    const char* const boards[] = {
        "..........\n..........\n..........\n..........\n....G.....\n"
        ".^........\n.|........\n.v........\n.......<->\n..........\n",
        "..........\n..........\n..........\n..........\n....G.....\n"
        "..........\n..........\n..........\n.......<->\n..........\n",
        "..........\n..........\n..........\n..........\n....G.....\n"
        "..........\n..........\n..........\n..........\n..........\n",
    };
    for (const char* board : boards) {
        SCOPED_TRACE(board);
        expectSameRun(record(pictured(board), {}, plainLoop()), record(pictured(board), {}, fastLoop(table)));
    }
}

// A table of a single bucket: every state competes for its few entries.
class OneBucketTable : public ::testing::TestWithParam<Position> {};

TEST_P(OneBucketTable, MatchesPlain) {
    const Position p = GetParam();
    SubtreeTable one(0, 0);
    ASSERT_LE(one.bytes(), 256u);
    expectSameRun(plainRun(p), fastRun(p, one));
}

INSTANTIATE_TEST_SUITE_P(Degenerate, OneBucketTable,
                         ::testing::Values(Position{8, 1, 1}, Position{10, 5, 5}, Position{10, 0, 0}), NamedParam());

// The report may fall on any pass, among them the last pass of a subtree
// the table remembers. With the whole tree in the table, the first report
// is put at every pass in turn (by the countdown a run starts with); both
// loops must show and leave the same when the host stops inside that
// report, and when it switches to step mode there (the pauses after it
// show the board).
class EveryReportPass : public ::testing::TestWithParam<Position> {};

TEST_P(EveryReportPass, MatchesPlain) {
    const Position p = GetParam();
    SubtreeTable table(std::size_t{1} << 20, 0);
    const RunRecord whole = fastRun(p, table);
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
        {"stop", {.stopAtReport = 1}},
        {"step mode", {.stepOnAtReport = 1, .stopAtPause = 3}},
    };
    for (const auto& [name, script] : scripts) {
        for (std::int32_t c = 1; c <= static_cast<std::int32_t>(whole.tilesLaid) + 2; ++c) {
            SCOPED_TRACE(std::string(name) + ": first report at pass " + std::to_string(c));
            expectSameRun(record(p, script, from(c, nullptr)), record(p, script, from(c, &table)));
            if (HasFailure()) return;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(RememberedTrees, EveryReportPass,
                         ::testing::Values(Position{7, 0, 0}, Position{7, 3, 7}, Position{8, 1, 1}), NamedParam());

// Capped runs: stopped from inside the third progress report. The result
// is "aborted", and the board then is the partial tiling of that pass.
class CappedRun : public ::testing::TestWithParam<Position> {};

TEST_P(CappedRun, StopsAtTheSameReportWithTheSameBoards) {
    const Position p = GetParam();
    const HostScript script{.stopAtReport = 3};
    const RunRecord plain = plainRun(p, script);
    EXPECT_EQ(int{plain.result}, int{resultAborted});
    EXPECT_EQ(plain.tilesLaid, std::uint64_t{3} * progressInterval - 1);
    expectSameRun(plain, fastRun(p, sharedTable(), script));
}

INSTANTIATE_TEST_SUITE_P(LargeBoards, CappedRun,
                         ::testing::Values(Position{11, 10, 11}, Position{11, 4, 4}, Position{13, 12, 13},
                                           Position{13, 13, 12}, Position{13, 5, 5}, Position{13, 2, 1},
                                           Position{13, 0, 0}),
                         NamedParam());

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
    expectSameRun(plainRun(c.position, c.script), fastRun(c.position, sharedTable(), c.script));
}

INSTANTIATE_TEST_SUITE_P(
    StepAndStop, ScriptedRun,
    ::testing::Values(
        // Five pauses, depths 1 to 5, then solved.
        ScriptCase{"StepFromStartSolved", {4, 1, 1}, {.stepAtStart = true}},
        // Every pass of a refutation pauses.
        ScriptCase{"StepFromStartRefuted", {5, 1, 1}, {.stepAtStart = true}},
        // Step mode off after 40 pauses: the countdown goes on from where it
        // stood, so the first report comes 40 passes late.
        ScriptCase{"StepOffMidway", {8, 1, 1}, {.stepOffAtPause = 40, .stepAtStart = true}},
        ScriptCase{
            "StepOnAtReportThenOff", {11, 10, 11}, {.stopAtReport = 5, .stepOnAtReport = 2, .stepOffAtPause = 300}},
        ScriptCase{"StepOnAtReportThenOffLarge",
                   {13, 12, 13},
                   {.stopAtReport = 4, .stepOnAtReport = 1, .stepOffAtPause = 1000}},
        ScriptCase{"StopWhileStepping", {13, 5, 5}, {.stepOnAtReport = 1, .stopAtPause = 25}},
        ScriptCase{"StopAtFirstReport", {10, 0, 0}, {.stopAtReport = 1}},
        // Step mode ticked at a later report, made ahead from a remembered
        // subtree: the pauses after it show the board.
        ScriptCase{
            "StepOnAtALaterReport", {13, 12, 13}, {.stopAtReport = 6, .stepOnAtReport = 3, .stepOffAtPause = 500}},
        ScriptCase{"StepOnAtALaterReportThenStopWhileStepping", {13, 0, 0}, {.stepOnAtReport = 4, .stopAtPause = 40}}),
    NamedParam());

// A fresh table (nothing remembered yet) and a resumption deep into a long
// refutation: from the state the fast search stopped in, both loops must go
// on identically. Here most of what the fast search meets is remembered.
TEST(DeepResume, PlainAndFastContinueAlikeFromAStateFarIntoTheRun) {
    SubtreeTable table(SubtreeTable::defaultBytes, 0);
    BoardModel board = Position{13, 12, 13}.board();
    SearchState state;
    {
        ScriptedHost host(board, {.stopAtReport = 20000, .keepEvents = false});
        ASSERT_EQ(int{fastSearchFrom(board, host, state, table)}, int{resultAborted});
    }
    ASSERT_EQ(state.tilesLaid, std::uint64_t{20000} * progressInterval - 1);
    ASSERT_EQ(board.tilesOnBoard(), state.depth);

    const auto resume = [&](bool fast) {
        return record(board, {.stopAtReport = 3}, [&](BoardModel& b, SearchHost& h) {
            SearchState s = state;
            const SearchResult r = fast ? fastSearchFrom(b, h, s, table) : plainSearchFrom(b, h, s);
            return SearchOutcome{r, s.tilesLaid};
        });
    };
    expectSameRun(resume(false), resume(true));
}

}  // namespace
}  // namespace vullo::test
