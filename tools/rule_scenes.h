// The help pages' pictures of the four reasoning rules: for each rule a
// small hand-made board on which the rules' first deduction (Reasoning::
// next) is one of that rule, and what a puzzle's hint shows on it: after
// the first H the deduction shown, then the steps of a look-ahead's chain,
// then the tile laid or crossed out. The boards' tiles stand for a puzzle's given tiles.
// No Qt: vullo-help-pictures draws the views (hint_picture.h).
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "core/game/board_view.h"
#include "core/search/coverable_cells.h"
#include "core/puzzle/reasoning.h"

namespace vullo {

struct RuleScene {
    const char* file;   // the picture's file name
    Rule rule;          // the rule of the board's first deduction
    const char* board;  // the board, as boardToText() writes it
};

// One scene a rule: A, B, C and D, in that order. A puzzle's hint reasons
// with A to C only (no puzzle needs D), so D's scene shows its deduction
// drawn as a hint draws the others'.
const std::vector<RuleScene>& ruleScenes();

// The board as the game's view shows it after the first H, after each
// further H that follows a look-ahead's chain, and after the H that lays
// or crosses out the tile.
struct HintViews {
    BoardView named;
    std::vector<BoardView> chain;
    BoardView applied;
};

// The views of a puzzle's board, the cells of its given tiles `given`,
// as the hints show its first deduction, no tile crossed out before.
HintViews hintViews(const BoardModel& board, const CellFlags& given);

// The two views of a scene, its tiles taken as given, or why there are
// none: the board is no board, or its first deduction is not one of the
// scene's rule.
std::variant<HintViews, std::string> sceneViews(const RuleScene& scene);

}  // namespace vullo
