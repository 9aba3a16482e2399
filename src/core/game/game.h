// The game, without any window, with every rule of play. Front-ends turn
// their pointer positions, keys and buttons into commands (command.h,
// key_table.h), hand them to apply(), and paint what view() shows and the
// status the answer carries.
//
// Game keeps the door (apply()) and what the inputs act on directly: the
// board, the state of a press on it, the keyboard cursor and the undo
// history, with the view that every input ends by bringing up to date. The
// rest is in parts that each own their state:
//   - BackgroundWork (background_work.h): the search or the puzzle being
//     made, run in slices, with the game as it was when it began;
//   - PuzzleSession (puzzle_session.h): the puzzle in play, its given
//     tiles, its time, the hints asked in it and its finish;
//   - HintTutor (hint_tutor.h): the hint in a puzzle, its marks, the tiles
//     it crossed out and the puzzle's covering;
//   - GreenDiscs (green_discs.h): the green-cell discs.
// The search changes the board within its slices; the other parts only
// say what to do, and the game does it and makes it a step of the history.
//
// Cells are (x, y) from 1 at the top-left; any int is accepted, and a cell
// off the board is never read or written.
//
// Every change a player makes to the board is one step of the history:
// laying or lifting a tile, putting down or dragging the green tile (one
// drag is one step), each stage of clear, a change of size, a hint's tile,
// a search from its start to its end, and every way of replacing the game
// in play. Nothing a player did is lost: undo reaches back across games.
//
// A search runs in slices that the front-end asks for (runSearch()) from
// its own event loop, so that its input is handled between two slices.
// While a search runs the game takes only stop and the step key.
//
// A new puzzle whose making takes longer than about makingFirstSliceMs goes
// on in the same slices (runSearch()), as a search does: the status line
// says it is being made, the game takes only stop (which gives it up: the
// game stays as it was, as a stopped search leaves it) and the step key
// (which does nothing to it), and the puzzle is set out when it is made.
//
// A puzzle (core/puzzle/puzzle.h) sets out a board of the size in play with the
// green tile and some tiles given, which exactly one covering completes.
// The given tiles are fixed: a press, Delete or undo within the puzzle
// never lifts them, and the green tile stays where it is. Clear lifts the
// player's tiles; a clear with none of them on the board ends the puzzle
// and lifts the given tiles too, as clear does on any board. Starting or
// ending a puzzle (a new puzzle, a change of size, that clear) is a step
// that keeps the whole game it replaces: undo brings that game back with
// its puzzle and its own history, into which further undos go. Solve
// searches from the given tiles. The status line counts the player's
// tiles against the tiles the puzzle leaves to lay, with the puzzle's name.
//
// A puzzle can be opened by its name (core/puzzle/puzzle_name_read.h) or as the
// puzzle of the day (core/puzzle/daily_puzzle.h), as one step like a new puzzle.
// A puzzle's time runs while the game is shown and the puzzle is in play,
// and stops when the player lays its last tile: the congratulation then
// says the time, and the answer carries the finish for the record, with
// the hints asked in it.
//
// Two aids help the player win. Green-cell discs mark the empty cells
// where the green tile could lie in a covering of the whole board; they
// show while the board waits for the green tile, and on any board while
// they are switched on. On a free board a hint lays the next tile of a
// covering that keeps every tile on the board. In a puzzle the hint
// teaches (core/puzzle/reasoning.h): the first H marks the cells of the deduction
// the rules find first and names its reason; the next H, on the board as
// it was, lays its tile, or crosses out the tile it rules out (crossed-out
// tiles stay known to the hints of this puzzle). A player's tile that is
// not in the puzzle's covering is marked and named instead, and nothing is
// laid. The covering is the one the puzzle was made with; a puzzle that
// comes back from the history or a saved game has it found once, then. A puzzle the rules cannot finish (of the first
// generator) gets the free board's hint.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/board/board.h"
#include "core/game/background_work.h"
#include "core/game/board_view.h"
#include "core/game/command.h"
#include "core/game/game_changes.h"
#include "core/game/green_discs.h"
#include "core/game/hint_tutor.h"
#include "core/game/key_cursor.h"
#include "core/history/move_history.h"
#include "core/game/press_state.h"
#include "core/history/puzzle_in_play.h"
#include "core/puzzle/puzzle.h"
#include "core/puzzle/puzzle_name.h"
#include "core/board/puzzle_random.h"
#include "core/game/puzzle_session.h"
#include "core/search/search_clock.h"
#include "core/game/search_run.h"

namespace vullo {

class Game {
public:
    using SearchPhase = BackgroundWork::Phase;

    // The start-up board: 10 x 10 with the green tile on (5, 5). The clock
    // times the searches; it must outlive the game.
    explicit Game(SearchClock& clock = steadySearchClock());

    // How long a new puzzle is made at once, within its input, before it
    // goes on in slices.
    static constexpr double makingFirstSliceMs = 50;

    // The one way in for every input. Ignored, and said so, while a search
    // runs, unless it is stop or the step key; stop and the step key are
    // ignored while none runs.
    GameChanges apply(const Command& command);

    // One slice of the running search, or of the puzzle being made: runs
    // for about budgetMs, up to a step pause, or to the end, which makes
    // the whole search one step and says how it ended (a puzzle made is
    // set out as one step). stepMode is the step-mode switch as the player has
    // set it now. Nothing happens unless a search runs and is not paused.
    GameChanges runSearch(double budgetMs, bool stepMode);
    // Ends a running search at once, as a stop and the step key would at
    // its next pass (the program is closing). Nothing happens when none runs.
    GameChanges abandonSearch();
    // Which search solve runs: the fast one (the default) or the plain loop.
    void setSearchEngine(SearchRun::Engine engine) { work_.setEngine(engine); }

    // Where the seeds of new puzzles come from: each puzzle takes the next
    // number below puzzleSeedLimit from a PuzzleRandom with this seed. A
    // front-end gives it something new at every start; until then it is 0,
    // so that a game's puzzles follow from its inputs alone.
    void seedPuzzles(std::uint64_t seed) { seeds_ = PuzzleRandom(seed); }

    // Opens the puzzle a text names (core/puzzle/puzzle_name_read.h) as the
    // command openPuzzle does; a text that names none leaves the game as it
    // is and only says why. Ignored while a search runs.
    GameChanges openNamed(std::string_view text);
    // Where the puzzle of the day comes from: seconds since 1970-01-01 UTC
    // (the system's clock unless set).
    void setCalendar(std::function<std::int64_t()> utcSeconds) { utcSeconds_ = std::move(utcSeconds); }
    // Whether the game is shown (its window or page is visible): a
    // puzzle's time runs only while it is. Shown unless said otherwise.
    void setShown(bool shown) { session_.setShown(shown); }
    // The time the puzzle in play has run, in milliseconds (0 without
    // one), the hints asked in it, and its time when the player finished it.
    std::int64_t puzzleTimeMs() const { return session_.timeMs(); }
    int puzzleHints() const { return session_.hints(); }
    const std::optional<std::int64_t>& puzzleSolvedMs() const { return session_.solvedMs(); }

    // The game's whole state as text (game_state_text.h), for a front-end
    // to keep between two runs: while a search runs, the game as it was
    // before the search began.
    std::string stateText() const;
    // The change of that state as a journal keeps it (game_journal.h): the
    // steps from fromStep on, in place of the `replaced` last steps the
    // journal's game holds, and all of the state but the history.
    std::string stateChangeText(std::size_t fromStep, std::uint64_t replaced) const;
    // Takes the whole state a text gives, or nothing of it: the answer is
    // empty when the game took it, else the reason the text was refused,
    // and the game is as it was. Refused while a search runs.
    std::optional<std::string> readStateText(std::string_view text);
    // Moves on with every change to what stateText() gives: a front-end
    // keeps the game whenever it has moved.
    std::uint64_t stateRevision() const { return stateRevision_; }
    // What the status line says of a game taken back from its text: what
    // it would say after the game's last step (for a puzzle, its count and
    // name). None for a game without a step or a puzzle, which a front-end
    // greets as a new one.
    std::optional<StatusMessage> comebackStatus();

    // What every cell shows now.
    const BoardView& view() const { return view_; }
    const BoardModel& board() const { return board_; }
    const PressState& press() const { return press_; }
    const KeyCursor& cursor() const { return cursor_; }
    const MoveHistory& history() const { return history_; }
    SearchPhase searchPhase() const { return work_.phase(); }
    // Whether a search runs or a puzzle is being made: the game takes
    // only their controls.
    bool searching() const { return work_.busy(); }
    // The language the player chose, as a tag ("en"); empty for the
    // front-ends' default. The game only keeps it, with its state
    // (stateText()); a tag that is not 2 to 8 small letters is not taken.
    const std::string& language() const { return language_; }
    void setLanguage(std::string_view tag);
    // The directions (direction bits) in which a tile can be laid from
    // the keyboard cursor's cell now.
    u8 layableFromCursor() const;
    // Whether green-cell discs are switched on for every board.
    bool discsOn() const { return discs_.on(); }
    // The cells a disc is drawn on now, [x - 1][y - 1].
    const CellFlags& discs() const { return discs_.cells(); }
    // The puzzle in play, if any, and the cells of its given tiles,
    // [x - 1][y - 1] (none without a puzzle).
    const std::optional<PuzzleName>& puzzle() const { return session_.name(); }
    const CellFlags& fixedCells() const { return session_.given(); }
    // What the puzzle's hint keeps: its marks, the tiles it crossed out
    // and the puzzle's covering.
    const HintTutor& tutor() const { return tutor_; }

private:
    // How acting on an input touched the history: its change is to be one
    // step; it goes on with the step of the green drag in progress; or it
    // looked after the history itself (undo, redo, a search that begins).
    enum class HistoryTouch { record, amendDrag, none };

    // What each command does to the game. The pointer positions left of or
    // above the board come as column or row 1 (see pointerCommand()).
    HistoryTouch act(const Command& command, GameChanges& c);
    void pressAt(int x, int y, GameChanges& c);
    HistoryTouch moveTo(int x, int y, GameChanges& c);
    void release();
    void pointerLeftBoard();
    void pointerOverWindow();
    HistoryTouch selectSize(int step, GameChanges& c);
    HistoryTouch clear(GameChanges& c);
    void moveCursor(u8 direction);
    void layFromCursor(u8 direction, GameChanges& c);
    void liftAtCursor(GameChanges& c);
    void placeGreenAtCursor(GameChanges& c);
    void undo(GameChanges& c);
    void redo(GameChanges& c);
    void hint(GameChanges& c);
    // The free board's hint: lays the next tile of a covering.
    void layNextTile(GameChanges& c);
    // Gives the tutor the covering of the puzzle now in play, which came
    // back without it (from the history or a saved game).
    void findPuzzleCovering();
    void beginSearch();
    HistoryTouch newPuzzle(int level, GameChanges& c);
    // Makes the named puzzle, at once or in slices, as it was asked for.
    HistoryTouch startPuzzle(const PuzzleName& name, PuzzleAsked asked, GameChanges& c);
    HistoryTouch openPuzzle(const PuzzleName& name, GameChanges& c);
    HistoryTouch openDaily(GameChanges& c);
    // The UTC day of the calendar (daily_puzzle.h).
    std::int64_t today() const;
    // Sets out a puzzle made as it was asked for (the caller makes it a step).
    void setOutPuzzle(const Puzzle& puzzle, PuzzleAsked asked, GameChanges& c);
    // Puts the puzzle in play: its board, the cells of its given tiles and
    // its name.
    void setPuzzle(const BoardModel& board, const CellFlags& fixed, const PuzzleName& name);
    void endPuzzle();
    bool isFixed(int x, int y) const { return session_.isGiven(board_, x, y); }

    void placeGreen(int x, int y, GameChanges& c);
    void layTile(u8 direction, int x, int y, GameChanges& c);
    void liftTileAt(int x, int y, GameChanges& c);
    void showMarksFor(const Candidate& candidate);
    void eraseMarks() { press_.marks.set = 0; }
    // Ends a press in progress before the board changes under it.
    void dropPress();
    // The counts that follow from the board in play: the tiles it needs
    // and holds. The one place they are set; every input ends here
    // (refresh()), and so does every count the status line shows.
    void settleCounts();
    // The move counter: of the whole board, or of the player's tiles in a
    // puzzle.
    StatusMessage tileCountMessage();
    // The move counter after the player laid a tile; when it finished the
    // puzzle in play, stops its time and says so for the record. (A
    // puzzle a hint's tile fills is not the player's finish: its time
    // runs on, and the congratulation is the plain one.)
    StatusMessage laidTileMessage(GameChanges& c);
    // Puts back the board the history went to by `step` (back: undone),
    // and when the step switched games, that game's puzzle.
    void restore(const BoardModel& to, const StepChange& step, bool back, GameChanges& c);
    // The status line of the game in play as undo and redo show it.
    StatusMessage standingStatus();
    // Makes the change since the board `before` and its puzzle a step, if
    // there is one (a switch of games when the puzzle is another); says
    // whether there was.
    bool record(const BoardModel& before, const std::optional<PuzzleInPlay>& puzzleBefore);
    // Brings the discs and the view up to date: every input ends here.
    void refresh();

    // What the inputs act on.
    BoardModel board_;
    PressState press_;
    KeyCursor cursor_;
    MoveHistory history_;
    // The parts, each with its own state.
    BackgroundWork work_;
    PuzzleSession session_;
    HintTutor tutor_;
    GreenDiscs discs_;
    // What every cell shows, as refresh() last set it.
    BoardView view_;
    std::string language_;
    std::uint64_t stateRevision_ = 0;
    // Where new puzzles' seeds and the day of the daily puzzle come from.
    PuzzleRandom seeds_{0};
    std::function<std::int64_t()> utcSeconds_;
};

}  // namespace vullo
