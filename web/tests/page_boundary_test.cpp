// What the page and the module agree on: the touch buttons' keys give the
// very commands the buttons give, their tooltips read as before, and every
// command the page names reaches the game by its number.
#include <gtest/gtest.h>

#include <string>

#include "core/game/key_table.h"
#include "page_boundary.h"
#include "page_texts.h"

namespace vullo::web {
namespace {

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
        EXPECT_EQ(commandForKey(b.texts.key.name()), pageCommand(number));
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
        EXPECT_EQ(pageCommand(static_cast<int>(i)), pageCommands[i].command) << pageCommands[i].name;
        EXPECT_NE(json.find(jsonString(pageCommands[i].name) + ":" + std::to_string(i)), std::string::npos)
            << pageCommands[i].name;
    }
    for (const int other : {-1, static_cast<int>(pageCommands.size()), 1000}) EXPECT_FALSE(pageCommand(other)) << other;
}

TEST(PageBoundary, AnswerBitsPointerKindsAndShapeKindsAreThere) {
    const std::string json = boundaryJson();
    for (const char* part : {"\"answer\":{\"status\":1,\"size\":2,\"searching\":4,\"stepWaiting\":8,\"help\":16,"
                             "\"taken\":32,\"state\":64,\"stepMode\":128,\"language\":256,\"unchanged\":512}",
                             "\"pointer\":{\"down\":0,\"move\":1,\"up\":2,\"leave\":3,\"overWindow\":4}",
                             "\"shapes\":{\"rect\":0,\"line\":1,\"ring\":2,\"disc\":3,\"size\":9}"})
        EXPECT_NE(json.find(part), std::string::npos) << part;
}

}  // namespace
}  // namespace vullo::web
