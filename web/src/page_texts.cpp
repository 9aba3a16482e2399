/*
 * Builds the page's texts as JSON by appending to one string. Both table builders pass their keys
 * and values through jsonString, so a quote or backslash in a text cannot end its literal early.
 */
#include "page_texts.h"

#include <cstdio>

#include "frontend/control_texts.h"

namespace vullo::web {

std::string jsonString(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        // Where char is signed, UTF-8 bytes from 0x80 up are negative and would pass the test
        // below 0x20.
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
        // A size above 1 means an entry already follows the opening brace.
        if (out.size() > 1) out += ',';
        out += jsonString(t.id) + ":{\"name\":" + jsonString(t.name) + ",\"hint\":" + jsonString(t.hint) + "}";
    }
    return out + "}";
}

std::string languageTextsJson(const frontend::Language& language) {
    std::string out = "{\"tag\":" + jsonString(language.tag) + ",\"texts\":{";
    bool first = true;
    for (const frontend::TextEntry& e : language.texts) {
        if (!first) out += ',';
        first = false;
        out += jsonString(e.key) + ":" + jsonString(e.text);
    }
    return out + "}}";
}

}  // namespace vullo::web
