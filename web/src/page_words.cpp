// The page's words in every language, for the page to answer the language
// key before its module has started: a node program of the web build,
// whose JSON the build puts inside index.html (web/site_index.cmake).
//
// {"first": "nl", "languageKeys": [["l", 0]], "languages": {"nl": {"next":
// "en", "welcome": "welkom bij de Vullo", "language": ..., "controls": ...},
// ...}}: the language a new game speaks; the browser's key presses (the
// event's key and its modifiers, as the page hands them to vullo_key) that
// the key table makes the language key; and per language the one L
// switches to, the status line's welcome and the very texts the module
// names the page with (vullo_control_texts, and of vullo_language_texts
// those the page's naming reads).
#include <cstdio>
#include <string>
#include <variant>

#include "core/game/key_table.h"
#include "core/game/status_message.h"
#include "dom_keys.h"
#include "frontend/status_texts.h"
#include "frontend/text_table.h"
#include "page_texts.h"

using namespace vullo;
using namespace vullo::web;

namespace {

// The texts of a language that the page names itself with (index.html's
// vulloNameThePage reads these of vullo_language_texts' "texts"; the rest
// the page needs only once the module is there).
constexpr frontend::TextId namingTexts[] = {
    frontend::TextId::instructionText, frontend::TextId::statusName,        frontend::TextId::pageToolbar,
    frontend::TextId::pagePuzzleBar,   frontend::TextId::recordClose,       frontend::TextId::cardShare,
    frontend::TextId::cardClose,       frontend::TextId::cardName,          frontend::TextId::pageLevels,
    frontend::TextId::pageLevel,       frontend::TextId::languageSwitchTag,
};

// Every printable key, alone or with Shift, that the key table makes the language key.
std::string languageKeysJson() {
    std::string out = "[";
    for (char c = '!'; c <= '~'; ++c) {
        for (const int modifiers : {0, int{domShift}}) {
            const std::string domKey(1, c);
            const auto action = actionForKey(keyPressFromDom(domKey, modifiers));
            const auto* front = action ? std::get_if<FrontAction>(&*action) : nullptr;
            if (!front || *front != FrontAction::switchLanguage) continue;
            out += (out.size() > 1 ? "," : "") + std::string("[") + jsonString(domKey) + "," +
                   std::to_string(modifiers) + "]";
        }
    }
    return out + "]";
}

}  // namespace

int main() {
    StatusMessage welcome;
    welcome.id = Status::welcome;
    std::string out = "{\"first\":" + jsonString(frontend::defaultLanguage().tag) +
                      ",\"languageKeys\":" + languageKeysJson() + ",\"languages\":{";
    bool first = true;
    for (const frontend::Language* language : frontend::languages()) {
        out += (first ? "" : ",") + jsonString(language->tag) +
               ":{\"next\":" + jsonString(frontend::nextLanguage(*language).tag) +
               ",\"welcome\":" + jsonString(frontend::statusText(welcome, {}, frontend::Wording::keys, *language)) +
               ",\"language\":" + languageTextsJson(*language, namingTexts) +
               ",\"controls\":" + controlTextsJson(*language) + "}";
        first = false;
    }
    out += "}}\n";
    std::fputs(out.c_str(), stdout);
    return 0;
}
