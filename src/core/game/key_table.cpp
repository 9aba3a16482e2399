/*
 * Turns key names into actions through keyBindings, and builds such names from a key and its
 * modifiers.
 */
#include "core/game/key_table.h"

#include <algorithm>

namespace vullo {

std::optional<KeyAction> actionForKey(std::string_view name) {
    const auto find = [](std::string_view key) -> std::optional<KeyAction> {
        const auto b =
            std::find_if(keyBindings.begin(), keyBindings.end(), [key](const KeyBinding& k) { return k.key == key; });
        if (b == keyBindings.end()) return std::nullopt;
        return b->action;
    };
    // The exact name goes first, so a shifted key's own binding wins over the plain key's.
    if (auto c = find(name)) return c;
    constexpr std::string_view shift = "Shift+";
    // Only a leading Shift+ is dropped: Ctrl+Shift+Z, in the order keyName() writes it, must be
    // bound whole.
    if (name.substr(0, shift.size()) == shift) return find(name.substr(shift.size()));
    return std::nullopt;
}

std::optional<Command> commandForKey(std::string_view name) {
    const std::optional<KeyAction> action = actionForKey(name);
    if (!action) return std::nullopt;
    // A key bound to another kind of action gives nothing here, just like an unbound key.
    if (const Command* command = std::get_if<Command>(&*action)) return *command;
    return std::nullopt;
}

std::optional<Command> sizeSelectorCommandForKey(std::string_view name) {
    if (name == "Left" || name == "Down") return Command::size(-1);
    if (name == "Right" || name == "Up") return Command::size(+1);
    return std::nullopt;
}

std::string keyName(std::string_view key, bool ctrl, bool shift, bool alt, bool meta) {
    std::string name;
    if (ctrl) name += "Ctrl+";
    if (alt) name += "Alt+";
    if (meta) name += "Meta+";
    if (shift) name += "Shift+";
    name += key;
    return name;
}

}  // namespace vullo
