/*
 * Runs a search against a scripted host and packs its outcome, the board it left and the events it
 * showed into one record, then compares two such records. Both ways of recording end in the one
 * that takes its board by value, so a run works on a copy. Differing boards are printed as text.
 */
#include "search_runs.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/board/board_text.h"

namespace vullo::test {

namespace {
std::string cellsText(int dim, const BoardModel::Array& cells) {
    BoardModel b = emptyBoardOfSize(static_cast<u8>(dim));
    b.board = cells;
    return boardToText(b);
}
}  // namespace

RunRecord record(const Position& start, const HostScript& script, const SearchFn& search) {
    return record(start.board(), script, search);
}

RunRecord record(BoardModel board, const HostScript& script, const SearchFn& search) {
    // The host refers to this same local board, so what it keeps at a pause is the position the
    // search has reached by then.
    ScriptedHost host(board, script);
    const SearchOutcome out = search(board, host);
    return {board.dim, out.result, out.tilesLaid, board.board, std::move(host.events), std::move(host.reportPasses)};
}

void expectSameRun(const RunRecord& expected, const RunRecord& actual) {
    EXPECT_EQ(int{expected.result}, int{actual.result});
    EXPECT_EQ(expected.tilesLaid, actual.tilesLaid);
    const int dim = expected.dim;
    EXPECT_TRUE(expected.finalBoard == actual.finalBoard) << "final board, expected:\n"
                                                          << cellsText(dim, expected.finalBoard) << "actual:\n"
                                                          << cellsText(dim, actual.finalBoard);
    EXPECT_EQ(expected.events.size(), actual.events.size());
    // Lists of unequal length are still compared up to the shorter one, which keeps both indexes
    // in range.
    const std::size_t n = std::min(expected.events.size(), actual.events.size());
    for (std::size_t i = 0; i < n; ++i) {
        const HostEvent& e = expected.events[i];
        const HostEvent& a = actual.events[i];
        if (e == a) continue;
        ADD_FAILURE() << "event " << i << " of " << expected.events.size() << " differs: expected '" << e.kind << "' "
                      << e.text << "\n"
                      << cellsText(dim, e.board) << "actual '" << a.kind << "' " << a.text << "\n"
                      << cellsText(dim, a.board);
        break;
    }
}

}  // namespace vullo::test
