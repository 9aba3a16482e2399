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
#include "frontend/key_texts.h"
#include "frontend/text_table.h"

namespace vullo::frontend {

struct BarControl {
    std::string_view id;
    // What it shows, its name for a screen reader and its tooltip, whose
    // place "{1}" the key names.
    TextId caption;
    TextId name;
    TextId hint;
    // What a click asks; share and the level are the front-end's own and
    // name the key of the input given here only in the tooltip.
    KeyAction action;
    // The key of the key table that gives the same input.
    TableKey key;
};

// A control of this id whose key must give its input.
consteval BarControl barControl(std::string_view id, std::string_view key, KeyAction action, TextId caption,
                                TextId name, TextId hint) {
    return {id, caption, name, hint, action, TableKey(key, action)};
}

// In the order Tab visits them, after the window's controls.
inline constexpr std::array barControls = {
    barControl("puzzleBtn", "N", Command::puzzle(2), TextId::barPuzzle, TextId::barPuzzleName, TextId::barPuzzleHint),
    barControl("levelBox", "N", Command::puzzle(2), TextId::barLevel, TextId::barLevelName, TextId::barLevelHint),
    barControl("dailyBtn", "D", Command::of(Action::dailyPuzzle), TextId::barDaily, TextId::barDailyName,
               TextId::barDailyHint),
    barControl("statsBtn", "S", FrontAction::showRecord, TextId::barStats, TextId::barStatsName, TextId::barStatsHint),
    barControl("hintBtn", "H", Command::of(Action::hint), TextId::barHint, TextId::barHintName, TextId::barHintHint),
    barControl("undoBtn", "Ctrl+Z", Command::of(Action::undo), TextId::barUndo, TextId::barUndoName,
               TextId::barUndoHint),
    barControl("redoBtn", "Ctrl+Shift+Z", Command::of(Action::redo), TextId::barRedo, TextId::barRedoName,
               TextId::barRedoHint),
    barControl("shareBtn", "Ctrl+C", FrontAction::copyName, TextId::barShare, TextId::barShareName,
               TextId::barShareHint),
};

struct BarControlText {
    std::string_view id;
    std::string label;
    std::string name;
    std::string hint;
};

std::vector<BarControlText> barTexts(const Language& language = defaultLanguage());

// The levels a new puzzle can have, from the core's lowest to its highest.
std::vector<int> puzzleLevels();

}  // namespace vullo::frontend
