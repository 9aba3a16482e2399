// Every word the game shows or speaks, shared by the window and the page:
// the status line, the cells and the controls as a screen reader hears
// them, the instruction, the phone's buttons and the help page's file. A
// text is found by its id (TextId::statusWelcome), one row of texts.def
// with a column per language; a text with numbers, names or keys in it
// marks their places "{1}", "{2}", ... . Dutch is the default and the
// first language. Plain C++ without Qt, UTF-8.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace vullo::frontend {

enum class TextId : std::uint16_t {
#define TEXT(id, dutch, english) id,
#include "frontend/texts.def"
#undef TEXT
};

inline constexpr std::size_t textCount = 0
#define TEXT(id, dutch, english) +1
#include "frontend/texts.def"
#undef TEXT
    ;

struct Language {
    std::string_view tag;   // "nl", as the game keeps it and ?lang= names it
    std::string_view name;  // its own name: "Nederlands"
    std::size_t column;     // its column of texts.def, counted from 0
};

// Every language, Dutch first.
std::span<const Language* const> languages();
// The default language, Dutch.
const Language& defaultLanguage();
// The language with this tag, or none.
const Language* findLanguage(std::string_view tag);
// The language a game keeps by its tag: an empty or unknown tag is the
// default.
const Language& languageOf(std::string_view tag);
// The language after this one, round the list: what the key L switches to.
const Language& nextLanguage(const Language& language);
// The tag the game keeps for a language: empty for the default, so that a
// game in Dutch is kept as before there were languages.
std::string_view keptTag(const Language& language);

// The text of an id in a language.
std::string_view text(const Language& language, TextId id);

// The id's name as texts.def writes it ("statusWelcome"): how the page's
// script knows the texts it sets itself.
std::string_view textName(TextId id);

// Every id, in the order of texts.def.
std::array<TextId, textCount> allTextIds();

// A text with its places filled: "{1}" by the first argument, and so on.
std::string fill(std::string_view pattern, std::initializer_list<std::string_view> arguments);

}  // namespace vullo::frontend
