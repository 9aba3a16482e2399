// The keys of the game: one table from key names to commands, for every
// front-end. A front-end names a key press with the modifiers held, in the
// order Ctrl, Shift, then the key ("Ctrl+Shift+Z", "Shift+Left", "PageDown",
// "F1", "Space", "Escape", "G"), and looks it up here; none keeps a map of
// its own. The manuals list the same names (a test holds them to the table).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/game/command.h"

namespace vullo {

struct KeyBinding {
    std::string_view key;
    Command command;
};

// Arrow keys are "Left", "Right", "Up", "Down"; letters are capitals.
inline constexpr std::array keyBindings = {
    KeyBinding{"Left", Command::toward(Action::moveCursor, dirLeft)},
    KeyBinding{"Right", Command::toward(Action::moveCursor, dirRight)},
    KeyBinding{"Up", Command::toward(Action::moveCursor, dirUp)},
    KeyBinding{"Down", Command::toward(Action::moveCursor, dirDown)},
    KeyBinding{"Shift+Left", Command::toward(Action::layFromCursor, dirLeft)},
    KeyBinding{"Shift+Right", Command::toward(Action::layFromCursor, dirRight)},
    KeyBinding{"Shift+Up", Command::toward(Action::layFromCursor, dirUp)},
    KeyBinding{"Shift+Down", Command::toward(Action::layFromCursor, dirDown)},
    KeyBinding{"Delete", Command::of(Action::liftAtCursor)},
    KeyBinding{"Backspace", Command::of(Action::liftAtCursor)},
    KeyBinding{"G", Command::of(Action::greenAtCursor)},
    KeyBinding{"H", Command::of(Action::hint)},
    KeyBinding{"M", Command::of(Action::toggleDiscs)},
    KeyBinding{"N", Command::puzzle(2)},
    KeyBinding{"Shift+N", Command::puzzle(3)},
    KeyBinding{"PageUp", Command::size(-1)},
    KeyBinding{"Minus", Command::size(-1)},
    KeyBinding{"PageDown", Command::size(+1)},
    KeyBinding{"Plus", Command::size(+1)},
    KeyBinding{"Ctrl+Z", Command::of(Action::undo)},
    KeyBinding{"Ctrl+Shift+Z", Command::of(Action::redo)},
    KeyBinding{"Ctrl+Y", Command::of(Action::redo)},
    KeyBinding{"Space", Command::of(Action::step)},
    KeyBinding{"Escape", Command::of(Action::stop)},
    KeyBinding{"F1", Command::of(Action::help)},
    KeyBinding{"Enter", Command::of(Action::solve)},
    KeyBinding{"C", Command::of(Action::clear)},
    KeyBinding{"T", Command::of(Action::toggleStepMode)},
    KeyBinding{"L", Command::of(Action::switchLanguage)},

    KeyBinding{"D", Command::of(Action::dailyPuzzle)},
    KeyBinding{"S", Command::of(Action::showRecord)},
    KeyBinding{"Ctrl+C", Command::of(Action::copyName)},
    KeyBinding{"Ctrl+V", Command::of(Action::pasteName)},
};

// The command of a named key press, or none. Shift may be needed to type
// a key (+ on most keyboards): where "Shift+K" has no binding of its own and
// Ctrl is not held, it counts as K.
std::optional<Command> commandForKey(std::string_view name);

// The keys of the size selector while it has the focus, as a spin box's:
// Left and Down make the board smaller, Right and Up larger. A front-end
// looks them up before the table; other keys keep the table's meaning.
std::optional<Command> sizeSelectorCommandForKey(std::string_view name);

// The name of a key press from its key's name and the modifiers held.
std::string keyName(std::string_view key, bool ctrl, bool shift, bool alt = false, bool meta = false);

}  // namespace vullo
