// The hint's lessons step by step on small hand-made puzzles (every tile
// of the board given): what each H says and shows, a look-ahead's chain
// from the tile tried through the tiles it forces to its dead end, and
// Escape, which leaves the chain.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/board/board_text.h"
#include "core/game/hint_tutor.h"

namespace vullo::test {
namespace {

struct Expect {
    Status status;
    std::vector<Tile> outlined;  // the last the one the step speaks of, unless lastIsEarlier
    bool lastIsEarlier = false;
    std::vector<Cell> marked;
    bool inChain = false;
    std::optional<Tile> lays = std::nullopt;
};

struct Lesson {
    const char* name;
    const char* board;
    std::vector<Expect> steps;
    // Escape after this many steps (none: never); the steps after it follow.
    std::optional<std::size_t> escapeAfter = std::nullopt;
};

constexpr Tile H(int x, int y) { return {kindH, static_cast<u8>(x), static_cast<u8>(y)}; }
constexpr Tile V(int x, int y) { return {kindV, static_cast<u8>(x), static_cast<u8>(y)}; }
constexpr Cell C(int x, int y) { return {static_cast<u8>(x), static_cast<u8>(y)}; }

const char* const ruleA = "...^.\n...|.\n..Gv.\n.....\n.....\n";
const char* const ruleB = "....<->\n.......\n.......\n..<->..\n.......\n...<->.\nG......\n";
// After a tile across from (3, 5), A lays one down from (2, 5), and (3, 7)
// has no way left.
const char* const ruleC = ".......\n.......\n.......\n.<->...\n.......\n.......\n...G...\n";

const Lesson lessons[] = {
    {"one way: the cell marked, then its tile laid",
     ruleA,
     {{Status::hintOneWay, {}, false, {C(3, 1)}}, {Status::empty, {}, false, {}, false, H(1, 1)}}},
    {"a dry cell: the tile outlined, the cell marked apart, then crossed",
     ruleB,
     {{Status::hintDryCell, {H(4, 3)}, false, {C(6, 4)}}, {Status::hintRuledOut, {}, false, {}}}},
    {"a look-ahead: named, then its chain a step an H, then crossed",
     ruleC,
     {{Status::hintDeadEnd, {H(3, 5)}, false, {C(3, 7)}},
      {Status::hintTryTile, {H(3, 5)}, false, {}, true},
      {Status::hintForcedTile, {H(3, 5), V(2, 5)}, false, {}, true},
      {Status::hintChainDryCell, {H(3, 5), V(2, 5)}, true, {C(3, 7)}, true},
      {Status::hintRuledOut, {}, false, {}}}},
    {"Escape in the chain: the deduction as named, the next H crosses it",
     ruleC,
     {{Status::hintDeadEnd, {H(3, 5)}, false, {C(3, 7)}},
      {Status::hintTryTile, {H(3, 5)}, false, {}, true},
      {Status::hintDeadEnd, {H(3, 5)}, false, {C(3, 7)}},
      {Status::hintRuledOut, {}, false, {}}},
     2},
};

TEST(HintTutor, EachHintOfALessonSaysAndShowsItsStep) {
    for (const Lesson& lesson : lessons) {
        SCOPED_TRACE(lesson.name);
        const ParsedBoard parsed = boardFromText(lesson.board);
        ASSERT_TRUE(parsed.board);
        BoardModel board = *parsed.board;
        CellFlags given{};
        for (int y = 1; y <= board.dim; ++y)
            for (int x = 1; x <= board.dim; ++x)
                given[x - 1][y - 1] = board.cell(x, y) != cellEmpty && board.cell(x, y) != cellGreen;
        HintTutor tutor;
        tutor.findCovering(board);
        ASSERT_TRUE(tutor.covering());
        for (std::size_t i = 0; i < lesson.steps.size(); ++i) {
            SCOPED_TRACE(::testing::Message() << "step " << i);
            const Expect& want = lesson.steps[i];
            if (lesson.escapeAfter && i == *lesson.escapeAfter) {
                ASSERT_TRUE(tutor.inChain());
                EXPECT_EQ(tutor.leaveChain().id, want.status);
                EXPECT_FALSE(tutor.inChain());
            } else {
                const HintTutor::Step step = tutor.next(board, given);
                EXPECT_EQ(step.inChain, want.inChain);
                EXPECT_EQ(tutor.inChain(), want.inChain);
                if (want.lays) {
                    ASSERT_EQ(step.kind, HintTutor::Step::Kind::lay);
                    EXPECT_EQ(step.tile, *want.lays);
                    board.layTile(step.tile.kind, step.tile.x, step.tile.y);
                    continue;
                }
                ASSERT_EQ(step.kind, HintTutor::Step::Kind::say);
                EXPECT_EQ(step.status.id, want.status);
            }
            BoardView view;
            view.dim = board.dim;
            tutor.draw(board, view);
            EXPECT_EQ(tutor.shown().outlined, want.outlined);
            EXPECT_EQ(tutor.shown().lastIsEarlier, want.lastIsEarlier);
            EXPECT_EQ(tutor.shown().marked, want.marked);
        }
    }
}

// What the view shows of a step: each outlined cell its part of the tile,
// the earlier tiles of a chain flagged so, the marked cells apart; a
// crossed tile over its three cells, in its own byte.
TEST(HintTutor, TheViewShowsTheStepsTilesAsTilesAndTheCrossedOnce) {
    const BoardModel board = *boardFromText(ruleC).board;
    CellFlags given{};
    given[1][3] = given[2][3] = given[3][3] = true;
    HintTutor tutor;
    tutor.findCovering(board);
    const auto viewNow = [&] {
        BoardView view;
        view.dim = board.dim;
        tutor.draw(board, view);
        return view;
    };
    for (int i = 0; i < 3; ++i) tutor.next(board, given);  // to the chain's forced tile
    BoardView view = viewNow();
    EXPECT_EQ(view.hintAt(3, 5), hintTileOf(cellHLeft) | hintTileEarlier);
    EXPECT_EQ(view.hintAt(5, 5), hintTileOf(cellHRight) | hintTileEarlier);
    EXPECT_EQ(view.hintAt(2, 5), hintTileOf(cellVTop));
    EXPECT_EQ(view.hintAt(2, 7), hintTileOf(cellVBottom));
    EXPECT_EQ(view.hintAt(3, 7), 0);
    tutor.next(board, given);  // the dead end
    EXPECT_EQ(viewNow().hintAt(3, 7), hintMarked);
    tutor.next(board, given);  // crossed out
    view = viewNow();
    for (int x = 1; x <= board.dim; ++x)
        for (int y = 1; y <= board.dim; ++y) EXPECT_EQ(view.hintAt(x, y), 0);
    EXPECT_EQ(view.crossedAt(3, 5), crossedPart(cellHLeft));
    EXPECT_EQ(view.crossedAt(4, 5), crossedPart(cellHMiddle));
    EXPECT_EQ(view.crossedAt(5, 5), crossedPart(cellHRight));
    // A tile laid on one of its cells hides the crossed tile.
    BoardModel covered = board;
    covered.layTile(kindV, 4, 5);
    BoardView after;
    after.dim = covered.dim;
    tutor.draw(covered, after);
    EXPECT_EQ(after.crossed, BoardView{}.crossed);
}

}  // namespace
}  // namespace vullo::test
