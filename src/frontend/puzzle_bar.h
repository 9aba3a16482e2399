// The puzzle bar below the window, the same on the window and the page: a
// new puzzle at the level chosen, the level, the puzzle of the day, the
// record, a hint, undo, redo and share. Each control is known by its id
// (the window's object name, the page's element id) and says what it shows,
// its name for a screen reader and its tooltip, which names the key of the
// key table that does the same.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/game/key_table.h"
#include "frontend/text_table.h"

namespace vullo::frontend {

struct BarControl {
    std::string_view id;
    // Its texts: "<textKey>", "<textKey>.name", "<textKey>.hint" (a
    // pattern with the key's name for "{1}").
    std::string_view textKey;
    // What a click asks; share and the level are the front-end's own and
    // borrow the key of the input named here only for the tooltip.
    KeyAction action;
};

// In the order Tab visits them, after the window's controls.
inline constexpr std::array barControls = {
    BarControl{"puzzleBtn", "bar.puzzle", Command::puzzle(2)},
    BarControl{"levelBox", "bar.level", Command::puzzle(2)},
    BarControl{"dailyBtn", "bar.daily", Command::of(Action::dailyPuzzle)},
    BarControl{"statsBtn", "bar.stats", FrontAction::showRecord},
    BarControl{"hintBtn", "bar.hint", Command::of(Action::hint)},
    BarControl{"undoBtn", "bar.undo", Command::of(Action::undo)},
    BarControl{"redoBtn", "bar.redo", Command::of(Action::redo)},
    BarControl{"shareBtn", "bar.share", FrontAction::copyName},
};

struct BarControlText {
    std::string_view id;
    std::string label;
    std::string name;
    std::string hint;
};

// The first key of the key table that gives this input ("Ctrl+Z"); empty
// when none does.
std::string_view keyOf(const KeyAction& action);

std::vector<BarControlText> barTexts(const Language& language = defaultLanguage());

// The levels a new puzzle can have, from the core's lowest to its highest.
std::vector<int> puzzleLevels();

}  // namespace vullo::frontend
