// The controls' names and hints (frontend/control_texts.h) for the page's
// script, as one JSON object: {"helpBtn": {"name": "help", "hint": "..."},
// ...}. The page sets them as its elements' labels and tooltips (title); it
// holds no text of its own. And every text of a language's table
// (frontend/text_table.h) as one JSON object of keys, for the page's own
// words: the instruction, the phone's buttons, the language control.
#pragma once

#include <string>
#include <string_view>

#include "frontend/text_table.h"

namespace vullo::web {

// A JSON string literal, quotes included, of UTF-8 text.
std::string jsonString(std::string_view text);

std::string controlTextsJson(const frontend::Language& language = frontend::defaultLanguage());

// {"tag": "en", "texts": {"status.welcome": "welcome to Vullo", ...}}.
std::string languageTextsJson(const frontend::Language& language);

}  // namespace vullo::web
