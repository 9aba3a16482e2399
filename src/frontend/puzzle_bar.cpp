/*
 * Resolves the table of bar controls into strings for one language, keeping the table's order and
 * filling each key's label into its hint, and lists the levels with both ends included.
 */
#include "frontend/puzzle_bar.h"

#include "core/puzzle/puzzle.h"

namespace vullo::frontend {

std::vector<BarControlText> barTexts(const Language& l) {
    std::vector<BarControlText> texts;
    for (const BarControl& c : barControls) {
        texts.push_back({c.id, std::string(text(l, c.caption)), std::string(text(l, c.name)),
                         fill(text(l, c.hint), {keyLabel(c.key)})});
    }
    return texts;
}

std::vector<int> puzzleLevels() {
    std::vector<int> levels;
    for (int level = puzzleLevelMin; level <= puzzleLevelMax; ++level) levels.push_back(level);
    return levels;
}

}  // namespace vullo::frontend
