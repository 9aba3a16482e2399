// Undo across games, without any window: every way of leaving a game is a
// step whose undo gives the earlier game back whole (its board, puzzle,
// given tiles and the player's tiles), whose redo gives the later one, and
// behind which undo goes on into the earlier game's own history; the
// saved game keeps all of it, and a game taken back says its count.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/board/board_text.h"
#include "core/game/game.h"
#include "core/game/key_table.h"
#include "frontend/status_texts.h"
#include "support/game_inputs.h"
#include "support/param_names.h"
#include "support/test_search_clock.h"
#include "support/view_rules.h"

namespace vullo::test {
namespace {

// What a game is, as undo must give it back.
struct GameShot {
    std::string board;
    std::optional<PuzzleName> puzzle;
    CellFlags given{};
    int tiles = 0;
    friend bool operator==(const GameShot&, const GameShot&) = default;
};

GameShot shotOf(const Game& g) {
    return {boardToText(g.board()) + (g.board().greenPlaced ? "" : "(no green)"), g.puzzle(), g.fixedCells(),
            g.board().tilesOnBoard()};
}

void PrintTo(const GameShot& s, std::ostream* os) {
    *os << "\n"
        << s.board << (s.puzzle ? "puzzle " + puzzleNameText(*s.puzzle) : "free") << ", " << s.tiles << " tiles";
}

Command key(const char* name) { return *commandForKey(name); }

// A way of leaving the game in play, from a puzzle of side 8 with two of
// the player's tiles laid (or, for `free`, a free board of side 8 with
// two tiles), and how many steps it makes.
struct LeaveCase {
    const char* name;
    bool free;
    std::vector<Command> inputs;
    int steps;
};

const LeaveCase leaveCases[] = {
    {"pageUp", false, {key("PageUp")}, 1},
    {"pageDown", false, {key("PageDown")}, 1},
    {"minus", false, {key("Minus")}, 1},
    {"plus", false, {key("Plus")}, 1},
    {"selectorSmaller", false, {*sizeSelectorCommandForKey("Left")}, 1},
    {"selectorLarger", false, {*sizeSelectorCommandForKey("Right")}, 1},
    {"selectorClickSmaller", false, {Command::size(-1)}, 1},
    {"selectorClickLarger", false, {Command::size(+1)}, 1},
    {"n", false, {key("N")}, 1},
    {"shiftN", false, {key("Shift+N")}, 1},
    {"clearTwice", false, {key("C"), key("C")}, 2},
    {"nOnAFreeBoard", true, {key("N")}, 1},
    {"greenDragOnAFreeBoard",
     true,
     {Command::at(Action::press, 3, 3), Command::at(Action::move, 4, 3), Command::at(Action::move, 6, 6),
      Command::of(Action::release)},
     1},
};

void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.name; }

class LeavingAGame : public ::testing::TestWithParam<LeaveCase> {};

TEST_P(LeavingAGame, IsUndoneWholeAndUndoGoesOnIntoTheEarlierGame) {
    const LeaveCase& leave = GetParam();
    TestSearchClock clock;
    Game g{clock};
    g.seedPuzzles(25);
    g.apply(Command::size(-1));
    g.apply(leave.free ? Command::at(Action::press, 3, 3) : key("N"));
    g.apply(Command::of(Action::release));
    g.apply(Command::of(Action::hint));
    const GameShot oneTile = shotOf(g);
    g.apply(Command::of(Action::hint));
    const GameShot earlier = shotOf(g);
    ASSERT_EQ(earlier.puzzle.has_value(), !leave.free);
    ASSERT_GT(earlier.tiles, oneTile.tiles);

    for (const Command& c : leave.inputs) g.apply(c);
    const GameShot later = shotOf(g);
    ASSERT_NE(later, earlier);

    const auto go = [&](Action a, int times) {
        for (int i = 0; i < times; ++i) EXPECT_FALSE(g.apply(Command::of(a)).ignored);
        EXPECT_EQ(viewFault(g), "");
        return shotOf(g);
    };
    EXPECT_EQ(go(Action::undo, leave.steps), earlier);
    EXPECT_EQ(go(Action::redo, leave.steps), later);
    EXPECT_EQ(go(Action::undo, leave.steps), earlier);
    EXPECT_EQ(go(Action::undo, 1), oneTile) << "undo goes on in the earlier game";
    EXPECT_EQ(go(Action::redo, 1 + leave.steps), later);

    // All of it kept in the saved game, and read back.
    Game read{clock};
    ASSERT_FALSE(read.readStateText(g.stateText())) << g.stateText();
    EXPECT_EQ(read.stateText(), g.stateText());
    EXPECT_EQ(shotOf(read), later);
    for (int i = 0; i < leave.steps; ++i) read.apply(Command::of(Action::undo));
    EXPECT_EQ(shotOf(read), earlier);
    read.apply(Command::of(Action::undo));
    EXPECT_EQ(shotOf(read), oneTile);
}

INSTANTIATE_TEST_SUITE_P(Ways, LeavingAGame, ::testing::ValuesIn(leaveCases), NamedParam());

// Hints until one lays a tile: in a puzzle the first of a deduction only
// marks and names it, and one that rules a tile out crosses it out.
void hintLays(Game& g) {
    const int before = g.board().tilesOnBoard();
    for (int i = 0; i < 40 && g.board().tilesOnBoard() == before; ++i) g.apply(Command::of(Action::hint));
    ASSERT_GT(g.board().tilesOnBoard(), before);
}

// A new move in an earlier game drops the games undone after it, as any
// new step drops the steps undone.
TEST(UndoAcrossGames, ANewStepInAnEarlierGameDropsTheLaterOnes) {
    TestSearchClock clock;  // stands still: every puzzle is made at once
    Game g{clock};
    g.seedPuzzles(3);
    g.apply(key("N"));
    hintLays(g);
    g.apply(key("N"));
    g.apply(Command::of(Action::undo));
    ASSERT_TRUE(g.history().canRedo());
    hintLays(g);
    EXPECT_FALSE(g.history().canRedo());
    EXPECT_EQ(g.puzzle()->level, 2);
}

// A game taken back from its text says what it would after its last step;
// only a game with nothing done is greeted as a new one.
TEST(UndoAcrossGames, AGameTakenBackSaysItsCount) {
    Game fresh{standingClock()};
    Game read{standingClock()};
    ASSERT_FALSE(read.readStateText(fresh.stateText()));
    EXPECT_FALSE(read.comebackStatus());

    TestSearchClock clock;  // stands still: every puzzle is made at once
    Game g{clock};
    g.seedPuzzles(5);
    g.apply(key("N"));
    hintLays(g);
    ASSERT_FALSE(read.readStateText(g.stateText()));
    const auto status = read.comebackStatus();
    ASSERT_TRUE(status);
    EXPECT_EQ(frontend::statusText(*status),
              "zet 1 / " + std::to_string(status->total) + " (puzzel " + puzzleNameText(*g.puzzle()) + ")");

    g.apply(Command::size(+1));
    ASSERT_FALSE(read.readStateText(g.stateText()));
    ASSERT_TRUE(read.comebackStatus());
    EXPECT_EQ(*read.comebackStatus(), StatusMessage{Status::sizeChosen});
}

}  // namespace
}  // namespace vullo::test
