// A game's whole state as text: written and read back into a new game, a
// game is the same game, its board, size, discs switch, cursor, undo and
// redo alike; a text damaged in any way, or one that no play can reach, is
// refused as a whole with its reason, and the game that read it stays as
// it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/board/board_text.h"
#include "core/game/game.h"
#include "core/game/game_state_text.h"
#include "core/puzzle/puzzle_name.h"
#include "support/board_rules.h"
#include "support/game_inputs.h"
#include "support/param_names.h"
#include "support/random_picks.h"
#include "support/test_search_clock.h"

namespace vullo::test {
namespace {

// Random inputs of every kind on every size, and now and then a search
// stopped after a few tiles.
void playRandomly(Game& g, RandomPicks& picks, int inputs) {
    // The switch below on below(20) has cases 0 to 18 and a default, and cells are made as 1 +
    // below(dim), so this draws from 0 up to n - 1.
    const auto below = [&picks](int n) { return picks.below(n); };
    for (int i = 0; i < inputs; ++i) {
        // Read anew for each input, since a size change in an earlier round alters which cells lie
        // on the board.
        const int dim = g.board().dim;
        const auto cell = [&] { return 1 + below(dim); };
        // One of the four bits 1, 2, 4 and 8, a single direction. It is drawn even when the input
        // chosen below has no use for it.
        const u8 dir = static_cast<u8>(1 << below(4));
        GameInput in;
        // The number of case labels is the weight of an input: a press or a move comes 3 times in
        // 20, a hint once. Only 19 reaches the default, so a search is started about once in 20
        // inputs.
        switch (below(20)) {
            case 0:
            case 1:
            case 2: in = Press(cell(), cell()); break;
            case 3:
            case 4:
            case 5: in = Move(cell(), cell()); break;
            case 6:
            case 7: in = Release(); break;
            // Three times in four a size change of -1, 0 or +1, where 0 asks for no change at all;
            // otherwise the board is cleared.
            case 8: in = below(4) ? Size(below(3) - 1) : Clear(); break;
            case 9:
            case 10: in = Cursor(dir); break;
            case 11:
            case 12: in = Lay(dir); break;
            case 13: in = below(2) ? Lift() : Green(); break;
            case 14:
            case 15: in = Undo(); break;
            case 16: in = Redo(); break;
            case 17: in = Hint(); break;
            case 18: in = Discs(); break;
            default:
                g.apply(Command::of(Action::solve));
                // None, one or two slices of work, fewer if the search ends by itself. With none,
                // the search is given up right after its start.
                for (int slices = below(3); slices > 0 && g.searching(); --slices) {
                    if (g.searchPhase() == Game::SearchPhase::waitingForStep) g.apply(Command::of(Action::step));
                    g.runSearch(1e9, true);
                }
                // The next input, or the caller that writes the text, must not meet a running
                // search: during one the text is that of the game before it, and reading a text is
                // refused.
                g.abandonSearch();
                // This round chose no input for `in`, so the apply after the switch has to be
                // passed over.
                continue;
        }
        apply(g, in);
    }
}

// The text of a game read back into a new one, on the given clock.
Game readBack(const Game& original, SearchClock& clock = steadySearchClock()) {
    Game read{clock};
    const auto refusal = read.readStateText(original.stateText());
    EXPECT_FALSE(refusal) << *refusal << "\n" << original.stateText();
    return read;
}

// Undoing and then redoing every step kept gives the same boards in both
// games; b may keep fewer steps than a, the most recent ones.
void expectSameUndoAndRedo(Game& a, Game& b) {
    // Counted for the failure messages only: the number tells how far back from the starting step
    // the two games part.
    std::size_t undone = 0;
    // b leads, as it may run out of steps first. If b can undo, a must be able to as well; steps
    // that a has beyond b's oldest one are left alone, so both games stand at the same step when
    // the redo loop starts.
    while (b.history().canUndo()) {
        ASSERT_TRUE(a.history().canUndo());
        apply(a, Undo());
        apply(b, Undo());
        ++undone;
        ASSERT_EQ(b.board(), a.board()) << "after undo " << undone;
        ASSERT_EQ(b.cursor(), a.cursor()) << "after undo " << undone;
    }
    // This counts from b's oldest step, not from where the games stood at the call. The loop
    // passes that place and goes on through the steps that were already undone then, which is how
    // kept redo steps get compared.
    std::size_t redone = 0;
    while (b.history().canRedo()) {
        ASSERT_TRUE(a.history().canRedo());
        apply(a, Redo());
        apply(b, Redo());
        ++redone;
        ASSERT_EQ(b.board(), a.board()) << "after redo " << redone;
    }
}

// Both games are taken by reference and changed: the last call walks them back and then forward to
// their last step, so a caller finds them there and not where they stood. It suits only a history
// short enough to be written whole, as the step counts must be equal. The puzzle is not compared
// here.
void expectSameGame(Game& original, Game& read) {
    EXPECT_EQ(read.board(), original.board()) << boardToText(read.board()) << "\n" << boardToText(original.board());
    EXPECT_EQ(read.discsOn(), original.discsOn());
    EXPECT_EQ(read.cursor(), original.cursor());
    EXPECT_EQ(read.discs(), original.discs());
    // The counts are asserted before the loop, which uses one index for both histories and would
    // run past the end of the shorter one.
    ASSERT_EQ(read.history().steps(), original.history().steps());
    ASSERT_EQ(read.history().stepsDone(), original.history().stepsDone());
    for (std::size_t i = 0; i < read.history().steps(); ++i)
        ASSERT_TRUE(read.history().step(i) == original.history().step(i)) << "step " << i;
    // Written a second time, the text must not have changed. This has to come before the undo and
    // redo walk, which moves both games off the step they were saved at.
    EXPECT_EQ(read.stateText(), original.stateText());
    expectSameUndoAndRedo(original, read);
}

class GameStateRoundTrip : public ::testing::TestWithParam<unsigned> {};

TEST_P(GameStateRoundTrip, ARandomGameReadBackIsTheSameGame) {
    RandomPicks picks(GetParam());
    Game original{standingClock()};
    playRandomly(original, picks, picks.below(1500));
    Game read = readBack(original);
    EXPECT_EQ(read.searchPhase(), Game::SearchPhase::idle);
    expectSameGame(original, read);
}

// Range leaves out its end, so the seeds are 1 to 60.
INSTANTIATE_TEST_SUITE_P(Seeds, GameStateRoundTrip, ::testing::Range(1u, 61u), NumberedParam{"seed"});

TEST(GameState, DuringASearchTheTextIsTheGameBeforeTheSearch) {
    Game g = gameOn(7, 1, 1, standingClock());
    apply(g, Cursor(dirRight));
    apply(g, Cursor(dirDown));
    apply(g, Lay(dirDown));
    const std::string before = g.stateText();
    const std::uint64_t revision = g.stateRevision();
    g.apply(Command::of(Action::solve));
    g.runSearch(1e9, true);
    ASSERT_TRUE(g.searching());
    EXPECT_EQ(g.stateText(), before);
    EXPECT_EQ(g.stateRevision(), revision);
    EXPECT_TRUE(g.readStateText(before)) << "refused while a search runs";
    // The search's end is a step, and the state moves with it.
    g.abandonSearch();
    EXPECT_NE(g.stateRevision(), revision);
    EXPECT_NE(g.stateText(), before);
}

TEST(GameState, TheRevisionMovesWithWhatTheTextHoldsOnly) {
    struct Case {
        const char* name;
        std::vector<GameInput> inputs;
        bool moves;
    };
    const std::vector<Case> cases = {
        {"hoverAndPressOnTheGreenTile", {Move(1, 1), Move(2, 2), Press(5, 5), Release(), OverWindow(), Leave()}, false},
        {"aTile", {Move(1, 1), Press(1, 1), Move(3, 1), Release()}, true},
        {"theDiscsSwitch", {Discs()}, true},
        {"theCursor", {Cursor(dirRight)}, true},
        {"theSize", {Size(1)}, true},
        {"undoWithNothingToUndo", {Undo(), Redo()}, false},
    };
    for (const Case& c : cases) {
        Game g{standingClock()};
        const std::string text = g.stateText();
        const std::uint64_t revision = g.stateRevision();
        for (const GameInput& in : c.inputs) apply(g, in);
        EXPECT_EQ(g.stateRevision() != revision, c.moves) << c.name;
        EXPECT_EQ(g.stateText() != text, c.moves) << c.name;
    }
}

// Lays a tile from the cursor and lifts it again, `times` times: two steps
// each.
void layAndLift(Game& g, int times) {
    // The board ends as it began, so any number of rounds fits on a small board while the history
    // grows by two steps a round.
    for (int i = 0; i < times; ++i) {
        apply(g, Lay(dirRight));
        apply(g, Lift());
    }
}

TEST(GameState, ALongHistoryIsCutToItsMostRecentSteps) {
    Game original = gameOn(4, 4, 4, standingClock());
    apply(original, Cursor(dirRight));
    layAndLift(original, 5'300);
    ASSERT_GT(original.history().steps(), savedStepsMax);
    Game read = readBack(original);
    EXPECT_EQ(read.history().steps(), savedStepsMax);
    EXPECT_EQ(read.history().stepsDone(), savedStepsMax);
    EXPECT_EQ(read.board(), original.board());
    expectSameUndoAndRedo(original, read);
}

TEST(GameState, ACutHistoryKeepsTheStepTheGameIsAtWithManyToRedo) {
    Game original = gameOn(4, 4, 4, standingClock());
    apply(original, Cursor(dirRight));
    layAndLift(original, 5'300);
    const std::size_t all = original.history().steps();
    for (std::size_t i = 0; i < all - 50; ++i) apply(original, Undo());
    Game read = readBack(original);
    EXPECT_EQ(read.history().steps(), savedStepsMax);
    EXPECT_EQ(read.history().stepsDone(), 0u);
    EXPECT_EQ(read.board(), original.board());
    expectSameUndoAndRedo(original, read);
}

// A small game's text to damage: a 5 x 5 board with two tiles, a third
// one undone, the discs on and the cursor shown.
std::string baseText() {
    Game g = gameOn(5, 3, 3, standingClock());
    for (const GameInput& in : {Cursor(dirRight), Lay(dirRight), Cursor(dirRight), Cursor(dirRight), Cursor(dirRight),
                                Cursor(dirRight), Lay(dirDown), Cursor(dirLeft), Lay(dirDown), Undo(), Discs()})
        apply(g, in);
    return g.stateText();
}

TEST(GameState, TheBaseTextIsTaken) {
    const std::string text = baseText();
    ASSERT_EQ(text,
              "vullo-game 1\nboard 5\n<->.^\n....|\n..G.v\n.....\n.....\ngreen 3 3 on\ndiscs on\n"
              "cursor 4 1 shown\nhistory 8 7\nstep 10 10 G5,5 g5,5\nstep 10 8 g5,5 g5,5\nstep 8 7 g5,5 g5,5\n"
              "step 7 5 g5,5 g5,5\nstep 5 5 g5,5 G3,3\nstep 5 5 G3,3 G3,3 +H1,1\nstep 5 5 G3,3 G3,3 +V5,1\n"
              "step 5 5 G3,3 G3,3 +V4,1\nend\n");
    Game g{standingClock()};
    EXPECT_FALSE(g.readStateText(text));
    EXPECT_EQ(g.stateText(), text);
}

// One damaged text and the refusal it must meet. Three tables use this type, each with its own
// text to damage.
struct Damage {
    const char* name;
    // Only the first place where it occurs is changed, so it has to be long enough to be found
    // first on the line meant.
    const char* find;     // in the base text; empty: the whole text
    // Empty takes the found part out, as the "aSectionMissing" row does with the whole discs line.
    const char* replace;  // what takes its place
    const char* reason;   // a part of the reason the refusal gives
};

// GoogleTest finds this through the namespace of Damage, so it must stay beside the type. Without
// it, a failing case would be shown as raw bytes.
void PrintTo(const Damage& d, std::ostream* os) { *os << d.name; }

// A step's line of 120 tiles, more than any step can hold.
std::string tilesOnALine(int n) {
    // Every tile brings its own leading space, so the result can stand in for " +H1,1\n" at the
    // end of a step's line.
    std::string line;
    for (int i = 0; i < n; ++i) line += " +H1,1";
    return line + "\n";
}
// The table below keeps a pointer into this string. It must therefore be defined before the table,
// as variables of one file are initialized in order, and must outlive it unchanged, which const
// and its place at namespace scope ensure.
const std::string manyTiles = tilesOnALine(120);

const Damage damages[] = {
    {"empty", "", "", "the text is empty"},
    {"randomText", "", "Vullo!\n\x01\xff\n", "line 1: not a saved Vullo game"},
    {"anotherVersion", "vullo-game 1\n", "vullo-game 2\n", "line 1: version '2' of the saved game is not known"},
    {"noLastLineBreak", "end\n", "end", "line 20: the text ends in the middle of the line"},
    {"noEnd", "end\n", "", "line 20: the text ends before its \"end\" line"},
    {"textAfterTheEnd", "end\n", "end\nend\n", "line 21: text after the \"end\" line"},
    {"aSizeNotOffered", "board 5\n", "board 6\n", "line 2: a board of 6 rows"},
    {"rowsOfAnotherSize", "board 5\n<->.^\n....|\n..G.v\n.....\n.....\n",
     "board 5\n<->.^.\n....|.\n..G.v.\n......\n......\n", "line 3, column 7: the row ends after 6 cells"},
    {"twoGreenTiles", "..G.v\n.....\n", "..G.v\n.G...\n", "line 6, column 2: a second green tile"},
    {"aBrokenTile", "<->.^\n", "<-..^\n", "line 3, column 3: broken horizontal tile: expected '>'"},
    {"aTileOffTheBoard", "..G.v\n.....\n.....\n", "..G.v\n.....\n...<-\n", "line 7, column 4: the horizontal tile"},
    {"anUnknownCell", "..G.v\n", "..G.x\n", "line 5, column 5: unknown character 'x'"},
    {"aMissingRow", ".....\n.....\ngreen", ".....\ngreen", "line 7, column 6: the row goes on past 5 cells"},
    {"theGreenLineElsewhere", "green 3 3 on\n", "green 3 4 on\n", "line 8: the board has its green tile at 3,3"},
    {"theGreenTileSaidOff", "green 3 3 on\n", "green 3 3 off\n", "line 8: the board has its green tile at 3,3"},
    {"aGreenLineOffTheLargestBoard", "green 3 3 on\n", "green 14 3 on\n", "line 8: expected \"green"},
    {"discsNeitherOnNorOff", "discs on\n", "discs yes\n", "line 9: expected \"discs on|off\""},
    {"theCursorOffTheBoard", "cursor 4 1 shown\n", "cursor 6 1 shown\n", "line 10: the cursor lies off the board"},
    {"aNumberWithALeadingZero", "cursor 4 1 shown\n", "cursor 04 1 shown\n", "line 10: expected \"cursor"},
    {"twoSpaces", "cursor 4 1 shown\n", "cursor 4  1 shown\n", "line 10: fields are one space apart"},
    {"aSectionLineOfTooManyFields", "cursor 4 1 shown\n", "cursor 4 1 shown 1 1\n",
     "line 10: more fields than the line can have"},
    {"aStepOfTooManyFields", " +H1,1\n", manyTiles.c_str(), "line 17: more fields than the line can have"},
    {"anUnknownKeyOfManyFields", "discs on\n", "discs on\nx 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1 1\n",
     "line 10: unknown section 'x'"},
    {"anUnknownSection", "discs on\n", "discs on\ncolour red\n", "line 10: unknown section 'colour'"},
    {"aSectionTwice", "discs on\n", "discs on\ndiscs on\n", "line 10: a second \"discs\" section"},
    {"aSectionMissing", "discs on\n", "", "no \"discs\" section"},
    {"moreStepsSaidThanGiven", "history 8 7\n", "history 9 7\n", "line 20: expected \"step"},
    {"moreStepsDoneThanThereAre", "history 8 7\n", "history 8 9\n", "line 11: expected \"history"},
    {"aStepThatChangesNothing", " +H1,1\n", "\n", "line 17: a step that changes nothing"},
    {"aStepOfASizeNotOffered", "step 10 8 ", "step 10 9 ", "line 13: a step's size is not one of"},
    {"aBadTile", "+H1,1\n", "+X1,1\n", "line 17: the tile '+X1,1' is not"},
    {"aBrokenChain", "step 10 8 g5,5 g5,5\n", "step 10 8 g5,5 g4,4\n",
     "line 13: the step does not end at the board after it"},
    {"anUndoneTileOverlappingAnother", "+V4,1\n", "+H3,1\n", "line 19: the step does not start at the board before it"},
    {"anUndoneTileOffTheBoard", "+V4,1\n", "+V4,4\n", "line 19: the step does not start at the board before it"},
    {"aDoneTileNotOnTheBoard", "+V5,1\n", "+V5,2\n", "line 18: the step does not end at the board after it"},
    {"aTileLaidOnTheGreenTile", "step 5 5 G3,3 G3,3 +H1,1\n", "step 5 5 G3,3 G3,3 +H1,1 +V3,3\n",
     "line 17: the step does not end at the board after it"},
};

// A game in play reads the base text with the damage done: it is refused
// with its reason, and the game is as it was.
void expectRefused(std::string text, const Damage& d) {
    if (*d.find) {
        const std::size_t at = text.find(d.find);
        ASSERT_NE(at, std::string::npos) << d.find;
        text.replace(at, std::string(d.find).size(), d.replace);
    } else {
        text = d.replace;
    }
    Game g = gameOn(7, 2, 2, standingClock());
    apply(g, Lay(dirRight));
    const std::string before = g.stateText();
    const std::uint64_t revision = g.stateRevision();
    const auto refusal = g.readStateText(text);
    ASSERT_TRUE(refusal) << text;
    EXPECT_NE(refusal->find(d.reason), std::string::npos) << *refusal;
    EXPECT_EQ(g.stateText(), before);
    EXPECT_EQ(g.stateRevision(), revision);
    EXPECT_FALSE(g.puzzle());
}

// GoogleTest ties a table of parameters to a fixture, so each of the three texts has a class of
// its own, though all run the same check.
class GameStateRefused : public ::testing::TestWithParam<Damage> {};

TEST_P(GameStateRefused, WithItsReasonAndTheGameUntouched) { expectRefused(baseText(), GetParam()); }

INSTANTIATE_TEST_SUITE_P(Texts, GameStateRefused, ::testing::ValuesIn(damages), NamedParam());

// Line ends and a byte-order mark as editors write them.
TEST(GameState, ATextAsEditorsWriteItIsTaken) {
    const std::string text = baseText();
    const auto withLineEnds = [&](const std::string& end) {
        std::string out;
        for (const char c : text) c == '\n' ? out += end : out += c;
        return out;
    };
    for (const std::string& edited :
         {withLineEnds("\r\n"), withLineEnds("\r"), "\xEF\xBB\xBF" + text, "\xEF\xBB\xBF" + withLineEnds("\r\n")}) {
        Game g{standingClock()};
        EXPECT_FALSE(g.readStateText(edited)) << edited;
        EXPECT_EQ(g.stateText(), text);
    }
    Game g{standingClock()};
    const auto cut = g.readStateText(withLineEnds("\r\n").substr(0, 60));
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->substr(0, 8), "line 8: ") << *cut;
}

TEST(GameState, EveryTruncationOfAValidTextIsRefused) {
    const std::string text = baseText();
    for (std::size_t length = 0; length < text.size(); ++length) {
        Game g{standingClock()};
        const std::string before = g.stateText();
        ASSERT_TRUE(g.readStateText(text.substr(0, length))) << "cut after byte " << length;
        ASSERT_EQ(g.stateText(), before) << "cut after byte " << length;
    }
}

// Random bytes, and the valid text with random bytes changed: each is
// either refused, or a game that writes the very same text back.
TEST(GameState, ChangedBytesAreRefusedOrAreAGameOfTheirOwn) {
    RandomPicks picks(23);
    const std::string base = baseText();
    int taken = 0;
    for (int i = 0; i < 3000; ++i) {
        std::string text;
        if (i % 3 == 0) {
            text.resize(static_cast<std::size_t>(picks.below(300)));
            for (char& c : text) c = static_cast<char>(picks.below(256));
        } else {
            text = base;
            for (int n = 1 + picks.below(3); n > 0; --n) {
                const auto at = static_cast<std::size_t>(picks.below(static_cast<int>(text.size())));
                const char likely = "0123456789 GgHV+-,\n"[picks.below(19)];
                text[at] = picks.below(2) ? static_cast<char>(picks.below(256)) : likely;
            }
        }
        Game g{standingClock()};
        const std::string before = g.stateText();
        if (const auto refusal = g.readStateText(text)) {
            ASSERT_FALSE(refusal->empty());
            ASSERT_EQ(g.stateText(), before) << text;
            continue;
        }
        ++taken;
        ASSERT_EQ(g.stateText(), text);
        ASSERT_EQ(boardFault(g.board()), "") << text;
    }
    EXPECT_GT(taken, 0) << "some changes make another game";
}

// A puzzle in play is kept with its name and its given tiles: read back,
// the given tiles still stay under a press, Delete and undo of the
// player's steps, and undo further back goes to the game before it.
TEST(GameState, APuzzleInPlayReadBackIsTheSamePuzzle) {
    // The puzzle's time is in the text: it stands still on both sides.
    Game original{standingClock()};
    original.seedPuzzles(7);
    original.apply(Command::size(-1));
    original.apply(Command::puzzle(2));
    ASSERT_TRUE(original.puzzle());
    // Three of the player's tiles from the covering's hints (each hint
    // named before it is laid), one undone.
    for (int i = 0; i < 100 && original.history().stepsDone() < 5; ++i) apply(original, Hint());
    apply(original, Undo());
    ASSERT_EQ(original.history().stepsDone(), 4u) << "the size, the puzzle and two tiles";
    Game read = readBack(original, standingClock());
    ASSERT_EQ(read.puzzle(), original.puzzle());
    EXPECT_EQ(read.fixedCells(), original.fixedCells());
    expectSameGame(original, read);

    // A given cell: press and Delete leave it, and undo ends at the start.
    int gx = 0, gy = 0;
    for (int y = 1; y <= read.board().dim && !gx; ++y)
        for (int x = 1; x <= read.board().dim && !gx; ++x)
            if (read.fixedCells()[x - 1][y - 1]) gx = x, gy = y;
    ASSERT_NE(gx, 0);
    const BoardModel before = read.board();
    apply(read, Press(gx, gy));
    apply(read, Release());
    EXPECT_EQ(read.board(), before);
    // Back to the puzzle as set out, after the size and the puzzle's steps.
    while (read.history().stepsDone() > 2) apply(read, Undo());
    EXPECT_TRUE(read.fixedCells()[gx - 1][gy - 1]);
    EXPECT_NE(read.board().cell(gx, gy), cellEmpty);
    apply(read, Undo());
    EXPECT_FALSE(read.puzzle()) << "the game before the puzzle";
    EXPECT_EQ(read.board().tilesOnBoard(), 0);
}

// Puzzle 4-2-9 (G<-> / <->. / .... / ....) with its two given tiles and
// the two the player laid.
const char* const puzzleText =
    "vullo-game 1\nboard 4\nG<->\n<->^\n<->|\n...v\ngreen 1 1 on\ndiscs off\ncursor 1 1 hidden\n"
    "puzzle 4 2 9 H2,1 H1,2\nhistory 2 2\nstep 4 4 G1,1 G1,1 +H1,3\nstep 4 4 G1,1 G1,1 +V4,2\nend\n";

TEST(GameState, APuzzleTextIsTaken) {
    Game g{standingClock()};
    ASSERT_FALSE(g.readStateText(puzzleText));
    ASSERT_TRUE(g.puzzle());
    // Kept before names carried their generator: the first one's.
    EXPECT_EQ(*g.puzzle(), (PuzzleName{4, 2, 9, puzzleGeneratorFirst}));
    EXPECT_TRUE(g.fixedCells()[0][1]);
    EXPECT_FALSE(g.fixedCells()[0][2]);
    EXPECT_EQ(g.stateText(), puzzleText);

    // The current generator's puzzle says so after its seed.
    Game maker{standingClock()};
    for (int i = 0; i < 6; ++i) maker.apply(Command::size(-1));
    maker.apply(Command::puzzle(2));
    ASSERT_TRUE(maker.puzzle());
    ASSERT_EQ(maker.puzzle()->generator, puzzleGeneratorCurrent);
    const std::string graded = maker.stateText();
    ASSERT_NE(graded.find(" g4 "), std::string::npos) << graded;
    ASSERT_FALSE(g.readStateText(graded));
    EXPECT_EQ(*g.puzzle(), *maker.puzzle());
    EXPECT_EQ(g.stateText(), graded);
}

const Damage puzzleDamages[] = {
    {"aGivenTileNotOnTheBoard", "H2,1 H1,2\n", "H2,1 H3,2\n", "line 10: the given tile H3,2 is not on the board"},
    {"aGivenTileOffTheBoard", "H2,1 H1,2\n", "H2,1 H1,14\n", "line 10: the given tile 'H1,14' is not"},
    {"anotherSize", "puzzle 4 ", "puzzle 5 ", "line 10: the puzzle's size is not the board's"},
    {"aLevelNotOffered", "puzzle 4 2 ", "puzzle 4 4 ", "line 10: expected \"puzzle"},
    {"aSeedWithALeadingZero", "puzzle 4 2 9 ", "puzzle 4 2 09 ", "line 10: expected \"puzzle"},
    {"aSeedTooLarge", "puzzle 4 2 9 ", "puzzle 4 2 18446744073709551616 ", "line 10: expected \"puzzle"},
    {"aStepLiftingAGivenTile", "+V4,2\n", "+V4,2 -H1,2\n", "line 13: the step moves what the puzzle gives"},
    {"aStepMovingTheGreenTile", "step 4 4 G1,1 G1,1 +H1,3\n", "step 4 4 g1,1 G1,1 +H1,3\n",
     "line 12: the step moves what the puzzle gives"},
    {"aStepChangingTheSize", "step 4 4 G1,1 G1,1 +H1,3\n", "step 5 4 G1,1 G1,1 +H1,3\n",
     "line 12: the step moves what the puzzle gives"},
    {"anUnknownGenerator", "puzzle 4 2 9 ", "puzzle 4 2 9 g9 ",
     "line 10: the puzzle's generator 'g9' is not one this game knows"},
    {"twoPuzzles", "history 2 2\n", "puzzle 4 2 9\nhistory 2 2\n", "line 11: a second \"puzzle\" section"},
    {"noGreenTile", "G<->\n", ".<->\n", "line 7: the green tile is not on the board"},
    {"aGivenTileOfTooManyFields", "H2,1 H1,2\n",
     "H2,1 H1,2 H1,2 H1,2 H1,2 H1,2 H1,2 H1,2 H1,2 H1,2 H1,2 H1,2 H1,2 H1,2 H1,2 H1,2 H1,2 H1,2 H1,2 H1,2 H1,2 H1,2 "
     "H1,2 H1,2 H1,2 H1,2 H1,2 H1,2 H1,2 H1,2 H1,2 H1,2 H1,2 H1,2 H1,2 H1,2 H1,2 H1,2 H1,2 H1,2 H1,2 H1,2 H1,2 H1,2 "
     "H1,2 H1,2 H1,2 H1,2 H1,2 H1,2 H1,2 H1,2 H1,2 H1,2 H1,2 H1,2 H1,2 H1,2\n",
     "line 10: more fields than the line can have"},
    // Texts tampered with: every one is a board play can reach, but not the
    // puzzle it names.
    {"noGivenTiles", "puzzle 4 2 9 H2,1 H1,2\n", "puzzle 4 2 9\n",
     "line 10: the puzzle's green tile and given tiles have more than one completion"},
    {"aGivenTileDropped", "puzzle 4 2 9 H2,1 H1,2\n", "puzzle 4 2 9 H1,2\n",
     "line 10: the green tile and given tiles are not those of puzzle 4-2-9"},
    {"aPlayersTileGiven", "puzzle 4 2 9 H2,1 H1,2\n", "puzzle 4 2 9 H2,1 H1,2 H1,3\n",
     "line 10: the green tile and given tiles are not those of puzzle 4-2-9"},
    {"anotherSeed", "puzzle 4 2 9 ", "puzzle 4 2 6 ",
     "line 10: the green tile and given tiles are not those of puzzle 4-2-6"},
    {"anotherLevel", "puzzle 4 2 9 ", "puzzle 4 1 9 ",
     "line 10: the green tile and given tiles are not those of puzzle 4-1-9"},
    {"theGreenTileWhereNoCoveringIs", "",
     "vullo-game 1\nboard 4\n....\n.G..\n....\n....\ngreen 2 2 on\ndiscs off\ncursor 1 1 hidden\n"
     "puzzle 4 3 332194\nhistory 0 0\nend\n",
     "line 10: the puzzle's green tile and given tiles have no completion"},
    // The puzzle's clock.
    {"aClockWithoutAPuzzle", "puzzle 4 2 9 H2,1 H1,2\n", "clock 5 0\n", "line 10: a clock without a puzzle in play"},
    {"aClockOfNegativeTime", "history 2 2\n", "clock -5 0\nhistory 2 2\n", "line 11: expected \"clock"},
    {"aClockWithoutHints", "history 2 2\n", "clock 5\nhistory 2 2\n", "line 11: expected \"clock"},
    {"aClockOfMoreThanACentury", "history 2 2\n", "clock 3162240000001 0\nhistory 2 2\n", "line 11: expected \"clock"},
    {"aClockOutOfOrder", "history 2 2\n", "clock 5 0 shown solved\nhistory 2 2\n", "line 11: expected \"clock"},
    {"aClockWithAnUnknownWord", "history 2 2\n", "clock 5 0 done\nhistory 2 2\n", "line 11: expected \"clock"},
    {"twoClocks", "history 2 2\n", "clock 5 0\nclock 6 0\nhistory 2 2\n", "line 12: a second \"clock\" section"},
};

class PuzzleStateRefused : public ::testing::TestWithParam<Damage> {};

TEST_P(PuzzleStateRefused, WithItsReasonAndTheGameUntouched) { expectRefused(puzzleText, GetParam()); }

// What a puzzle in play has cost comes back with it: its time, its hints,
// its finish and its solution shown; a text without a clock (as kept
// before there was one) is a puzzle begun afresh.
struct ClockRow {
    const char* name;
    const char* clock;  // the clock line, or empty
    std::int64_t ms;
    int hints;
    bool solved;
    bool shown;
};

void PrintTo(const ClockRow& r, std::ostream* os) { *os << r.name; }

const ClockRow clockRows[] = {
    {"none", "", 0, 0, false, false},
    {"running", "clock 7300 4\n", 7300, 4, false, false},
    {"solved", "clock 151000 2 solved\n", 151000, 2, true, false},
    {"shown", "clock 0 1 shown\n", 0, 1, false, true},
    {"solvedThenShown", "clock 9 0 solved shown\n", 9, 0, true, true},
};

class PuzzleClock : public ::testing::TestWithParam<ClockRow> {};

TEST_P(PuzzleClock, ComesBackWithThePuzzleAndIsWrittenAsRead) {
    const ClockRow& r = GetParam();
    std::string text = puzzleText;
    text.insert(text.find("history"), r.clock);
    TestSearchClock clock;
    Game g{clock};
    ASSERT_FALSE(g.readStateText(text));
    EXPECT_EQ(g.puzzleTimeMs(), r.ms);
    EXPECT_EQ(g.puzzleHints(), r.hints);
    EXPECT_EQ(g.puzzleSolvedMs().has_value(), r.solved);
    EXPECT_EQ(g.solutionShown(), r.shown);
    EXPECT_EQ(g.stateText(), text);
    // The time goes on from there while the game is shown, unless solved.
    clock.now += 1000;
    EXPECT_EQ(g.puzzleTimeMs(), r.ms + (r.solved ? 0 : 1000));
}

INSTANTIATE_TEST_SUITE_P(Clocks, PuzzleClock, ::testing::ValuesIn(clockRows), NamedParam());

INSTANTIATE_TEST_SUITE_P(Texts, PuzzleStateRefused, ::testing::ValuesIn(puzzleDamages), NamedParam());

// A 4 x 4 free board with one tile, then a puzzle set out over it, with one
// of the player's tiles: the games section marks the switch.
const char* const gamesText =
    "vullo-game 1\nboard 4\n<->G\n<->.\n....\n<->.\ngreen 4 1 on\ndiscs off\ncursor 1 1 hidden\n"
    "puzzle 4 2 374487 H1,2 H1,4\nhistory 3 3\nstep 4 4 G1,1 G1,1 +H2,1\n"
    "step 4 4 G1,1 G4,1 -H2,1 +H1,2 +H1,4\nstep 4 4 G4,1 G4,1 +H1,1\ngames 1\n"
    "game 2 free 4-2-374487 +H1,2 +H1,4\nend\n";

TEST(GameState, AGamesTextIsTakenAndUndoGoesBackToTheFreeBoard) {
    Game g{standingClock()};
    ASSERT_FALSE(g.readStateText(gamesText));
    EXPECT_EQ(g.stateText(), gamesText);
    g.apply(Command::of(Action::undo));
    ASSERT_TRUE(g.puzzle());
    g.apply(Command::of(Action::undo));
    EXPECT_FALSE(g.puzzle());
    EXPECT_EQ(boardToText(g.board()), "G<->\n....\n....\n....\n");
    EXPECT_EQ(g.board().greenX, 1);
}

const Damage gamesDamages[] = {
    {"aStepNotInTheHistory", "game 2 ", "game 4 ", "line 16: the step is not in the history"},
    {"aGivenTileNotOnItsSide", "+H1,4\nend", "+H1,3\nend",
     "line 16: the given tile +H1,3 is not a tile of a puzzle's side"},
    {"aGivenTileOfAFreeSide", "+H1,4\nend", "+H1,4 -H2,1\nend",
     "line 16: the given tile -H2,1 is not a tile of a puzzle's side"},
    {"anotherPuzzleInPlay", "free 4-2-374487", "free 4-2-374488", "line 16: the puzzle is not the one in play"},
    {"aPuzzleOfAnotherSize", "free 4-2-374487", "free 5-2-374487",
     "line 16: a puzzle that is not the board of its side of the step"},
    {"aMalformedSide", "game 2 free", "game 2 none", "line 16: expected \"game <step>"},
    {"fewerGameLines", "games 1\n", "games 2\n", "line 17: expected \"game <step>"},
    {"noGames", "games 1\n", "games 0\n", "line 15: expected \"games"},
    {"anEarlierPuzzleMovedByItsStep", "game 2 free 4-2-374487 +H1,2", "game 2 4-2-1 4-2-374487 -H2,1 +H1,2",
     "line 12: the step moves what the puzzle gives"},
};

class GamesStateRefused : public ::testing::TestWithParam<Damage> {};

TEST_P(GamesStateRefused, WithItsReasonAndTheGameUntouched) { expectRefused(gamesText, GetParam()); }

INSTANTIATE_TEST_SUITE_P(Texts, GamesStateRefused, ::testing::ValuesIn(gamesDamages), NamedParam());

// Two puzzles of 4 x 4 after a free board, the first in play, the second
// undone: its games line names a puzzle that is not in play.
const char* const twoGamesText =
    "vullo-game 1\nboard 4\nG.^.\n..|.\n..v.\n....\ngreen 1 1 on\ndiscs off\ncursor 1 1 hidden\n"
    "puzzle 4 1 607535 g2 V3,1\nhistory 9 6\nstep 10 8 G5,5 g5,5\nstep 8 7 g5,5 g5,5\nstep 7 5 g5,5 g5,5\n"
    "step 5 4 g5,5 g5,5\nstep 4 4 g5,5 G1,1\nstep 4 4 G1,1 G1,1 +V3,1\nstep 4 4 G1,1 G1,1 +V2,1\n"
    "step 4 4 G1,1 G4,1 -V2,1 -V3,1 +H1,1 +H1,4\nstep 4 4 G4,1 G4,1 +H1,2\ngames 2\n"
    "game 6 free 4-1-607535/2 +V3,1\ngame 8 4-1-607535/2 4-1-355700/2 -V3,1 +H1,1 +H1,4\nend\n";

TEST(GameState, ATextOfTwoPuzzlesIsTakenAndRedoReachesTheSecond) {
    Game g{standingClock()};
    ASSERT_FALSE(g.readStateText(twoGamesText));
    EXPECT_EQ(g.stateText(), twoGamesText);
    g.apply(Command::of(Action::redo));
    g.apply(Command::of(Action::redo));
    ASSERT_TRUE(g.puzzle());
    EXPECT_EQ(*g.puzzle(), (PuzzleName{4, 1, 355700, puzzleGeneratorGraded}));
    Game again{standingClock()};
    EXPECT_FALSE(again.readStateText(g.stateText()));
}

// A puzzle out of play whose given tiles are not its own. The reader makes
// only the puzzle in play, so the text is taken; the undo or redo that
// would set that puzzle out with those tiles is refused, one status line
// says so, and the game stays at its step with a text that reads back.
struct OutOfPlayDamage {
    const char* name;
    const char* text;
    const char* find;
    const char* replace;
    std::vector<Action> moves;  // the last is refused
};

void PrintTo(const OutOfPlayDamage& d, std::ostream* os) { *os << d.name; }

const OutOfPlayDamage outOfPlayDamages[] = {
    // Redo would make the tile left out a tile of the player's.
    {"aGivenTileLeftOutBeforeTheGameInPlay",
     gamesText,
     "+H1,2 +H1,4\nend",
     "+H1,2\nend",
     {Action::undo, Action::undo, Action::redo}},
    {"anotherPuzzleAfterTheGameInPlay",
     twoGamesText,
     "4-1-355700/2 -V3,1",
     "4-1-355780/2 -V3,1",
     {Action::redo, Action::redo}},
    {"aGivenTileLeftOutAfterTheGameInPlay",
     twoGamesText,
     "+H1,1 +H1,4\nend",
     "+H1,1\nend",
     {Action::redo, Action::redo}},
};

class OutOfPlayPuzzleRefused : public ::testing::TestWithParam<OutOfPlayDamage> {};

TEST_P(OutOfPlayPuzzleRefused, WhenUndoOrRedoWouldBringItBack) {
    const OutOfPlayDamage& d = GetParam();
    std::string text = d.text;
    const std::size_t at = text.find(d.find);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, std::string(d.find).size(), d.replace);
    Game g{standingClock()};
    ASSERT_FALSE(g.readStateText(text));
    GameChanges last;
    for (std::size_t i = 0; i + 1 < d.moves.size(); ++i) last = g.apply(Command::of(d.moves[i]));
    const std::size_t stepsDone = g.history().stepsDone();
    const std::optional<PuzzleName> puzzle = g.puzzle();
    const BoardModel board = g.board();
    last = g.apply(Command::of(d.moves.back()));
    ASSERT_TRUE(last.status);
    EXPECT_EQ(last.status->id, Status::stepRefused);
    EXPECT_EQ(g.history().stepsDone(), stepsDone);
    EXPECT_EQ(g.puzzle(), puzzle);
    EXPECT_TRUE(samePosition(g.board(), board));
    // The other way still goes, and the game kept still reads back.
    const Action back = d.moves.back() == Action::redo ? Action::undo : Action::redo;
    if (back == Action::undo ? g.history().canUndo() : g.history().canRedo()) {
        g.apply(Command::of(back));
        EXPECT_NE(g.history().stepsDone(), stepsDone);
    }
    Game again{standingClock()};
    EXPECT_FALSE(again.readStateText(g.stateText()));
}

INSTANTIATE_TEST_SUITE_P(Texts, OutOfPlayPuzzleRefused, ::testing::ValuesIn(outOfPlayDamages), NamedParam());

}  // namespace
}  // namespace vullo::test
