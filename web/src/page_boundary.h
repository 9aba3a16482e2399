// What the page's script and the module agree on, written here once and
// handed to the script as JSON (vullo_boundary()): the bits of the answers
// to its inputs, the pointer's kinds, the shapes' kinds, the page's
// commands by number, and the touch buttons with their commands and
// texts, whose keys are those of the game's key table. The script copies
// none of them.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/game/command.h"
#include "core/game/key_table.h"
#include "frontend/key_texts.h"
#include "frontend/text_table.h"

namespace vullo::web {

// The bits of the answer to every input (web/src/page_binding.cpp).
enum Answer : int {
    answerStatus = 1,       // the status line changed
    answerSize = 2,         // the board's size changed
    answerSearching = 4,    // a search runs (also while it waits for the step key)
    answerStepWaiting = 8,  // it waits in a step pause
    answerHelp = 16,        // the help page is asked for
    answerTaken = 32,       // the game took the input
    answerState = 64,       // the game's state moved: the page keeps it anew
    answerStepMode = 128,   // the step-mode box flips
    answerLanguage = 256,   // every text anew, in the language the game keeps now
    answerUnchanged = 512,  // a cursor key changed nothing: vullo_unchanged_text() says why
    // Puzzles by name and the record, given apart as "named".
    answerCopyName = 1024,       // Ctrl+C: the page copies the puzzle's name
    answerPasteName = 2048,      // Ctrl+V: the page opens the name pasted
    answerRecord = 4096,         // the record's view is asked for
    answerRecordChanged = 8192,  // a puzzle was finished: the page keeps the record anew
    answerDailySolved = 16384,   // a puzzle of the day was finished: its result card shows
};

// What the pointer does on the board.
enum PointerKind : int { pointerDown, pointerMove, pointerUp, pointerLeave, pointerOverWindow };

// How many numbers vullo_board_shapes() gives a shape: its kind
// (frontend::Shape::Kind as a number), x, y, w, h, width, fill and outline
// (0xRRGGBB), outlined (0 or 1).
inline constexpr int shapeNumbers = 9;

// The page's commands, by their number in this table: its buttons, the
// size selector's steps, a new puzzle at level 2 (as N) or at the level
// named, and "cursor", which shows the keyboard's cursor where it is (the
// board took the focus).
struct PageCommand {
    std::string_view name;
    KeyAction command;
};

inline constexpr std::array pageCommands = {
    PageCommand{"clear", Command::of(Action::clear)},
    PageCommand{"solve", Command::of(Action::solve)},
    PageCommand{"stop", Command::of(Action::stop)},
    PageCommand{"step", Command::of(Action::step)},
    PageCommand{"smaller", Command::size(-1)},
    PageCommand{"larger", Command::size(+1)},
    PageCommand{"sameSize", Command::size(0)},
    PageCommand{"undo", Command::of(Action::undo)},
    PageCommand{"redo", Command::of(Action::redo)},
    PageCommand{"hint", Command::of(Action::hint)},
    PageCommand{"discs", Command::of(Action::toggleDiscs)},
    PageCommand{"puzzle", Command::puzzle(2)},
    PageCommand{"puzzle1", Command::puzzle(1)},
    PageCommand{"puzzle2", Command::puzzle(2)},
    PageCommand{"puzzle3", Command::puzzle(3)},
    PageCommand{"cursor", Command::of(Action::showCursor)},
    PageCommand{"language", FrontAction::switchLanguage},
    PageCommand{"daily", Command::of(Action::dailyPuzzle)},
    PageCommand{"record", FrontAction::showRecord},
};

// The command of a number of the table; none for any other number.
std::optional<KeyAction> pageCommand(int number);

// The command of a page command's name; a name the table lacks does not
// build.
consteval KeyAction pageCommandNamed(std::string_view name) {
    for (const PageCommand& c : pageCommands)
        if (c.name == name) return c.command;
    throw "no page command of that name";
}

// A button of the page's own, beside the window's controls: its caption,
// the name a screen reader says (none where it is the caption's) and its
// tooltip, whose place "{1}" the key that gives the same command fills
// ("ongedaan maken (Ctrl+Z)").
struct ButtonTexts {
    frontend::TextId caption;
    std::optional<frontend::TextId> name;
    frontend::TextId hint;
    frontend::TableKey key;
};

// The buttons a touch screen shows for the keys a phone lacks: the
// element's id, the page's command and its texts, whose key gives that
// command.
struct TouchButton {
    std::string_view id;
    std::string_view command;
    ButtonTexts texts;
};

// A touch button of this id, command and texts; its key must give the
// command.
consteval TouchButton touchButton(std::string_view id, std::string_view command, std::string_view key,
                                  frontend::TextId caption, frontend::TextId name, frontend::TextId hint) {
    return {id, command, {caption, name, hint, frontend::TableKey(key, pageCommandNamed(command))}};
}

inline constexpr std::array touchButtons = {
    touchButton("undoBtn", "undo", "Ctrl+Z", frontend::TextId::pageUndo, frontend::TextId::pageUndoName,
                frontend::TextId::pageUndoHint),
    touchButton("redoBtn", "redo", "Ctrl+Y", frontend::TextId::pageRedo, frontend::TextId::pageRedoName,
                frontend::TextId::pageRedoHint),
    touchButton("hintBtn", "hint", "H", frontend::TextId::pageHint, frontend::TextId::pageHintName,
                frontend::TextId::pageHintHint),
    touchButton("discsBtn", "discs", "M", frontend::TextId::pageDiscs, frontend::TextId::pageDiscsName,
                frontend::TextId::pageDiscsHint),
    touchButton("puzzleBtn", "puzzle", "N", frontend::TextId::pagePuzzle, frontend::TextId::pagePuzzleName,
                frontend::TextId::pagePuzzleHint),
};

// All of the above as one JSON object:
// {"answer": {"status": 1, ...}, "pointer": {"down": 0, ...},
//  "shapes": {"rect": 0, "line": 1, "ring": 2, "disc": 3, "size": 9},
//  "commands": {"clear": 0, ...},
//  "touchButtons": {"undoBtn": {"command": 7}, ...}}
// (the buttons' texts come with the language's, page_texts.h).
std::string boundaryJson();

}  // namespace vullo::web
