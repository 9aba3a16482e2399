/*
 * Renames a browser key through a chain of exact matches, then joins it with the modifier bits
 * into one key-press name.
 */
#include "dom_keys.h"

#include "core/game/key_table.h"

namespace vullo::web {

std::string keyFromDom(std::string_view k) {
    if (k == "ArrowLeft") return "Left";
    if (k == "ArrowRight") return "Right";
    if (k == "ArrowUp") return "Up";
    if (k == "ArrowDown") return "Down";
    if (k == " " || k == "Spacebar") return "Space";
    if (k == "Esc") return "Escape";
    if (k == "-" || k == "Subtract") return "Minus";
    if (k == "+" || k == "Add") return "Plus";
    if (k == "Del") return "Delete";
    // The size test keeps longer names and multi-byte characters out; "G" falls through unchanged,
    // so both cases give "G".
    if (k.size() == 1 && k[0] >= 'a' && k[0] <= 'z') return std::string(1, static_cast<char>(k[0] - 'a' + 'A'));
    return std::string(k);
}

std::string keyPressFromDom(std::string_view domKey, int modifiers) {
    // Modifiers 5 leaves domCtrl and domAlt nonzero, the others 0.
    return keyName(keyFromDom(domKey), modifiers & domCtrl, modifiers & domShift, modifiers & domAlt,
                   modifiers & domMeta);
}

}  // namespace vullo::web
