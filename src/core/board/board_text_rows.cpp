/*
 * Splits board text into rows of characters and names single characters for error messages. A byte
 * that does not decode is kept as an entry of its own, so it takes up a column and can be
 * reported. Blanks at row ends are removed before empty rows at the end, which makes a last line
 * of spaces vanish too.
 */
#include "core/board/board_text_rows.h"

#include <cstdio>

#include "core/board/utf8.h"

namespace vullo {

namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

bool endsARow(TextCharacter c) { return !c.notUtf8 && (c.code == ' ' || c.code == '\t'); }

// Shown as themselves they would show nothing, or join the character
// before them.
bool isBlankOrJoining(char32_t c) {
    return c == 0xA0 || c == 0xAD || (c >= 0x300 && c <= 0x36F) || (c >= 0x2000 && c <= 0x200D) || c == 0x2060 ||
           c == 0x3000 || (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF;
}

// format must take exactly one unsigned value; a result longer than 39 characters is cut.
std::string formatted(const char* format, unsigned value) {
    char text[40];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

}  // namespace

std::vector<TextRow> boardTextRows(std::string_view text) {
    if (text.substr(0, byteOrderMark.size()) == byteOrderMark) text.remove_prefix(byteOrderMark.size());
    // Starts with one row so that rows.back() is valid from the first character.
    std::vector<TextRow> rows(1);
    for (std::size_t at = 0; at < text.size();) {
        const char byte = text[at];
        if (byte == '\n' || byte == '\r') {
            // "\r\n" is taken as one line end; counted as two it would put an empty row after each
            // row.
            at += byte == '\r' && text.substr(at, 2) == "\r\n" ? 2 : 1;
            rows.emplace_back();
            continue;
        }
        const Utf8CodePoint c = decodeUtf8(text, at);
        if (c.length == 0) {
            // Moving on by a single byte keeps the loop advancing and lets decoding resume at the
            // very next byte.
            rows.back().push_back({static_cast<unsigned char>(byte), true});
            ++at;
        } else {
            rows.back().push_back({c.value, false});
            at += c.length;
        }
    }
    for (TextRow& row : rows)
        while (!row.empty() && endsARow(row.back())) row.pop_back();
    while (!rows.empty() && rows.back().empty()) rows.pop_back();
    return rows;
}

std::string characterName(TextCharacter c) {
    if (c.notUtf8) return formatted("byte 0x%02X (not UTF-8)", static_cast<unsigned>(c.code));
    if (c.code == ' ') return "a space";
    if (c.code == '\t') return "a tab";
    if (c.code < 0x20 || c.code == 0x7F || (c.code >= 0x80 && c.code <= 0x9F))
        return formatted("control character U+%04X", static_cast<unsigned>(c.code));
    // Control characters are gone by now, so what remains below 0x80 can be shown as it is.
    if (c.code < 0x80) return std::string("'") + static_cast<char>(c.code) + "'";
    const std::string code = formatted("U+%04X", static_cast<unsigned>(c.code));
    if (isInvisibleControl(c.code) || isBlankOrJoining(c.code)) return code;
    // The code point again as UTF-8, between quotes.
    std::string shown = "'";
    const auto v = static_cast<unsigned>(c.code);
    // The code is at least 0x80 here, so two bytes is the shortest form. U+00E9 gives 0xC0 | 3 =
    // 0xC3, then 0xA9 from its low six bits.
    if (v < 0x800) {
        shown += static_cast<char>(0xC0 | v >> 6);
    } else if (v < 0x10000) {
        shown += static_cast<char>(0xE0 | v >> 12);
        shown += static_cast<char>(0x80 | (v >> 6 & 0x3F));
    } else {
        shown += static_cast<char>(0xF0 | v >> 18);
        shown += static_cast<char>(0x80 | (v >> 12 & 0x3F));
        shown += static_cast<char>(0x80 | (v >> 6 & 0x3F));
    }
    // The last byte carries the low six bits whatever the length, so the three branches share it.
    shown += static_cast<char>(0x80 | (v & 0x3F));
    return shown + "' (" + code + ")";
}

}  // namespace vullo
