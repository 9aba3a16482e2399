// A browser's key events in the key table's names: the page hands the
// event's `key` and its modifiers over, and the game's key table does the
// rest (core/game/key_table.h).
#pragma once

#include <string>
#include <string_view>

namespace vullo::web {

// The key table's name of a KeyboardEvent's `key` value ("ArrowLeft" ->
// "Left", " " -> "Space", "-" -> "Minus", "g" -> "G"); keys the table never
// names come back as they are.
std::string keyFromDom(std::string_view domKey);

// Modifier bits as the page passes them.
enum DomModifier : int { domCtrl = 1, domShift = 2, domAlt = 4, domMeta = 8 };

// The whole name of a key press: modifiers, then the key.
std::string keyPressFromDom(std::string_view domKey, int modifiers);

}  // namespace vullo::web
