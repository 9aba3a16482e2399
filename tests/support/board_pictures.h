// Boards drawn as text, in the glyphs boardToText writes: one line a row,
// '.' empty, 'G' the green tile, "<->" a horizontal tile, '^' '|' 'v' a
// vertical one.
#pragma once

#include <ostream>
#include <stdexcept>
#include <string_view>

#include "core/board/board.h"
#include "core/board/board_text.h"

namespace vullo {

// GoogleTest shows a board as its picture.
inline void PrintTo(const BoardModel& b, std::ostream* os) { *os << "\n" << boardToText(b); }

namespace test {

// The board a picture shows, with its counters as boardFromText sets them.
// A picture that is no board is a mistake in the test: an exception that
// names the fault.
inline BoardModel pictured(std::string_view picture) {
    const ParsedBoard parsed = boardFromText(picture);
    if (!parsed.board) throw std::invalid_argument("not a board picture: " + describe(parsed.error));
    return *parsed.board;
}

}  // namespace test
}  // namespace vullo
