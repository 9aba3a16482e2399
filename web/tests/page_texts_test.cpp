// The controls' texts as the page's script reads them: JSON strings that
// survive quotes, backslashes, control characters and UTF-8.
#include <gtest/gtest.h>

#include "frontend/control_texts.h"
#include "page_texts.h"

namespace vullo::web {
namespace {

TEST(PageTexts, JsonStringsEscapeWhatJsonMust) {
    const std::pair<const char*, const char*> cases[] = {
        {"help", "\"help\""},
        {"a \"b\" c", "\"a \\\"b\\\" c\""},
        {"back\\slash", "\"back\\\\slash\""},
        {"tab\there\n", "\"tab\\u0009here\\u000a\""},
        {"10 \u00d7 10", "\"10 \u00d7 10\""},
        {"", "\"\""},
    };
    for (const auto& [text, json] : cases) EXPECT_EQ(jsonString(text), json) << text;
}

TEST(PageTexts, EveryControlIsThereWithItsNameAndHint) {
    const std::string json = controlTextsJson();
    EXPECT_EQ(json.front(), '{');
    EXPECT_EQ(json.back(), '}');
    for (const frontend::ControlText& t : frontend::controlTexts) {
        const std::string entry =
            jsonString(t.id) + ":{\"name\":" + jsonString(t.name) + ",\"hint\":" + jsonString(t.hint) + "}";
        EXPECT_NE(json.find(entry), std::string::npos) << t.id;
    }
}

}  // namespace
}  // namespace vullo::web
