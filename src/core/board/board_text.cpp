/*
 * Writes a board as rows of glyphs and reads such text back, reporting the first fault with its
 * line and column. Reading runs in stages that rely on each other: split into rows, check the
 * shape, check the characters, then lay tiles on an empty board of that size. Once the shape has
 * passed, rows can be indexed by cell without further bounds checks. Tiles are recognised by their
 * first cell in reading order, and the counters are set last, from the finished board.
 */
#include "core/board/board_text.h"

#include <algorithm>
#include <array>
#include <map>
#include <vector>

#include "core/board/board_text_rows.h"

namespace vullo {

char cellGlyph(u8 code) {
    // Indexed by cell code, so the order must follow the enum: cellHLeft, 1, gives '<' and
    // cellGreen, 7, gives 'G'.
    static constexpr char glyphs[] = ".<->^|vG";
    return code <= cellGreen ? glyphs[code] : '?';
}

std::string boardToText(const BoardModel& board) {
    std::string text;
    // Rows are the outer loop because a line of text is a row, although the array is stored by
    // column.
    for (int y = 1; y <= board.dim; ++y) {
        for (int x = 1; x <= board.dim; ++x) text += cellGlyph(board.cell(x, y));
        text += '\n';
    }
    return text;
}

namespace {

// Must list the same characters as the array in cellGlyph. A string_view leaves out the
// terminating zero, so a NUL in the text is not found here and counts as unknown.
constexpr std::string_view glyphs = ".<->^|vG";

ParsedBoard fault(int line, int column, std::string problem) {
    return {std::nullopt, {line, column, std::move(problem)}};
}

// "1 cell", "3 cells".
std::string counted(std::size_t n, const char* noun) { return std::to_string(n) + " " + noun + (n == 1 ? "" : "s"); }

bool startsWithUtf16Mark(std::string_view text) {
    // substr shortens its result at the end of the text, so texts of zero or one byte simply
    // compare unequal.
    return text.substr(0, 2) == "\xFF\xFE" || text.substr(0, 2) == "\xFE\xFF";
}

// The board's width: the one most rows have. On a tie, the number of rows
// if it is among the tied widths (a square), else the width of the first
// of them. So one row too long or too short is the row blamed, wherever it
// stands.
std::size_t boardWidth(const std::vector<TextRow>& rows) {
    std::map<std::size_t, std::size_t> rowsOfWidth;
    for (const TextRow& row : rows) ++rowsOfWidth[row.size()];
    std::size_t most = 0;
    for (const auto& [width, count] : rowsOfWidth) most = std::max(most, count);
    const auto isTied = [&](std::size_t width) {
        const auto it = rowsOfWidth.find(width);
        return it != rowsOfWidth.end() && it->second == most;
    };
    // Four rows of lengths 4, 5, 4, 5 tie at two each; since there are four rows, 4 wins and the
    // second row is the one blamed.
    if (isTied(rows.size())) return rows.size();
    for (const TextRow& row : rows)
        if (isTied(row.size())) return row.size();
    return rows[0].size();  // not reached
}

// The shape: dim rows of dim characters, dim a board size.
std::optional<BoardTextError> shapeFault(const std::vector<TextRow>& rows, bool blankText) {
    // Has to come first, because boardWidth and the search below need at least one row.
    if (rows.empty())
        return BoardTextError{1, 1,
                              blankText ? "no rows: the text has only blank lines" : "no rows: the text is empty"};
    const std::size_t width = boardWidth(rows);
    // The search needs no end check: the width returned is always the length of some row.
    std::size_t first = 0;
    while (rows[first].size() != width) ++first;
    const int firstLine = static_cast<int>(first) + 1;
    if (width > maxDim)
        return BoardTextError{firstLine, maxDim + 1,
                              "the row goes on past " + std::to_string(maxDim) + " cells, the widest board"};
    // The column named is the one just after the row's end: a board 6 wide is reported at column
    // 7.
    if (!isBoardSize(static_cast<long long>(width)))
        return BoardTextError{firstLine, static_cast<int>(width) + 1,
                              "the row ends after " + counted(width, "cell") + "; a board is " +
                                  std::string(boardSizesText) + " cells wide"};
    const std::string boardIsWide = "; the board is " + std::to_string(width) + " cells wide";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const int line = static_cast<int>(i) + 1;
        const std::size_t length = rows[i].size();
        // Column length + 1 is the first missing cell. With width 7, a row of 5 is reported at
        // column 6, while a row of 9 is reported below at column 8, its first surplus cell.
        if (length < width)
            return BoardTextError{
                line, static_cast<int>(length) + 1,
                (length == 0 ? std::string("an empty row") : "the row ends after " + counted(length, "cell")) +
                    boardIsWide};
        if (length > width)
            return BoardTextError{line, static_cast<int>(width) + 1,
                                  "the row goes on past " + counted(width, "cell") + boardIsWide};
    }
    const std::string boardHasRows =
        "a board " + std::to_string(width) + " wide has " + std::to_string(width) + " rows";
    if (rows.size() > width)
        return BoardTextError{static_cast<int>(width) + 1, 1,
                              counted(rows.size() - width, "row") + " too many: " + boardHasRows};
    if (rows.size() < width)
        return BoardTextError{static_cast<int>(rows.size()) + 1, 1,
                              "the board ends after " + counted(rows.size(), "row") + "; " + boardHasRows};
    return std::nullopt;
}

}  // namespace

ParsedBoard boardFromText(std::string_view text) {
    // Checked before decoding, as the mark's bytes would otherwise be reported as characters that
    // are not UTF-8.
    if (startsWithUtf16Mark(text))
        return fault(1, 1, "the text is UTF-16 (it starts with a UTF-16 byte-order mark); a board is UTF-8 text");
    const std::vector<TextRow> rows = boardTextRows(text);
    // Only matters when no rows are found: it tells a text of blank lines from one with nothing in
    // it, or nothing but a byte-order mark.
    const bool blank = !text.empty() && text != "\xEF\xBB\xBF";
    if (const auto f = shapeFault(rows, blank)) return {std::nullopt, *f};
    // The shape check has made the number of rows equal to the width and a board size, so this
    // serves for both directions and fits a u8.
    const int dim = static_cast<int>(rows.size());

    // glyph(x, y) for 1 <= x, y <= dim.
    const auto glyph = [&rows](int x, int y) { return rows[y - 1][x - 1]; };
    for (int y = 1; y <= dim; ++y)
        for (int x = 1; x <= dim; ++x) {
            const TextCharacter c = glyph(x, y);
            // The range test must precede the cast to char. U+012E cut to its low byte is 0x2E,
            // which would pass as '.'.
            if (c.notUtf8 || c.code > 0x7F || glyphs.find(static_cast<char>(c.code)) == std::string_view::npos)
                return fault(
                    y, x,
                    (c.notUtf8 ? "" : "unknown character ") + characterName(c) + "; a cell is one of . G < - > ^ | v");
        }
    // Every character is a glyph now.
    const auto glyphChar = [&glyph](int x, int y) { return static_cast<char>(glyph(x, y).code); };

    BoardModel board = emptyBoardOfSize(static_cast<u8>(dim));
    // Checks that the tile starting at (x, y) is whole, then lays it.
    const auto takeTile = [&](char kind, int x, int y) -> std::optional<BoardTextError> {
        const Direction& d = alongTile(kind);
        const char* name = kind == kindH ? "horizontal" : "vertical";
        // Starts at 1 because the caller has already read the starting glyph.
        for (int i = 1; i <= 2; ++i) {
            const int cx = x + i * d.dx;
            const int cy = y + i * d.dy;
            // Tiles run only right or down from here, so the upper bound is enough. It must be
            // tested before glyphChar, which indexes the rows directly.
            if (cx > dim || cy > dim)
                return BoardTextError{y, x, std::string("the ") + name + " tile starting here runs off the board"};
            const char want = cellGlyph(tileCellCode(kind, i));
            if (glyphChar(cx, cy) != want)
                return BoardTextError{cy, cx,
                                      std::string("broken ") + name + " tile: expected '" + want + "', found " +
                                          characterName(glyph(cx, cy))};
        }
        // Both ends are known to be on the board, so this cannot refuse. Nor can it overwrite
        // another tile, since each glyph belongs to one place in one kind of tile.
        board.layTile(kind, x, y);
        return std::nullopt;
    };

    // Lines count from 1, so 0 means no green tile has been met.
    int greenLine = 0;
    int greenColumn = 0;
    // Reading order reaches a tile's left or top cell before its others. Those then hold codes and
    // are skipped, so a '-', '>', '|' or 'v' that gets as far as the switch has no start.
    for (int y = 1; y <= dim; ++y)
        for (int x = 1; x <= dim; ++x) {
            // Cells of tiles already taken carry their codes.
            if (board.cell(x, y) != cellEmpty) continue;
            const char c = glyphChar(x, y);
            std::optional<BoardTextError> f;
            switch (c) {
                case '.': break;
                case 'G':
                    if (greenLine != 0)
                        return fault(y, x,
                                     "a second green tile; the first is at line " + std::to_string(greenLine) +
                                         ", column " + std::to_string(greenColumn));
                    greenLine = y;
                    greenColumn = x;
                    board.setGreen(x, y);
                    break;
                case '<': f = takeTile(kindH, x, y); break;
                case '^': f = takeTile(kindV, x, y); break;
                case '-':
                case '>':
                    return fault(
                        y, x,
                        "broken horizontal tile: " + characterName(glyph(x, y)) + " without the '<' that starts it");
                // Only '|' and 'v' are left, as other characters were refused above.
                default:
                    return fault(
                        y, x,
                        "broken vertical tile: " + characterName(glyph(x, y)) + " without the '^' that starts it");
            }
            if (f) return {std::nullopt, *f};
        }
    board.resetTileCount();
    // Must follow resetTileCount, which sets tilesPlaced to 0.
    board.tilesPlaced = static_cast<u8>(board.tilesOnBoard());
    return {board, {}};
}

std::string describe(const BoardTextError& error) {
    return "line " + std::to_string(error.line) + ", column " + std::to_string(error.column) + ": " + error.problem;
}

}  // namespace vullo
