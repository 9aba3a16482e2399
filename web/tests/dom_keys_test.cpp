// The browser's key events reach the same commands as the window's keys:
// a KeyboardEvent's key value and modifiers, named and looked up in the
// game's key table.
#include <gtest/gtest.h>

#include <optional>

#include "core/game/key_table.h"
#include "dom_keys.h"
#include "support/param_names.h"

namespace vullo::web {
namespace {

struct DomKeyCase {
    const char* name;
    const char* domKey;
    int modifiers;
    // No value means the key must reach no command at all, which is an expectation of its own and
    // not a row left unfinished.
    std::optional<KeyAction> command;
};

// GoogleTest finds this by the argument's namespace and prints the row's name in messages, where
// it would otherwise dump the struct's bytes.
void PrintTo(const DomKeyCase& c, std::ostream* os) { *os << c.name; }

// Several rows work as pairs that differ in one thing. "N" with domShift gives puzzle level 3 but
// "N" without it level 2, so the modifier decides and not the letter's case, which Caps Lock
// changes too. Ctrl+Shift redoes with Z yet does nothing with Y, so Shift is not simply ignored
// there.
const DomKeyCase cases[] = {
    {"arrowMovesTheCursor", "ArrowLeft", 0, Command::toward(Action::moveCursor, dirLeft)},
    {"shiftArrowLays", "ArrowDown", domShift, Command::toward(Action::layFromCursor, dirDown)},
    {"ctrlArrowIsNothing", "ArrowUp", domCtrl, std::nullopt},
    {"lowerCaseLetter", "g", 0, Command::of(Action::greenAtCursor)},
    {"upperCaseLetterWithShift", "H", domShift, Command::of(Action::hint)},
    {"capsLockLetter", "M", 0, Command::of(Action::toggleDiscs)},
    {"ctrlZUndoes", "z", domCtrl, Command::of(Action::undo)},
    {"ctrlShiftZRedoes", "Z", domCtrl | domShift, Command::of(Action::redo)},
    {"ctrlYRedoes", "y", domCtrl, Command::of(Action::redo)},
    {"ctrlShiftYIsNothing", "Y", domCtrl | domShift, std::nullopt},
    {"plusNeedsShiftOnMostKeyboards", "+", domShift, Command::size(+1)},
    {"minusIsSmaller", "-", 0, Command::size(-1)},
    {"pageDownIsLarger", "PageDown", 0, Command::size(+1)},
    {"spaceSteps", " ", 0, Command::of(Action::step)},
    {"escapeStops", "Escape", 0, Command::of(Action::stop)},
    {"f1OpensHelp", "F1", 0, FrontAction::openHelp},
    {"nSetsOutAPuzzle", "n", 0, Command::puzzle(2)},
    {"shiftNAHarderOne", "N", domShift, Command::puzzle(3)},
    {"capsLockNIsStillN", "N", 0, Command::puzzle(2)},
    {"altKeysAreTheBrowsers", "g", domAlt, std::nullopt},
    {"metaKeysAreTheBrowsers", "z", domMeta, std::nullopt},
    {"unknownKeysAreNothing", "Tab", 0, std::nullopt},
    {"emptyKeyIsNothing", "", 0, std::nullopt},
};

class DomKeys : public testing::TestWithParam<DomKeyCase> {};

TEST_P(DomKeys, ReachTheTablesCommand) {
    const DomKeyCase& c = GetParam();
    // Both sides are optionals, so a row without a command passes only if the lookup comes back
    // empty as well.
    EXPECT_EQ(actionForKey(keyPressFromDom(c.domKey, c.modifiers)), c.command);
}

// Each row of cases runs as a test of its own, so a new key needs only a new row.
INSTANTIATE_TEST_SUITE_P(Table, DomKeys, testing::ValuesIn(cases), test::NamedParam());

}  // namespace
}  // namespace vullo::web
