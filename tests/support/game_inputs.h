// Inputs to the game as data, for tables of play without any window: what
// a pointer, the keys and the commands do, given in cells.
#pragma once

#include <optional>
#include <ostream>

#include "core/game/game.h"

namespace vullo::test {

struct GameInput {
    enum Kind {
        press,  // a button goes down on cell (x, y)
        move,   // the pointer moves to cell (x, y)
        release,
        leave,       // the pointer leaves the board surface
        overWindow,  // the pointer moves over the window beside the board
        size,        // the size selector, x = -1, 0 or +1
        clear,
        cursor,  // an arrow key, x = direction bit
        lay,     // Shift + arrow, x = direction bit
        lift,    // Delete
        green,   // G
        undo,
        redo,
        hint,   // H
        discs,  // M
    };
    Kind kind = move;
    int x = 0;
    int y = 0;
};

inline GameInput Press(int x, int y) { return {GameInput::press, x, y}; }
inline GameInput Move(int x, int y) { return {GameInput::move, x, y}; }
inline GameInput Release() { return {GameInput::release}; }
inline GameInput Leave() { return {GameInput::leave}; }
inline GameInput OverWindow() { return {GameInput::overWindow}; }
inline GameInput Size(int step) { return {GameInput::size, step}; }
inline GameInput Clear() { return {GameInput::clear}; }
inline GameInput Cursor(u8 d) { return {GameInput::cursor, d}; }
inline GameInput Lay(u8 d) { return {GameInput::lay, d}; }
inline GameInput Lift() { return {GameInput::lift}; }
inline GameInput Green() { return {GameInput::green}; }
inline GameInput Undo() { return {GameInput::undo}; }
inline GameInput Redo() { return {GameInput::redo}; }
inline GameInput Hint() { return {GameInput::hint}; }
inline GameInput Discs() { return {GameInput::discs}; }

// The game's command for an input.
inline Command commandOf(const GameInput& in) {
    const auto bit = static_cast<u8>(in.x);
    switch (in.kind) {
        case GameInput::press: return Command::at(Action::press, in.x, in.y);
        case GameInput::move: return Command::at(Action::move, in.x, in.y);
        case GameInput::release: return Command::of(Action::release);
        case GameInput::leave: return Command::of(Action::leaveBoard);
        case GameInput::overWindow: return Command::of(Action::overWindow);
        case GameInput::size: return Command::size(in.x);
        case GameInput::clear: return Command::of(Action::clear);
        case GameInput::cursor: return Command::toward(Action::moveCursor, bit);
        case GameInput::lay: return Command::toward(Action::layFromCursor, bit);
        case GameInput::lift: return Command::of(Action::liftAtCursor);
        case GameInput::green: return Command::of(Action::greenAtCursor);
        case GameInput::undo: return Command::of(Action::undo);
        case GameInput::redo: return Command::of(Action::redo);
        case GameInput::hint: return Command::of(Action::hint);
        case GameInput::discs: return Command::of(Action::toggleDiscs);
    }
    return Command{};
}

inline GameChanges apply(Game& g, const GameInput& in) { return g.apply(commandOf(in)); }

inline std::ostream& operator<<(std::ostream& os, const GameInput& in) {
    static const char* const names[] = {"press", "move", "release", "leave", "overWindow", "size", "clear", "cursor",
                                        "lay",   "lift", "green",   "undo",  "redo",       "hint", "discs"};
    os << names[in.kind];
    if (in.kind == GameInput::press || in.kind == GameInput::move) os << "(" << in.x << ", " << in.y << ")";
    if (in.kind == GameInput::size || in.kind == GameInput::cursor || in.kind == GameInput::lay)
        os << "(" << in.x << ")";
    return os;
}

// Brings a game to a dim x dim board holding only the green tile at
// (gx, gy), or no green tile when gx is 0, the way a player would.
inline void setUpBoard(Game& g, int dim, int gx, int gy) {
    g.apply(Command::size(0));
    while (g.board().dim > dim) g.apply(Command::size(-1));
    while (g.board().dim < dim) g.apply(Command::size(+1));
    if (gx > 0) {
        g.apply(Command::at(Action::press, gx, gy));
        g.apply(Command::of(Action::release));
    }
}

// A new game set up so.
inline Game gameOn(int dim, int gx, int gy) {
    Game g;
    setUpBoard(g, dim, gx, gy);
    return g;
}
// The same on the given clock.
inline Game gameOn(int dim, int gx, int gy, SearchClock& clock) {
    Game g{clock};
    setUpBoard(g, dim, gx, gy);
    return g;
}

}  // namespace vullo::test
