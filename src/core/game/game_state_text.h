// A game's whole state as text, for keeping a game in progress between two
// runs: the board, the green tile, the discs switch, the keyboard cursor
// and the undo history with its redo steps.
//
// The first line names the format and its version ("vullo-game 1"). Then
// come sections, each a line that starts with its key, some followed by
// lines of their own, in any order, each once; a line "end" closes the
// text. Version 1:
//
//   vullo-game 1
//   board 5                  the board text of boardToText(), 5 rows
//   ..G..
//   .....
//   .....
//   .....
//   .....
//   green 3 1 on             the green tile's cell; "off" with the cell it
//                            last had when it is off the board
//   discs off                the green-cell discs switch: on or off
//   language en              only when the player chose a language other
//                            than the default: its tag, 2 to 8 small letters
//   cursor 1 2 hidden        the keyboard cursor's cell, shown or hidden
//   puzzle 5 2 48213 H1,2    only for a puzzle in play: its size, level and
//                            seed, its generator when not the first ("g2"
//                            after the seed), then the anchors of its given
//                            tiles
//   history 2 1              steps kept, steps done, then one line a step,
//   step 5 5 g3,1 G3,1       oldest first: size before and after, green
//   step 5 5 G3,1 G3,1 +H1,2 before and after (G on, g off), tiles lifted
//                            (-) and laid (+) by their anchors
//   games 1                  only when steps switch games: how many, then
//   game 2 free 5-2-48213 +H1,2   one line each: the step's number in the
//   end                      history (from 1), the puzzle before and after
//                            it ("free" for none), and the given tiles of
//                            each, among the tiles it lifts (-) and lays (+)
//
// A step that switches games names every tile of the boards on either side
// of it (step_change.h).
//
// The text is read as editors write it: lines ended by "\n", "\r\n" or
// "\r", and a UTF-8 byte-order mark before it, if any, ignored; the text
// is written with "\n" only.
//
// Reading is strict and all or nothing: a text that is malformed in any
// byte, of another version, or not a game that play can reach (tiles
// broken or overlapping, off the board, two green tiles, a size not
// offered, a step that does not fit the board it starts from, a given tile
// that is not on the board or a step that moves one, games that do not
// follow on, a puzzle whose green tile and given tiles are not exactly the
// ones its name makes) is refused as a whole, with the reason.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/board/board.h"
#include "core/search/coverable_cells.h"
#include "core/game/key_cursor.h"
#include "core/history/move_history.h"
#include "core/history/puzzle_in_play.h"
#include "core/puzzle/puzzle_name.h"

namespace vullo {

inline constexpr std::string_view gameStateFormat = "vullo-game";
inline constexpr int gameStateVersion = 1;
// A saved history keeps at most this many steps, the most recent ones
// around the step the game is at.
inline constexpr std::size_t savedStepsMax = 10'000;

struct GameState {
    BoardModel board;
    std::optional<PuzzleInPlay> puzzle;
    KeyCursor cursor;
    bool discsOn = false;
    MoveHistory history;
    // The language the player chose; empty for the front-ends' default.
    std::string language;
};

// Whether a language's tag may be kept: 2 to 8 small letters ("en").
bool isLanguageTag(std::string_view tag);

// Precondition: the board is the history's board after its last step done;
// a puzzle's given cells are whole tiles of the board.
std::string writeGameState(const BoardModel& board, const KeyCursor& cursor, bool discsOn, const MoveHistory& history,
                           const std::optional<PuzzleInPlay>& puzzle = std::nullopt,
                           std::size_t maxSteps = savedStepsMax, std::string_view language = {});

// The pieces writeGameState() writes, for a text that keeps a change in
// the same words (game_journal.h): every section before the history, a
// step's line, and the line of a step that switches games, numbered
// `number` among the steps written with it.
void appendStateHead(std::string& out, const BoardModel& board, const KeyCursor& cursor, bool discsOn,
                     const std::optional<PuzzleInPlay>& puzzle, std::string_view language);
void appendStepLine(std::string& out, const StepChange& step);
void appendGameLine(std::string& out, std::size_t number, const StepChange& step);

// The steps [first, last) of a history a saved game keeps: the most recent
// ones, at most maxSteps, with the step the game is at among them.
struct SavedSteps {
    std::size_t first = 0;
    std::size_t last = 0;
};
SavedSteps savedSteps(const MoveHistory& history, std::size_t maxSteps = savedStepsMax);

struct ReadGameState {
    std::optional<GameState> state;
    std::string reason;  // why the text was refused, when state is empty
};

// The state a text gives; the board's counters are set from its cells.
ReadGameState readGameState(std::string_view text);

}  // namespace vullo
