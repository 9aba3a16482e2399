// The controls' names and hints (frontend/control_texts.h) for the page's
// script, as one JSON object: {"helpBtn": {"name": "help", "hint": "..."},
// ...}. The page sets them as its elements' labels and tooltips (title); it
// holds no text of its own.
#pragma once

#include <string>
#include <string_view>

namespace vullo::web {

// A JSON string literal, quotes included, of UTF-8 text.
std::string jsonString(std::string_view text);

std::string controlTextsJson();

}  // namespace vullo::web
