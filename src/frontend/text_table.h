// Every word the game shows or speaks, one table per language, shared by
// the window and the page: the status line, the cells and the controls as
// a screen reader hears them, the instruction, the phone's buttons and the
// help page's file. A text is found by its key ("status.welcome"); a text
// with numbers or names in it marks their places "{1}", "{2}", ... .
//
// A language is one file (texts_nl.cpp, texts_en.cpp) that holds the whole
// table, plus its line in the list of languages (text_table.cpp); every
// table has the same keys (a test holds them to Dutch's). Dutch is the
// default and the first language. Plain C++ without Qt, UTF-8.
#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace vullo::frontend {

struct TextEntry {
    std::string_view key;
    std::string_view text;
};

struct Language {
    std::string_view tag;   // "nl", as the game keeps it and ?lang= names it
    std::string_view name;  // its own name: "Nederlands"
    std::span<const TextEntry> texts;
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

// The text of a key in a language; a key the language lacks falls back on
// Dutch, and one Dutch lacks on the key itself.
std::string_view text(const Language& language, std::string_view key);

// A text with its places filled: "{1}" by the first argument, and so on.
std::string fill(std::string_view pattern, std::initializer_list<std::string_view> arguments);

}  // namespace vullo::frontend
