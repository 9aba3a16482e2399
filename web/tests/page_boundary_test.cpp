// What the page and the module agree on: the touch buttons' keys give the
// very commands the buttons give, their tooltips read as before, every
// command the page names reaches the game by its number, and the answers'
// bits the page reads are there, each a bit of its own.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>

#include "core/game/key_table.h"
#include "page_boundary.h"
#include "page_texts.h"

namespace vullo::web {
namespace {

// Gives the index of the first command with this name, which is the number the page sends, or -1
// when the table has none.
int numberOf(std::string_view name) {
    for (std::size_t i = 0; i < pageCommands.size(); ++i)
        if (pageCommands[i].name == name) return static_cast<int>(i);
    return -1;
}

TEST(PageBoundary, EachTouchButtonGivesTheCommandOfTheKeyItsTooltipNames) {
    const std::string json = boundaryJson();
    const std::string texts = buttonTextsJson(frontend::defaultLanguage());
    const std::pair<const char*, const char*> tooltips[] = {
        {"undoBtn", "ongedaan maken (Ctrl+Z)"},     {"redoBtn", "opnieuw (Ctrl+Y)"},
        {"hintBtn", "hint: de volgende tegel (H)"}, {"discsBtn", "stippen aan of uit (M)"},
        {"puzzleBtn", "nieuwe puzzel (N)"},
    };
    ASSERT_EQ(std::size(tooltips), touchButtons.size());
    for (std::size_t i = 0; i < touchButtons.size(); ++i) {
        const TouchButton& b = touchButtons[i];
        SCOPED_TRACE(std::string(b.id));
        EXPECT_EQ(b.id, tooltips[i].first);
        const int number = numberOf(b.command);
        ASSERT_GE(number, 0) << "no page command " << b.command;
        EXPECT_EQ(actionForKey(b.texts.key.name()), pageCommand(number));
        EXPECT_NE(json.find(jsonString(b.id) + ":{\"command\":" + std::to_string(number) + "}"), std::string::npos)
            << json;
        EXPECT_NE(texts.find(jsonString(b.id) + ":{"), std::string::npos) << texts;
        EXPECT_NE(texts.find(",\"hint\":" + jsonString(tooltips[i].second) + "}"), std::string::npos) << texts;
    }
    EXPECT_EQ(json.find("\"name\":"), std::string::npos) << "the buttons' texts come with the language's";
}

TEST(PageBoundary, EveryCommandGoesByItsNumberAndNoOtherNumberDoesAnything) {
    const std::string json = boundaryJson();
    for (std::size_t i = 0; i < pageCommands.size(); ++i) {
        // Looked up by index, as two names may share a command: "puzzle" and "puzzle2" both hold
        // puzzle(2).
        EXPECT_EQ(pageCommand(static_cast<int>(i)), pageCommands[i].command) << pageCommands[i].name;
        EXPECT_NE(json.find(jsonString(pageCommands[i].name) + ":" + std::to_string(i)), std::string::npos)
            << pageCommands[i].name;
    }
    // Tries the nearest number on either side of the table, -1 and its size, and one far beyond
    // it.
    for (const int other : {-1, static_cast<int>(pageCommands.size()), 1000}) EXPECT_FALSE(pageCommand(other)) << other;
}

// The numbers of one object of the boundary's JSON, by name.
std::map<std::string, long> numbersOf(const std::string& json, const std::string& key) {
    std::map<std::string, long> numbers;
    std::smatch object;
    if (!std::regex_search(json, object, std::regex("\"" + key + "\":\\{([^}]*)\\}"))) return numbers;
    const std::string body = object[1];
    const std::regex pair("\"(\\w+)\":(-?\\d+)");
    for (auto m = std::sregex_iterator(body.begin(), body.end(), pair); m != std::sregex_iterator(); ++m)
        numbers[(*m)[1]] = std::stol((*m)[2]);
    return numbers;
}

// The page reads an answer's bits by these names (page.js, named_puzzles.js):
// each must be there, and each a bit of its own, or one answer would read
// as another.
TEST(PageBoundary, EveryAnswerThePageReadsIsABitOfItsOwn) {
    const std::string json = boundaryJson();
    const std::map<std::string, long> answers = numbersOf(json, "answer");
    const std::map<std::string, long> named = numbersOf(json, "named");
    for (const char* name :
         {"status", "size", "searching", "stepWaiting", "help", "taken", "state", "stepMode", "language", "unchanged"})
        EXPECT_EQ(answers.count(name), 1u) << name;
    for (const char* name : {"copyName", "pasteName", "record", "recordChanged"})
        EXPECT_EQ(named.count(name), 1u) << name;
    long seen = 0;
    for (const auto* group : {&answers, &named})
        for (const auto& [name, bit] : *group) {
            EXPECT_TRUE(bit > 0 && (bit & (bit - 1)) == 0) << name << " is no single bit: " << bit;
            EXPECT_EQ(seen & bit, 0) << name << " shares its bit";
            seen |= bit;
        }
}

// The pointer's kinds tell the module's entry apart: no two alike; a
// shape is read as the number of numbers the module gives it.
TEST(PageBoundary, PointerKindsDifferAndAShapeHasItsNumbers) {
    const std::string json = boundaryJson();
    std::set<long> kinds;
    const std::map<std::string, long> pointer = numbersOf(json, "pointer");
    for (const char* name : {"down", "move", "up", "leave", "overWindow"}) {
        ASSERT_EQ(pointer.count(name), 1u) << name;
        EXPECT_TRUE(kinds.insert(pointer.at(name)).second) << name;
    }
    EXPECT_EQ(numbersOf(json, "shapes").at("size"), shapeNumbers);
}

}  // namespace
}  // namespace vullo::web
