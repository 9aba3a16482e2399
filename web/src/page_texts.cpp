/*
 * Turns the texts of one language into JSON for the page. languageTextsJson is the outermost
 * layer: it writes the language's tag and the chosen texts, then embeds the object from
 * buttonTextsJson, which calls buttonJson for each touch button and each entry of otherButtons.
 * controlTextsJson stands apart with the controls' names and hints. Strings from the tables go
 * through jsonString, so a quote in a translation can't break the result.
 */
#include "page_texts.h"

#include <cstdio>

#include "frontend/control_texts.h"
#include "page_boundary.h"

namespace vullo::web {
namespace {

using frontend::TableKey;
using frontend::TextId;

struct PageButton {
    std::string_view id;
    ButtonTexts texts;
};

// The page's buttons beside the touch buttons (page_boundary.h): the
// puzzle bar's and the language control.
constexpr PageButton otherButtons[] = {
    {"shareBtn",
     {TextId::pageShare, TextId::pageShareName, TextId::pageShareHint, TableKey("Ctrl+C", FrontAction::copyName)}},
    {"dailyBtn",
     {TextId::pageDaily, TextId::pageDailyName, TextId::pageDailyHint,
      TableKey("D", Command::of(Action::dailyPuzzle))}},
    {"statsBtn",
     {TextId::pageStats, TextId::pageStatsName, TextId::pageStatsHint, TableKey("S", FrontAction::showRecord)}},
    {"langBtn",
     {TextId::languageSwitch, std::nullopt, TextId::languageSwitchHint, TableKey("L", FrontAction::switchLanguage)}},
};

std::string buttonJson(std::string_view id, const ButtonTexts& b, const frontend::Language& l) {
    std::string out = jsonString(id) + ":{\"text\":" + jsonString(frontend::text(l, b.caption));
    // The key is left out rather than written empty, as for langBtn, whose caption serves as its
    // name.
    if (b.name) out += ",\"name\":" + jsonString(frontend::text(l, *b.name));
    return out + ",\"hint\":" + jsonString(frontend::fill(frontend::text(l, b.hint), {keyLabel(b.key)})) + "}";
}

}  // namespace

std::string jsonString(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        // Where char is signed, a UTF-8 byte such as 0xC3 is negative and would pass the test
        // below for control characters.
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", u);
            out += escaped;
        } else {
            out += c;  // UTF-8 passes as it is
        }
    }
    return out + "\"";
}

std::string controlTextsJson(const frontend::Language& language) {
    std::string out = "{";
    for (const frontend::ControlText& t : frontend::controlTextsIn(language)) {
        if (out.size() > 1) out += ',';
        out += jsonString(t.id) + ":{\"name\":" + jsonString(t.name) + ",\"hint\":" + jsonString(t.hint) + "}";
    }
    return out + "}";
}

std::string buttonTextsJson(const frontend::Language& language) {
    std::string out = "{";
    // Both loops test the same string, so the first of otherButtons gets its comma after the last
    // touch button.
    for (const TouchButton& b : touchButtons) out += (out.size() > 1 ? "," : "") + buttonJson(b.id, b.texts, language);
    for (const PageButton& b : otherButtons) out += (out.size() > 1 ? "," : "") + buttonJson(b.id, b.texts, language);
    return out + "}";
}

std::string languageTextsJson(const frontend::Language& language) {
    return languageTextsJson(language, frontend::allTextIds());
}

std::string languageTextsJson(const frontend::Language& language, std::span<const TextId> ids) {
    std::string out = "{\"tag\":" + jsonString(language.tag) + ",\"texts\":{";
    for (const TextId id : ids) {
        // The length can't tell the first entry here, as the tag is already written; an entry ends
        // in a quote, so a brace at the end means none has been added yet.
        if (out.back() != '{') out += ',';
        out += jsonString(frontend::textName(id)) + ":" + jsonString(frontend::text(language, id));
    }
    return out + "},\"buttons\":" + buttonTextsJson(language) + "}";
}

}  // namespace vullo::web
