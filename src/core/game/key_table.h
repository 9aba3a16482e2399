// The keys of the game: one table from key names to what they do, for every
// front-end: a command of the game, or an action the front-end does
// without it (FrontAction). A front-end names a key press with the modifiers held, in the
// order Ctrl, Shift, then the key ("Ctrl+Shift+Z", "Shift+Left", "PageDown",
// "F1", "Space", "Escape", "G"), and looks it up here; none keeps a map of
// its own. The manuals list the same names (a test holds them to the table).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/game/command.h"

namespace vullo {

// What a key asks of the front-end alone: the game never sees these.
enum class FrontAction : std::uint8_t {
    openHelp,        // opens the help page
    toggleStepMode,  // flips the step-mode switch, which the front-end holds
    switchLanguage,  // every text switches to the next language
    copyName,        // copies the name of the puzzle in play
    pasteName,       // opens the puzzle the clipboard names
    showRecord,      // shows the record of solved puzzles
};

// Whether a front-end action acts while a search runs or a puzzle is
// being made: the step-mode switch (the search reads it at every slice)
// and the language do; the others wait for the game to be free, as the
// game's own commands do.
constexpr bool actsDuringSearch(FrontAction a) {
    return a == FrontAction::toggleStepMode || a == FrontAction::switchLanguage;
}

// What a key or a control asks: a command of the game, or a front-end's.
using KeyAction = std::variant<Command, FrontAction>;

struct KeyBinding {
    std::string_view key;
    KeyAction action;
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
    KeyBinding{"F1", FrontAction::openHelp},
    KeyBinding{"Enter", Command::of(Action::solve)},
    KeyBinding{"C", Command::of(Action::clear)},
    KeyBinding{"T", FrontAction::toggleStepMode},
    KeyBinding{"L", FrontAction::switchLanguage},

    KeyBinding{"D", Command::of(Action::dailyPuzzle)},
    KeyBinding{"S", FrontAction::showRecord},
    KeyBinding{"Ctrl+C", FrontAction::copyName},
    KeyBinding{"Ctrl+V", FrontAction::pasteName},
};

// What a named key press asks, or none. Shift may be needed to type
// a key (+ on most keyboards): where "Shift+K" has no binding of its own and
// Ctrl is not held, it counts as K.
std::optional<KeyAction> actionForKey(std::string_view name);
// The game's command of a named key press: none for a key of a front-end
// action, as for a key the table lacks.
std::optional<Command> commandForKey(std::string_view name);

// The keys of the size selector while it has the focus, as a spin box's:
// Left and Down make the board smaller, Right and Up larger. A front-end
// looks them up before the table; other keys keep the table's meaning.
std::optional<Command> sizeSelectorCommandForKey(std::string_view name);

// The name of a key press from its key's name and the modifiers held.
std::string keyName(std::string_view key, bool ctrl, bool shift, bool alt = false, bool meta = false);

}  // namespace vullo
