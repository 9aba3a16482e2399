// A command as a test prints it when an expectation fails: its action
// and the values that action reads, "press(3, 1)", "size(-1)"; a
// front-end's action by its name.
#pragma once

#include <cstddef>
#include <iterator>
#include <ostream>

#include "core/game/command.h"
#include "core/game/key_table.h"

namespace vullo {

inline void PrintTo(const Command& c, std::ostream* os) {
    // Indexed by the action's numeric value, so the names must stand in the order of the enum
    // Action. The assert below compares only the count: 22 names need dailyPuzzle to be 21, and
    // two swapped names would still compile.
    static constexpr const char* names[] = {
        "press",     "move",       "release",       "leaveBoard",   "overWindow",    "selectSize",
        "clear",     "moveCursor", "layFromCursor", "liftAtCursor", "greenAtCursor", "undo",
        "redo",      "hint",       "toggleDiscs",   "solve",        "stop",          "step",
        "newPuzzle", "showCursor", "openPuzzle",    "dailyPuzzle",
    };
    static_assert(std::size(names) == static_cast<std::size_t>(Action::dailyPuzzle) + 1, "a name for every action");
    // A value past the table, such as a negative one cast to a huge index, prints "action?"
    // instead of reading beyond the array.
    const auto index = static_cast<std::size_t>(c.action);
    *os << (index < std::size(names) ? names[index] : "action?");
    switch (c.action) {
        case Action::press:
        case Action::move: *os << "(" << c.x << ", " << c.y << ")"; break;
        case Action::selectSize: *os << "(" << c.sizeStep << ")"; break;
        case Action::moveCursor:
        // Through int, a one-byte direction prints as digits rather than as a character.
        case Action::layFromCursor: *os << "(" << int{c.direction} << ")"; break;
        case Action::newPuzzle: *os << "(" << c.level << ")"; break;
        default: break;
    }
}

// Lets a command be streamed directly, with the same text as PrintTo gives.
inline std::ostream& operator<<(std::ostream& os, const Command& c) {
    PrintTo(c, &os);
    return os;
}

inline void PrintTo(FrontAction a, std::ostream* os) {
    // In the enum's order again, with showRecord at index 5.
    static constexpr const char* names[] = {"openHelp", "toggleStepMode", "switchLanguage",
                                            "copyName", "pasteName",      "showRecord"};
    static_assert(std::size(names) == static_cast<std::size_t>(FrontAction::showRecord) + 1, "a name for each");
    const auto index = static_cast<std::size_t>(a);
    *os << (index < std::size(names) ? names[index] : "frontAction?");
}

inline void PrintTo(const KeyAction& a, std::ostream* os) {
    // The type held at run time picks the PrintTo overload.
    std::visit([os](const auto& x) { PrintTo(x, os); }, a);
}

}  // namespace vullo
