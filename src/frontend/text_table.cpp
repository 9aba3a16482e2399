/*
 * Holds the words of every language in tables built at compile time and finds them by TextId and
 * Language. texts.def is included again for each table with TEXT defined anew, so names and
 * columns follow the order of the ids and an id serves as index in both. The Language objects are
 * static, and nextLanguage() and keptTag() know them by address.
 */
#include "frontend/text_table.h"

#include <algorithm>

namespace vullo::frontend {
namespace {

// A text's places: bit n set for "{n}" (1 to 9). The column of each
// language must mark the same ones, or the row does not build.
constexpr unsigned placesOf(std::string_view text) {
    // Order and repeats leave no trace: "{2} of {1}" and "{1}, {2}" both give 6, so a translation
    // may turn its places round.
    unsigned places = 0;
    for (std::size_t i = 0; i + 2 < text.size(); ++i)
        if (text[i] == '{' && text[i + 2] == '}' && text[i + 1] >= '1' && text[i + 1] <= '9')
            places |= 1u << (text[i + 1] - '0');
    return places;
}

#define TEXT(id, dutch, english) \
    static_assert(placesOf(dutch) == placesOf(english), "the languages of " #id " mark different places");
#include "frontend/texts.def"
#undef TEXT

constexpr std::string_view names[] = {
#define TEXT(id, dutch, english) #id,
#include "frontend/texts.def"
#undef TEXT
};

// The columns of texts.def, one array per language.
constexpr std::array<std::array<std::string_view, textCount>, 2> columns = {{
    {
#define TEXT(id, dutch, english) dutch,
#include "frontend/texts.def"
#undef TEXT
    },
    {
#define TEXT(id, dutch, english) english,
#include "frontend/texts.def"
#undef TEXT
    },
}};
static_assert(std::size(names) == textCount);

constexpr Language dutch{"nl", "Nederlands", 0};
constexpr Language english{"en", "English", 1};
// The order is the one nextLanguage() walks. The size follows columns, so a new column without its
// Language here would leave a null pointer that findLanguage() reads through.
constexpr std::array<const Language*, columns.size()> all = {&dutch, &english};

}  // namespace

std::span<const Language* const> languages() { return all; }

const Language& defaultLanguage() { return dutch; }

const Language* findLanguage(std::string_view tag) {
    // The tag must match exactly: "en-GB" finds none, and languageOf() then gives Dutch.
    const auto l = std::find_if(all.begin(), all.end(), [tag](const Language* each) { return each->tag == tag; });
    return l == all.end() ? nullptr : *l;
}

const Language& languageOf(std::string_view tag) {
    const Language* l = findLanguage(tag);
    return l ? *l : dutch;
}

const Language& nextLanguage(const Language& language) {
    const auto l = std::find(all.begin(), all.end(), &language);
    return l == all.end() || l + 1 == all.end() ? *all.front() : **(l + 1);
}

std::string_view keptTag(const Language& language) { return &language == &dutch ? std::string_view{} : language.tag; }

std::string_view text(const Language& language, TextId id) {
    return columns[language.column][static_cast<std::size_t>(id)];
}

std::string_view textName(TextId id) { return names[static_cast<std::size_t>(id)]; }

std::array<TextId, textCount> allTextIds() {
    std::array<TextId, textCount> ids{};
    for (std::size_t i = 0; i < textCount; ++i) ids[i] = static_cast<TextId>(i);
    return ids;
}

std::string fill(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
    std::string out;
    out.reserve(pattern.size() + 16);
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '{' && i + 2 < pattern.size() && pattern[i + 2] == '}' && pattern[i + 1] >= '1' &&
            pattern[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(pattern[i + 1] - '1');
            // A place without an argument is copied as it stands: with one argument "{2}" stays
            // "{2}".
            if (n < arguments.size()) {
                out += *(arguments.begin() + n);
                // With the loop's own step this passes the three characters of the place. What was
                // filled in is not scanned again, so braces in an argument stay plain text.
                i += 2;
                continue;
            }
        }
        out += c;
    }
    return out;
}

}  // namespace vullo::frontend
