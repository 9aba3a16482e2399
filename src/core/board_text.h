// The board as plain text, one line per row: '.' empty, 'G' the green
// tile, "<->" a horizontal tile, '^' '|' 'v' (top to bottom) a vertical one.
#pragma once

#include <string>

#include "core/board.h"

namespace vullo {

char cellGlyph(u8 code);
std::string boardToText(const BoardModel& board);

}  // namespace vullo
