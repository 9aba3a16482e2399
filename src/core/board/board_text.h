// The board as plain text, one line per row: '.' empty, 'G' the green
// tile, "<->" a horizontal tile, '^' '|' 'v' (top to bottom) a vertical one.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/board/board.h"

namespace vullo {

char cellGlyph(u8 code);
std::string boardToText(const BoardModel& board);

// Where a text is not a board, and why. line and column count from 1;
// the column counts characters (see TextCharacter in board_text_rows.h),
// after a byte-order mark at the text's start.
struct BoardTextError {
    int line = 0;
    int column = 0;
    std::string problem;
};

struct ParsedBoard {
    std::optional<BoardModel> board;
    BoardTextError error;  // set when board is empty
};

// The inverse of boardToText(), taking the text as editors write it
// (boardTextRows(): a byte-order mark, "\r\n" or "\r" line ends, spaces
// and tabs after a row and empty lines after the board are all fine). The
// text is dim rows of dim characters, dim one of dimTable. The board gets
// its dim and dimIndex, the green tile (greenPlaced false without one),
// tilesNeeded for dim and tilesPlaced = the tiles on it; cells off the
// square are empty.
// The error names the first fault, looking in this order, each time in
// reading order: a UTF-16 text, the shape (the board's width -- the
// length most rows have -- not in dimTable, a row of another length, too
// few or too many rows), characters that are not glyphs, then tiles that
// are not whole and a second green tile.
ParsedBoard boardFromText(std::string_view text);

// "line L, column C: problem".
std::string describe(const BoardTextError& error);

}  // namespace vullo
