/*
 * Finds a text by scanning a language's table for its key, then Dutch's table, and hands back the
 * key itself when both fail. The numbered places of a text so found are filled in a separate step.
 * Stepping to the next language and choosing the tag to keep compare addresses, so they need the
 * listed objects themselves, not copies.
 */
#include "frontend/text_table.h"

#include <algorithm>
#include <array>

namespace vullo::frontend {

// One line per language; each is defined in its own file.
extern const Language dutch;
extern const Language english;

namespace {

constexpr std::array<const Language*, 2> all = {&dutch, &english};

const TextEntry* find(const Language& language, std::string_view key) {
    const auto t =
        std::find_if(language.texts.begin(), language.texts.end(), [key](const TextEntry& e) { return e.key == key; });
    return t == language.texts.end() ? nullptr : &*t;
}

}  // namespace

std::span<const Language* const> languages() { return all; }

const Language& defaultLanguage() { return dutch; }

const Language* findLanguage(std::string_view tag) {
    const auto l = std::find_if(all.begin(), all.end(), [tag](const Language* each) { return each->tag == tag; });
    return l == all.end() ? nullptr : *l;
}

const Language& languageOf(std::string_view tag) {
    const Language* l = findLanguage(tag);
    return l ? *l : dutch;
}

const Language& nextLanguage(const Language& language) {
    const auto l = std::find(all.begin(), all.end(), &language);
    // A language outside the list is treated like the last one: both lead to the front, so English
    // gives Dutch.
    return l == all.end() || l + 1 == all.end() ? *all.front() : **(l + 1);
}

std::string_view keptTag(const Language& language) { return &language == &dutch ? std::string_view{} : language.tag; }

std::string_view text(const Language& language, std::string_view key) {
    if (const TextEntry* e = find(language, key)) return e->text;
    if (const TextEntry* e = find(dutch, key)) return e->text;
    // This view points into the caller's key and is valid only as long as those characters.
    return key;
}

std::string fill(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
    std::string out;
    out.reserve(pattern.size() + 16);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}' && pattern[i + 1] >= '1' &&
            pattern[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(pattern[i + 1] - '1');
            // With two arguments "{3}" gives n = 2 and stays in the output as written.
            if (n < arguments.size()) {
                out += *(arguments.begin() + n);
                // Inserted text is not scanned again, so braces in an argument stay literal.
                i += 2;
                continue;
            }
        }
        out += c;
    }
    return out;
}

}  // namespace vullo::frontend
