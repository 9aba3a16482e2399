// A command as a test prints it when an expectation fails: its action
// and the values that action reads, "press(3, 1)", "size(-1)".
#pragma once

#include <cstddef>
#include <iterator>
#include <ostream>

#include "core/game/command.h"

namespace vullo {

inline void PrintTo(const Command& c, std::ostream* os) {
    static constexpr const char* names[] = {
        "press", "move",           "release",       "leaveBoard",   "overWindow",    "selectSize",
        "clear", "moveCursor",     "layFromCursor", "liftAtCursor", "greenAtCursor", "undo",
        "redo",  "hint",           "toggleDiscs",   "solve",        "stop",          "step",
        "help",  "toggleStepMode", "newPuzzle",     "showCursor",
    };
    static_assert(std::size(names) == static_cast<std::size_t>(Action::showCursor) + 1, "a name for every action");
    const auto index = static_cast<std::size_t>(c.action);
    *os << (index < std::size(names) ? names[index] : "action?");
    switch (c.action) {
        case Action::press:
        case Action::move: *os << "(" << c.x << ", " << c.y << ")"; break;
        case Action::selectSize: *os << "(" << c.sizeStep << ")"; break;
        case Action::moveCursor:
        case Action::layFromCursor: *os << "(" << int{c.direction} << ")"; break;
        case Action::newPuzzle: *os << "(" << c.level << ")"; break;
        default: break;
    }
}

inline std::ostream& operator<<(std::ostream& os, const Command& c) {
    PrintTo(c, &os);
    return os;
}

}  // namespace vullo
