/*
 * Puts a text between single quotes and writes as escapes the characters that could disturb the
 * line it is printed on. quotedArgument() decodes one code point at a time and moves on by its
 * length. A byte that starts no well-formed sequence is escaped alone, so the loop still advances
 * and decoding resumes at the next byte. Backslashes and quotes are escaped too, which keeps an
 * escape distinct from the same characters in the input.
 */
#include "argument_quote.h"

#include <cstdio>

namespace vullo {

namespace {

struct CodePoint {
    std::size_t length;  // 0: the byte does not start well-formed UTF-8
    char32_t value;
};

// The well-formed UTF-8 sequence at text[at]: no overlong forms, no
// surrogates, nothing past U+10FFFF.
CodePoint decodeUtf8(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    if (lead < 0x80) return {1, lead};
    std::size_t length = 0;
    char32_t value = 0;
    char32_t smallest = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, value = lead & 0x1F, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, value = lead & 0x0F, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, value = lead & 0x07, smallest = 0x10000;
    } else {
        return {0, 0};
    }
    // Checked before the continuation bytes are read, so a sequence cut off by the end of the text
    // is not read past it.
    if (text.size() - at < length) return {0, 0};
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80) return {0, 0};
        value = value << 6 | (next & 0x3F);
    }
    // The bytes C0 AF decode to 0x2F, which is below 0x80 and so an overlong form.
    if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return {0, 0};
    return {length, value};
}

// Code points past ASCII that a terminal acts on or that reorder or break
// the line around them.
bool isInvisibleControl(char32_t c) {
    return (c >= 0x80 && c <= 0x9F) || c == 0x2028 || c == 0x2029 || c == 0x200E || c == 0x200F ||
           (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

std::string hexEscape(const char* format, unsigned value) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

}  // namespace

std::string quotedArgument(std::string_view text) {
    std::string out = "'";
    for (std::size_t at = 0; at < text.size();) {
        const CodePoint c = decodeUtf8(text, at);
        if (c.length == 0) {
            out += hexEscape("\\x%02x", static_cast<unsigned char>(text[at]));
            ++at;
            continue;
        }
        switch (c.value) {
            case '\n': out += "\\n"; break;
            case '\t': out += "\\t"; break;
            case '\r': out += "\\r"; break;
            case '\\': out += "\\\\"; break;
            case '\'': out += "\\'"; break;
            default:
                if (c.value < 0x20 || c.value == 0x7F)
                    out += hexEscape("\\x%02x", static_cast<unsigned>(c.value));
                else if (isInvisibleControl(c.value))
                    out += hexEscape("\\u%04x", static_cast<unsigned>(c.value));
                else
                    out.append(text.substr(at, c.length));
        }
        at += c.length;
    }
    out += '\'';
    return out;
}

}  // namespace vullo
