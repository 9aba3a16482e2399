/*
 * Runs a search on a fresh board under a scripted host and compares two such runs. The outcome,
 * the final cells and the host's events go into one record. The comparison covers result, tile
 * count, cells and events; the pass numbers of the reports are recorded but not compared.
 */
#include "search_recording.h"

#include <gtest/gtest.h>

#include "core/board_text.h"

namespace vullo::testing {

namespace {
std::string cellsText(int dim, const Cells& cells) {
    BoardModel b = emptyBoardOfSize(static_cast<u8>(dim));
    b.board = cells;
    return boardToText(b);
}
}  // namespace

BoardModel freshBoard(int dim, const Green& green) {
    BoardModel b = emptyBoardOfSize(static_cast<u8>(dim));
    if (green) b.setGreen(green->first, green->second);
    return b;
}

RunRecord record(int dim, const Green& green, const HostScript& script, const SearchFn& search) {
    BoardModel board = freshBoard(dim, green);
    // The host keeps a reference to this board and copies its cells at each redraw it looks at, so
    // the search must work on this same object.
    ScriptedHost host(board, script);
    const SearchOutcome out = search(board, host);
    return {dim, out.result, out.tilesLaid, board.board, std::move(host.events), std::move(host.reportPasses)};
}

void expectSameRun(const RunRecord& expected, const RunRecord& actual) {
    EXPECT_EQ(int{expected.result}, int{actual.result});
    EXPECT_EQ(expected.tilesLaid, actual.tilesLaid);
    const int dim = expected.dim;
    EXPECT_TRUE(expected.finalBoard == actual.finalBoard)
        << "final board, expected:\n" << cellsText(dim, expected.finalBoard) << "actual:\n"
        << cellsText(dim, actual.finalBoard);
    EXPECT_EQ(expected.events.size(), actual.events.size());
    // Runs of unequal length are compared over their common part, which keeps the index in range
    // for both.
    const std::size_t n = std::min(expected.events.size(), actual.events.size());
    for (std::size_t i = 0; i < n; ++i) {
        const HostEvent& e = expected.events[i];
        const HostEvent& a = actual.events[i];
        if (e == a) continue;
        ADD_FAILURE() << "event " << i << " of " << expected.events.size() << " differs: expected '" << e.kind
                      << "' " << e.text << "\n" << cellsText(dim, e.board) << "actual '" << a.kind << "' "
                      << a.text << "\n" << cellsText(dim, a.board);
        break;
    }
}

// Side 13 with green (11, 13) gives "dim13_x11_y13"; without a green tile it gives
// "dim13_nogreen".
std::string positionName(int dim, const Green& green) {
    std::string name = "dim" + std::to_string(dim);
    if (green) name += "_x" + std::to_string(green->first) + "_y" + std::to_string(green->second);
    else name += "_nogreen";
    return name;
}

}  // namespace vullo::testing
