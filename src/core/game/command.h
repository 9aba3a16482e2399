// Everything a player can ask of the game, from any front-end, as one
// value: the pointer on the board (given in cells), the keys, the buttons
// and the search's controls. A front-end turns its events into commands and
// hands them to Game::apply(); the key table (key_table.h) names the
// commands of the keys. What a front-end does without the game (the help
// page, the step-mode switch, the language, the clipboard, the record's
// view) is no command: the key table names it a FrontAction.
#pragma once

#include <cstdint>

#include "core/board/board.h"
#include "core/puzzle/puzzle_name.h"

namespace vullo {

enum class Action : std::uint8_t {
    press,          // a button goes down on cell (x, y)
    move,           // the pointer moves to cell (x, y)
    release,        // the button comes up
    leaveBoard,     // the pointer leaves the board surface
    overWindow,     // the pointer moves over the window beside the board
    selectSize,     // sizeStep: -1 smaller, +1 larger, 0 the same size
    clear,          // lifts every tile; on a board without tiles, the green tile
    moveCursor,     // direction: one direction bit
    layFromCursor,  // direction: one direction bit
    liftAtCursor,
    greenAtCursor,
    undo,
    redo,
    hint,
    toggleDiscs,
    solve,       // starts a search on the board
    stop,        // asks a running search to stop; leaves a hint's chain
    step,        // ends a step pause of a running search
    newPuzzle,   // level: a new puzzle of the size in play at this level (1 to 3)
    showCursor,  // shows the keyboard cursor where it is (the board has the focus)

    openPuzzle,   // name: sets out the named puzzle (one step, as a new puzzle)
    dailyPuzzle,  // sets out the puzzle of the day (daily_puzzle.h), by the game's calendar
};

struct Command {
    Action action = Action::release;
    int x = 0;
    int y = 0;
    u8 direction = 0;
    int sizeStep = 0;
    int level = 0;
    PuzzleName name{};

    static constexpr Command of(Action a) { return Command{a}; }
    static constexpr Command at(Action a, int x, int y) { return Command{a, x, y}; }
    static constexpr Command toward(Action a, u8 direction) { return Command{a, 0, 0, direction}; }
    static constexpr Command size(int step) { return Command{Action::selectSize, 0, 0, 0, step}; }
    static constexpr Command puzzle(int level) { return Command{Action::newPuzzle, 0, 0, 0, 0, level}; }
    static constexpr Command open(const PuzzleName& name) { return Command{Action::openPuzzle, 0, 0, 0, 0, 0, name}; }

    friend bool operator==(const Command&, const Command&) = default;
};

// Whether a command acts while a search runs or a puzzle is being made:
// only the search's own controls do; the search owns the board until it
// ends.
constexpr bool actsDuringSearch(Action a) { return a == Action::stop || a == Action::step; }

// Whether a command acts while no search runs: all but the search's own
// controls.
constexpr bool actsWithoutSearch(Action a) { return a != Action::stop && a != Action::step; }

}  // namespace vullo
