// The keys the texts name ("breekt het zoeken af (Esc)"), taken from the
// game's key table (core/game/key_table.h) rather than typed in a text: a
// TableKey is a key of the table that gives the input it is named for,
// or it does not build. keyLabel() writes it as a person reads it.
#pragma once

#include <string_view>

#include "core/game/key_table.h"

namespace vullo::frontend {

class TableKey {
public:
    // The key of the table with this name; it must give this input.
    consteval TableKey(std::string_view name, KeyAction action) : name_(name) {
        bool bound = false;
        for (const KeyBinding& b : keyBindings) bound = bound || (b.key == name && b.action == action);
        if (!bound) throw "no such key gives this command in the key table";
    }

    // Its name in the key table: "Escape", "Ctrl+Z".
    constexpr std::string_view name() const { return name_; }

private:
    std::string_view name_;
};

// How a tooltip or the status line writes a key: as the key table names
// it, but Escape as its keycap's "Esc".
constexpr std::string_view keyLabel(TableKey key) { return key.name() == "Escape" ? "Esc" : key.name(); }

}  // namespace vullo::frontend
