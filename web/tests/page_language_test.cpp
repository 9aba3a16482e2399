// Every language's texts as the page's script reads them: one JSON object
// per language with its tag and every key of its table, and the controls'
// texts in that language.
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
        EXPECT_EQ(json.substr(json.size() - 2), "}}");
        for (const frontend::TextEntry& e : l->texts)
            EXPECT_NE(json.find(jsonString(e.key) + ":" + jsonString(e.text)), std::string::npos) << e.key;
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
