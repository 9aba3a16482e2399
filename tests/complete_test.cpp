// completeBoard against a plain reference search: on every board a player
// can make on 4 x 4 and 5 x 5 (the green tile anywhere or nowhere, any set
// of tiles that do not overlap) and on random hand-played boards of the
// larger sizes. The answer, the covering (the same first covering in
// reading order, checked to cover exactly the empty cells) and the tile
// count must agree, whatever earlier boards left in the table.
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "core/board/board_text.h"
#include "core/search/complete.h"
#include "core/search/coverable_cells.h"
#include "core/search/solver.h"
#include "support/board_pictures.h"
#include "support/hand_play_boards.h"
#include "support/partial_boards.h"
#include "support/param_names.h"
#include "support/positions.h"
#include "support/reference_completion.h"
#include "frontend/status_texts.h"

namespace vullo::test {
namespace {

bool hasGreen(const BoardModel& b) { return b.greenPlaced && b.cell(b.greenX, b.greenY) == cellGreen; }

// The tiles lie on empty cells of the board, none over another, and
// leave no empty cell.
::testing::AssertionResult coversExactly(BoardModel board, const std::vector<Tile>& tiles) {
    for (const Tile& t : tiles) {
        const bool fits = board.inBoard(t.x, t.y) && board.cell(t.x, t.y) == cellEmpty &&
                          (t.kind == kindH ? board.fitsH(t.x, t.y) : board.fitsV(t.x, t.y));
        if (!fits)
            return ::testing::AssertionFailure()
                   << t.kind << " at (" << int{t.x} << ", " << int{t.y} << ") does not fit on\n"
                   << boardToText(board);
        board.layTile(t.kind, t.x, t.y);
    }
    u8 x = 1;
    u8 y = 1;
    if (board.findEmpty(x, y))
        return ::testing::AssertionFailure() << "cell (" << int{x} << ", " << int{y} << ") left empty on\n"
                                             << boardToText(board);
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult agreesWithReference(const BoardModel& board, CompletionTable& table) {
    const Completion c = completeBoard(board, table);
    const ReferenceCompletion ref = referenceCompletion(board);
    auto failure = [&]() { return ::testing::AssertionFailure() << "on the board\n" << boardToText(board) << "  "; };
    CompletionResult expected = CompletionResult::tilesBlock;
    if (ref.solved)
        expected = CompletionResult::solved;
    else if (!hasGreen(board))
        expected = CompletionResult::noGreenTile;
    else if (!greenCellCoverable(board.dim, board.greenX, board.greenY))
        expected = CompletionResult::greenCellUncoverable;
    if (c.result != expected) return failure() << "result " << int(c.result) << ", expected " << int(expected);
    if (ref.solved) {
        if (auto covers = coversExactly(board, c.tiles); !covers) return covers;
        if (c.tiles != ref.tiles) return failure() << "not the first covering in reading order";
        if (c.tilesLaid != ref.tilesLaid) return failure() << c.tilesLaid << " tiles laid, reference " << ref.tilesLaid;
    } else {
        if (!c.tiles.empty()) return failure() << "tiles returned without a covering";
        // The counting checks refute a board before any tile is laid.
        if (c.tilesLaid != 0 && c.tilesLaid != ref.tilesLaid)
            return failure() << c.tilesLaid << " tiles laid, reference " << ref.tilesLaid;
    }
    return ::testing::AssertionSuccess();
}

// Boards with the green tile on some cell, and boards without it.
struct PartialBoards {
    int dim;
    int withGreen;
    int withoutGreen;
    std::string name() const { return "dim" + std::to_string(dim); }
};

void PrintTo(const PartialBoards& b, std::ostream* os) { *os << b.name(); }

class EveryPartialBoard : public ::testing::TestWithParam<PartialBoards> {};

TEST_P(EveryPartialBoard, AgreesWithTheReference) {
    const PartialBoards expected = GetParam();
    // Every failed state is stored, so that each board meets what the
    // boards before it left in the table.
    CompletionTable table(std::size_t{4} << 20, 1);
    PartialBoards seen{expected.dim, 0, 0};
    forEachPartialBoard(expected.dim, [&](const BoardModel& b) {
        ++(b.greenPlaced ? seen.withGreen : seen.withoutGreen);
        if (!::testing::Test::HasFailure()) {
            EXPECT_TRUE(agreesWithReference(b, table));
        }
    });
    EXPECT_EQ(seen.withGreen, expected.withGreen);
    EXPECT_EQ(seen.withoutGreen, expected.withoutGreen);
}

INSTANTIATE_TEST_SUITE_P(SmallSizes, EveryPartialBoard,
                         ::testing::Values(PartialBoards{4, 2312, 335}, PartialBoards{5, 160998, 14706}), NamedParam());

struct Sample {
    int dim;
    int boards;
    std::string name() const { return "dim" + std::to_string(dim); }
};

void PrintTo(const Sample& s, std::ostream* os) { *os << s.boards << " boards of " << s.dim << " x " << s.dim; }

class HandPlayedBoards : public ::testing::TestWithParam<Sample> {};

TEST_P(HandPlayedBoards, AgreeWithTheReferenceInLargeAndOneBucketTables) {
    const auto [dim, boards] = GetParam();
    std::mt19937_64 rng(static_cast<std::uint64_t>(dim) * 7919);
    CompletionTable shared(std::size_t{4} << 20, 1);
    CompletionTable oneBucket(0, 1);
    for (int i = 0; i < boards && !HasFailure(); ++i) {
        HandPlay play;
        play.moves = std::uniform_int_distribution<int>(0, tilesNeededFor(static_cast<u8>(dim)))(rng);
        play.noGreenChance = 0.05;
        const BoardModel b = handPlayBoard(dim, play, rng);
        EXPECT_TRUE(agreesWithReference(b, shared));
        EXPECT_TRUE(agreesWithReference(b, oneBucket));
    }
}

INSTANTIATE_TEST_SUITE_P(LargerSizes, HandPlayedBoards,
                         ::testing::Values(Sample{7, 3000}, Sample{8, 3000}, Sample{10, 250}), NamedParam());

// On the sizes the reference cannot search in time: a covering is a
// covering, and a fresh table gives the same answer as one that has seen
// many boards.
TEST(CompleteBoard, LargeBoardsGiveTheSameAnswerWithAnyTable) {
    std::mt19937_64 rng(13);
    CompletionTable shared(std::size_t{4} << 20, 1);
    for (int dim : {11, 13})
        for (int i = 0; i < 150 && !HasFailure(); ++i) {
            HandPlay play;
            play.moves = std::uniform_int_distribution<int>(0, 12)(rng);
            const BoardModel b = handPlayBoard(dim, play, rng);
            SCOPED_TRACE(boardToText(b));
            CompletionTable fresh(std::size_t{1} << 20, 1);
            const Completion c = completeBoard(b, shared);
            const Completion again = completeBoard(b, fresh);
            EXPECT_EQ(int(c.result), int(again.result));
            EXPECT_EQ(c.tiles, again.tiles);
            EXPECT_EQ(c.tilesLaid, again.tilesLaid);
            if (c.solved()) {
                EXPECT_TRUE(coversExactly(b, c.tiles));
            }
        }
}

// With only the green tile on a coverable cell, the covering is the one
// the program's search finds.
TEST(CompleteBoard, GreenAloneGivesTheSearchesCoveringOnEverySize) {
    for (int i = dimIndexMin; i <= dimIndexMax; ++i) {
        const int dim = dimTable[i];
        for (int y = 1; y <= dim; ++y)
            for (int x = 1; x <= dim; ++x) {
                if (!greenCellCoverable(dim, x, y)) continue;
                BoardModel board = Position{dim, x, y}.board();
                const Completion c = completeBoard(board);
                SilentHost host;
                BoardModel searched = board;
                const SearchOutcome s = search(searched, host);
                ASSERT_EQ(int{s.result}, int{resultSolved}) << dim << ": " << x << ", " << y;
                ASSERT_TRUE(c.solved());
                for (const Tile& t : c.tiles) board.layTile(t.kind, t.x, t.y);
                EXPECT_EQ(boardToText(board), boardToText(searched));
                EXPECT_EQ(c.tilesLaid, s.tilesLaid);
            }
    }
}

TEST(CompleteBoard, FullBoardIsSolvedWithNothingToAdd) {
    BoardModel board = Position{10, 1, 1}.board();
    const Completion first = completeBoard(board);
    ASSERT_TRUE(first.solved());
    for (const Tile& t : first.tiles) board.layTile(t.kind, t.x, t.y);
    const Completion c = completeBoard(board);
    EXPECT_TRUE(c.solved());
    EXPECT_TRUE(c.tiles.empty());
    EXPECT_EQ(c.tilesLaid, 0u);
}

// Stale codes off the square, and a green tile flagged but not on its
// cell, mislead nothing.
TEST(CompleteBoard, ReadsOnlyTheSquareAndTheGreenCell) {
    BoardModel board = emptyBoardOfSize(13);
    board.setGreen(1, 1);
    board.layTile(kindH, 2, 1);
    board.layTile(kindV, 5, 2);
    board.layTile(kindH, 1, 5);
    board.dim = 4;
    board.dimIndex = 1;
    const Completion c = completeBoard(board);
    ASSERT_TRUE(c.solved());
    EXPECT_TRUE(coversExactly(board, c.tiles));

    board.cell(1, 1) = cellEmpty;
    EXPECT_EQ(int(completeBoard(board).result), int(CompletionResult::noGreenTile));

    // A size no board has, with the green tile flagged far off the array.
    board.setGreen(1, 1);
    board.dim = 200;
    board.greenX = 150;
    EXPECT_EQ(int(completeBoard(board).result), int(CompletionResult::tilesBlock));
}

TEST(CompleteBoard, FailuresNameTheHintTexts) {
    const struct {
        CompletionResult result;
        const char* text;
    } cases[] = {
        {CompletionResult::noGreenTile, "zet groene tegel"},
        {CompletionResult::greenCellUncoverable, "geen oplossing met groene tegel hier"},
        {CompletionResult::tilesBlock, "geen oplossing met deze tegels"},
        {CompletionResult::solved, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(frontend::statusText(completionFailureMessage(c.result)), c.text);
}

}  // namespace
}  // namespace vullo::test
