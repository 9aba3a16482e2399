// A board's text cut into rows of characters, the way editors write it:
// UTF-8 with or without a byte-order mark, lines ended by "\n", "\r\n" or
// a lone "\r", the last one with or without its line end, spaces and tabs
// at the end of a row and empty lines at the end of the text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vullo {

// One character of a row: a code point, or a byte that does not start
// well-formed UTF-8 (its value, with notUtf8 set). Each is one column.
struct TextCharacter {
    char32_t code = 0;
    bool notUtf8 = false;
};

using TextRow = std::vector<TextCharacter>;

// The rows of the text, without their line ends, the byte-order mark at
// its start, the spaces and tabs that end a row, or the empty rows after
// the last row that holds anything. Empty rows before or between others stay.
std::vector<TextRow> boardTextRows(std::string_view text);

// How a one-line message names the character: "'x'", "a space", "a tab",
// "'é' (U+00E9)", "U+202E" for a code point that is invisible or acts on
// the terminal, "control character U+0007", "byte 0xE9 (not UTF-8)".
std::string characterName(TextCharacter c);

}  // namespace vullo
