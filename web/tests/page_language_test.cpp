// Every language's texts as the page's script reads them: one JSON object
// per language with its tag, every text by its id and the page's own
// buttons, and the controls' texts in that language.
#include <gtest/gtest.h>

#include "frontend/control_texts.h"
#include "frontend/text_table.h"
#include "page_texts.h"

namespace vullo::web {
namespace {

TEST(PageLanguage, EveryTextOfEveryLanguageIsInItsJson) {
    for (const frontend::Language* l : frontend::languages()) {
        SCOPED_TRACE(std::string(l->tag));
        const std::string json = languageTextsJson(*l);
        EXPECT_EQ(json.rfind("{\"tag\":" + jsonString(l->tag) + ",\"texts\":{", 0), 0u) << json.substr(0, 40);
        EXPECT_NE(json.find("},\"buttons\":" + buttonTextsJson(*l) + "}"), std::string::npos);
        for (const frontend::TextId id : frontend::allTextIds())
            EXPECT_NE(json.find(jsonString(frontend::textName(id)) + ":" + jsonString(frontend::text(*l, id))),
                      std::string::npos)
                << frontend::textName(id);
    }
}

// Each button's tooltip with its key filled in, in each language; the
// language control has no name of its own but its caption.
TEST(PageLanguage, ThePagesButtonsWithTheirKeysInEachLanguage) {
    const frontend::Language& english = *frontend::findLanguage("en");
    const struct {
        const frontend::Language* language;
        const char* entry;
    } cases[] = {
        {&frontend::defaultLanguage(),
         "\"shareBtn\":{\"text\":\"delen\",\"name\":\"delen\",\"hint\":\"de link naar deze puzzel delen (Ctrl+C "
         "kopieert "
         "de naam)\"}"},
        {&english, "\"statsBtn\":{\"text\":\"stats\",\"name\":\"statistics\",\"hint\":\"statistics (S)\"}"},
        {&english, "\"undoBtn\":{\"text\":\"undo\",\"name\":\"undo\",\"hint\":\"undo (Ctrl+Z)\"}"},
        {&frontend::defaultLanguage(), "\"langBtn\":{\"text\":\"English\",\"hint\":\"switch to English (L)\"}"},
        {&english, "\"langBtn\":{\"text\":\"Nederlands\",\"hint\":\"naar het Nederlands (L)\"}"},
    };
    for (const auto& c : cases) {
        const std::string json = buttonTextsJson(*c.language);
        EXPECT_NE(json.find(c.entry), std::string::npos) << json;
    }
}

TEST(PageLanguage, TheControlsTextsInEnglish) {
    const frontend::Language& english = *frontend::findLanguage("en");
    const std::string json = controlTextsJson(english);
    EXPECT_NE(json.find("\"PaintBox1\":{\"name\":\"board\",\"hint\":"), std::string::npos) << json;
    EXPECT_EQ(controlTextsJson(), controlTextsJson(frontend::defaultLanguage())) << "Dutch by default";
}

}  // namespace
}  // namespace vullo::web
