/*
 * Builds a one-line, single-quoted form of a text by walking it with decodeUtf8() and escaping
 * whatever could disturb the line.
 */
#include "core/board/quoted_text.h"

#include <cstdio>

#include "core/board/utf8.h"

namespace vullo {

namespace {

std::string hexEscape(const char* format, unsigned value) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

}  // namespace

std::string quotedText(std::string_view text) {
    std::string out = "'";
    for (std::size_t at = 0; at < text.size();) {
        const Utf8CodePoint c = decodeUtf8(text, at);
        // Adding a length of 0 would stall the loop, so a bad byte is escaped alone and decoding
        // resumes at the very next one.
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
