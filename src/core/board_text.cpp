#include "core/board_text.h"

namespace vullo {

char cellGlyph(u8 code) {
    static constexpr char glyphs[] = ".<->^|vG";
    return code <= cellGreen ? glyphs[code] : '?';
}

std::string boardToText(const BoardModel& board) {
    std::string text;
    for (int y = 1; y <= board.dim; ++y) {
        for (int x = 1; x <= board.dim; ++x) text += cellGlyph(board.cell(x, y));
        text += '\n';
    }
    return text;
}

}  // namespace vullo
