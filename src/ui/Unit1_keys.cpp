// Form1: the keys. The window sees every key press first (see
// eventFilter), names it, and hands what the game's key table gives it (a
// command or a front-end action) to the session, which decides what acts
// during a search.
#include <QKeyEvent>

#include "core/game/key_table.h"
#include "ui/Unit1.h"
#include "ui/size_selector.h"

using namespace vullo;

namespace {

// The name of a key as the key table writes it; empty for keys it never
// names.
std::string keyOf(int key) {
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return std::string(1, static_cast<char>('A' + (key - Qt::Key_A)));
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return "F" + std::to_string(key - Qt::Key_F1 + 1);
    switch (key) {
        case Qt::Key_Left: return "Left";
        case Qt::Key_Right: return "Right";
        case Qt::Key_Up: return "Up";
        case Qt::Key_Down: return "Down";
        case Qt::Key_PageUp: return "PageUp";
        case Qt::Key_PageDown: return "PageDown";
        case Qt::Key_Delete: return "Delete";
        case Qt::Key_Backspace: return "Backspace";
        case Qt::Key_Minus: return "Minus";
        case Qt::Key_Plus: return "Plus";
        case Qt::Key_Space: return "Space";
        case Qt::Key_Escape: return "Escape";
        case Qt::Key_Return:
        case Qt::Key_Enter: return "Enter";
        default: return {};
    }
}

}  // namespace

bool TForm1::FormKeyDown(const QKeyEvent& event) {
    const std::string key = keyOf(event.key());
    if (key.empty()) return false;
    // Arrows and + - on the keypad count as the same keys.
    const Qt::KeyboardModifiers m = event.modifiers() & ~Qt::KeypadModifier;
    const std::string name =
        keyName(key, m & Qt::ControlModifier, m & Qt::ShiftModifier, m & Qt::AltModifier, m & Qt::MetaModifier);
    // The size selector with the focus takes the arrows as a spin box; N
    // asks for the puzzle bar's level.
    const std::optional<KeyAction> input = session_.inputForKey(name, focusWidget() == dimlabel);
    if (!input) return false;
    if (!play(*input).taken) return false;
    const Command* command = std::get_if<Command>(&*input);
    if (!command) return true;
    // The space bar ends a step pause: the search goes on. Escape is the
    // stop button's key, and like the button leaves no control the focus.
    if (command->action == Action::step) scheduleSearchSlice();
    // Enter is the solve button's key: the first slice as the button's.
    if (command->action == Action::solve) scheduleSearchSlice(0);
    if (command->action == Action::stop) makeNoControlActive();
    return true;
}
