// The controls' names and hints (frontend/control_texts.h) for the page's
// script, as one JSON object: {"helpBtn": {"name": "help", "hint": "..."},
// ...}. The page sets them as its elements' labels and tooltips (title); it
// holds no text of its own. And every text of a language
// (frontend/text_table.h) as one JSON object by the texts' ids, for the
// page's own words (the instruction, the toolbars' names), with the texts
// of the page's own buttons (the phone's, the puzzle bar's and the
// language control) by element id, their tooltips' keys filled.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "frontend/text_table.h"

namespace vullo::web {

// A JSON string literal, quotes included, of UTF-8 text.
std::string jsonString(std::string_view text);

std::string controlTextsJson(const frontend::Language& language = frontend::defaultLanguage());

// The page's own buttons' texts: {"undoBtn": {"text": "undo", "name":
// "undo", "hint": "undo (Ctrl+Z)"}, ...}; a button without "name" is named
// by its caption.
std::string buttonTextsJson(const frontend::Language& language);

// {"tag": "en", "texts": {"statusWelcome": "welcome to Vullo", ...},
//  "buttons": buttonTextsJson(language)}.
std::string languageTextsJson(const frontend::Language& language);
// The same with only the texts of these ids.
std::string languageTextsJson(const frontend::Language& language, std::span<const frontend::TextId> ids);

}  // namespace vullo::web
