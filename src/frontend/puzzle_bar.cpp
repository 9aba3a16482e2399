#include "frontend/puzzle_bar.h"

#include "core/puzzle/puzzle.h"

namespace vullo::frontend {

std::string_view keyOf(const KeyAction& action) {
    for (const KeyBinding& b : keyBindings)
        if (b.action == action) return b.key;
    return {};
}

std::vector<BarControlText> barTexts(const Language& l) {
    std::vector<BarControlText> texts;
    for (const BarControl& c : barControls) {
        const std::string key(c.textKey);
        texts.push_back({c.id, std::string(text(l, key)), std::string(text(l, key + ".name")),
                         fill(text(l, key + ".hint"), {keyOf(c.action)})});
    }
    return texts;
}

std::vector<int> puzzleLevels() {
    std::vector<int> levels;
    for (int level = puzzleLevelMin; level <= puzzleLevelMax; ++level) levels.push_back(level);
    return levels;
}

}  // namespace vullo::frontend
