// The game's key table: what a named key press does, the modifiers that
// count and those that do not, and the manuals (the README and the help
// pages, Dutch and English) listing exactly the table's keys, each row one
// action.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/game/key_table.h"
#include "support/param_names.h"

namespace vullo::test {
namespace {

struct KeyCase {
    const char* name;
    const char* key;
    // An empty action means the press asks for nothing. Otherwise KeyAction holds a Command for
    // the game or a FrontAction for the front-end, and the test below tells the two apart.
    std::optional<KeyAction> action;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in KeyCase's namespace; a
// failure then shows the case's name instead of the struct's bytes.
void PrintTo(const KeyCase& c, std::ostream* os) { *os << c.name; }

const KeyCase keyCases[] = {
    {"arrowMovesTheCursor", "Right", Command::toward(Action::moveCursor, dirRight)},
    {"shiftArrowLays", "Shift+Up", Command::toward(Action::layFromCursor, dirUp)},
    {"ctrlArrowIsNothing", "Ctrl+Left", std::nullopt},
    {"shiftTypesPlus", "Shift+Plus", Command::size(+1)},
    {"shiftWithALetterCountsAsTheLetter", "Shift+G", Command::of(Action::greenAtCursor)},
    {"shiftSpaceSteps", "Shift+Space", Command::of(Action::step)},
    {"ctrlShiftZRedoes", "Ctrl+Shift+Z", Command::of(Action::redo)},
    {"ctrlShiftYIsNothing", "Ctrl+Shift+Y", std::nullopt},
    {"ctrlLetterIsNotTheLetter", "Ctrl+G", std::nullopt},
    {"altIsNeverIgnored", "Alt+G", std::nullopt},
    {"metaIsNeverIgnored", "Meta+Z", std::nullopt},
    {"lowerCaseIsNoName", "g", std::nullopt},
    {"emptyName", "", std::nullopt},
    {"shiftAlone", "Shift+", std::nullopt},
    {"f1IsTheFrontEndsHelp", "F1", FrontAction::openHelp},
    {"shiftLSwitchesTheLanguage", "Shift+L", FrontAction::switchLanguage},
    {"ctrlCCopiesTheName", "Ctrl+C", FrontAction::copyName},
    {"cAloneStillClears", "C", Command::of(Action::clear)},
};

// The instantiation below registers these cases as Names/KeyTable, so the plain TEST(KeyTable,
// ...) tests can share the name without mixing two fixture classes in one suite, which GoogleTest
// refuses.
class KeyTable : public testing::TestWithParam<KeyCase> {};

TEST_P(KeyTable, GivesWhatAKeyPressAsks) {
    const KeyCase& c = GetParam();
    EXPECT_EQ(actionForKey(c.key), c.action);
    // The game's command alone: none for a front-end's action.
    const Command* command = c.action ? std::get_if<Command>(&*c.action) : nullptr;
    // For F1 get_if gives null, since its action is a FrontAction, so nullopt is expected although
    // actionForKey answers; for Shift+Plus both lookups must give size(+1).
    EXPECT_EQ(commandForKey(c.key), command ? std::optional<Command>(*command) : std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Names, KeyTable, testing::ValuesIn(keyCases), NamedParam());

TEST(KeyTable, NamesAreMadeInOneOrder) {
    EXPECT_EQ(keyName("Z", true, true), "Ctrl+Shift+Z");
    EXPECT_EQ(keyName("Left", false, true), "Shift+Left");
    // The flags after the key are Ctrl, Shift and then the optional Alt and Meta, but the name
    // puts Alt and Meta before Shift.
    EXPECT_EQ(keyName("G", false, true, true, true), "Alt+Meta+Shift+G");
    EXPECT_EQ(keyName("F1", false, false), "F1");
}

TEST(KeyTable, TheFocusedSizeSelectorTakesOnlyThePlainArrows) {
    const std::pair<const char*, std::optional<Command>> cases[] = {
        {"Left", Command::size(-1)}, {"Down", Command::size(-1)},  {"Right", Command::size(+1)},
        {"Up", Command::size(+1)},   {"Shift+Left", std::nullopt}, {"Ctrl+Up", std::nullopt},
        {"PageUp", std::nullopt},    {"Space", std::nullopt},
    };
    for (const auto& [key, command] : cases) EXPECT_EQ(sizeSelectorCommandForKey(key), command) << key;
}

TEST(KeyTable, HoldsEveryKeyOnce) {
    std::set<std::string_view> keys;
    // manualFault counts on this: its find_if stops at the first binding with a given name, so a
    // second one would go uncompared.
    for (const KeyBinding& b : keyBindings) EXPECT_TRUE(keys.insert(b.key).second) << b.key;
}

// A file that cannot be opened gives an empty text and no error; for a help page that ends as no
// rows, where the tests' ASSERT_FALSE stops.
std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The rows of a manual's key list: the key names of each row.
using KeyRows = std::vector<std::vector<std::string>>;

// The README's "## Keys" table: its first column lists `Name`, `Name`.
KeyRows readmeRows() {
    const std::string text = readFile(VULLO_SOURCE_DIR "/README.md");
    const auto start = text.find("## Keys");
    const auto end = text.find("\n## ", start + 1);
    // Without a later "## " heading, end is npos; the length is then still past the end and substr
    // cuts it to the rest of the text. A "### " heading does not end the section.
    std::istringstream section(text.substr(start, end - start));
    KeyRows rows;
    const std::regex name("`([^`]+)`");
    for (std::string line; std::getline(section, line);) {
        // rfind from position 0 tests only the start of the line, which leaves out the table's
        // heading and its row of dashes.
        if (line.rfind("| `", 0) != 0) continue;
        // Keeps the first column, so back-ticked words in later columns are not taken for keys: "|
        // `Up`, `Down` | text |" gives "`Up`, `Down`".
        const std::string first = line.substr(2, line.find(" |", 2) - 2);
        std::vector<std::string> row;
        for (auto m = std::sregex_iterator(first.begin(), first.end(), name); m != std::sregex_iterator(); ++m)
            row.push_back((*m)[1]);
        rows.push_back(row);
    }
    return rows;
}

// A help page's key list: each entry carries its names in data-keys.
KeyRows helpPageRows(const char* page) {
    const std::string text = readFile(std::string(VULLO_SOURCE_DIR "/data/help/") + page);
    KeyRows rows;
    const std::regex entry("data-keys=\"([^\"]*)\"");
    for (auto m = std::sregex_iterator(text.begin(), text.end(), entry); m != std::sregex_iterator(); ++m) {
        // Names are split at white space: "Up Down" gives two keys. An empty attribute gives an
        // empty row, which manualFault reports.
        std::istringstream names((*m)[1]);
        std::vector<std::string> row;
        for (std::string n; names >> n;) row.push_back(n);
        rows.push_back(row);
    }
    return rows;
}

// What is wrong with a manual's rows against the table, or nothing.
std::string manualFault(const KeyRows& rows) {
    std::map<std::string, KeyAction> listed;
    // A row is one action: the arrows' directions may differ.
    const auto sameAction = [](const KeyAction& a, const KeyAction& b) {
        const Command* x = std::get_if<Command>(&a);
        const Command* y = std::get_if<Command>(&b);
        // A FrontAction has no direction to leave out, so it must match exactly; a Command and a
        // FrontAction are never the same action.
        if (!x || !y) return a == b;
        return x->action == y->action && x->sizeStep == y->sizeStep && x->level == y->level;
    };
    for (const auto& row : rows) {
        // Must come before row.front() below, which is undefined on an empty row.
        if (row.empty()) return "a row without keys";
        for (const std::string& key : row) {
            const auto b =
                std::find_if(keyBindings.begin(), keyBindings.end(), [&](const KeyBinding& k) { return k.key == key; });
            if (b == keyBindings.end()) return "'" + key + "' is not in the key table";
            const std::optional<KeyAction> first = actionForKey(row.front());
            if (!first || !sameAction(b->action, *first))
                return "'" + key + "' does not do what '" + row.front() + "' does";
            // The map spans all rows, so a key repeated in another row is caught too.
            if (!listed.emplace(key, b->action).second) return "'" + key + "' is listed twice";
        }
    }
    for (const KeyBinding& b : keyBindings)
        if (!listed.count(std::string(b.key))) return "'" + std::string(b.key) + "' is missing";
    return {};
}

TEST(KeyManuals, TheReadmeListsTheTablesKeys) {
    const KeyRows rows = readmeRows();
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(manualFault(rows), "");
}

TEST(KeyManuals, TheHelpPageListsTheTablesKeys) {
    const KeyRows rows = helpPageRows("help.html");
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(manualFault(rows), "");
}

TEST(KeyManuals, TheEnglishHelpPageListsTheTablesKeys) {
    const KeyRows rows = helpPageRows("help-en.html");
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(manualFault(rows), "");
}

TEST(KeyManuals, AManualMissingAKeyOrNamingAStrangeOneIsCaught) {
    KeyRows rows = readmeRows();
    // The changes below use begin() + 1, front() and back(), which need at least one row.
    ASSERT_FALSE(rows.empty());
    KeyRows missing(rows.begin() + 1, rows.end());
    EXPECT_NE(manualFault(missing), "");
    KeyRows strange = rows;
    strange.back().push_back("Ctrl+Q");
    EXPECT_NE(manualFault(strange), "");
    KeyRows mixed = rows;
    // In a complete manual this key already stands somewhere, so adding it to the first row either
    // mixes two actions or lists it twice.
    mixed.front().push_back(std::string(keyBindings.back().key));
    EXPECT_NE(manualFault(mixed), "");
}

}  // namespace
}  // namespace vullo::test
