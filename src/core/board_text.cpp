/*
 * Turns a board into text and text back into a board, naming a fault by line and column, both
 * counted from 1. Reading goes in stages that rely on one another: the text is split into lines,
 * their shape is checked, then every character, and only then are tiles laid on an empty board in
 * reading order. The shape check proves the lines square, which lets the later stages index them
 * by cell. The first stage to find a fault ends the reading.
 */
#include "core/board_text.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <vector>

namespace vullo {

char cellGlyph(u8 code) {
    static constexpr char glyphs[] = ".<->^|vG";
    // The code indexes the table directly, so the glyphs must stand in the order of the cell codes
    // up to cellGreen. The '?' for a higher code is a character boardFromText() refuses.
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

namespace {

constexpr std::string_view glyphs = ".<->^|vG";
constexpr const char* sizesText = "4, 5, 7, 8, 10, 11 or 13";

ParsedBoard fault(int line, int column, std::string problem) { return {std::nullopt, {line, column, std::move(problem)}}; }

// Names one byte, not a code point: the UTF-8 pair C3 A9 is reported as "byte 0xC3". The cast
// keeps a negative char from being widened to eight hex digits.
std::string quoted(char c) {
    if (c > ' ' && c < 127) return std::string("'") + c + "'";
    if (c == ' ') return "a space";
    char hex[16];
    std::snprintf(hex, sizeof hex, "byte 0x%02X", static_cast<unsigned char>(c));
    return hex;
}

// The lines of the text, without their "\n" or "\r\n"; a text that does
// not end in a line break still ends its last line.
std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A '\r' is dropped only before a '\n'; at the end of an unterminated last line it stays
        // and counts as a cell.
        if (!line.empty() && line.back() == '\r' && end != std::string_view::npos) line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        // After a final '\n' nothing is left and the loop stops, so "ab\n" is one line and
        // "ab\n\n" is two, the second empty.
        text.remove_prefix(end + 1);
    }
    return lines;
}

bool isBoardSize(std::size_t width) {
    return std::find(dimTable.begin() + 1, dimTable.end(), width) != dimTable.end();
}

// The shape: dim lines of dim characters, dim a board size.
std::optional<BoardTextError> shapeFault(const std::vector<std::string_view>& lines) {
    if (lines.empty()) return BoardTextError{1, 1, "no rows: the text is empty"};
    const std::size_t width = lines[0].size();
    if (width > maxDim)
        return BoardTextError{1, maxDim + 1, "the row goes on past " + std::to_string(maxDim) + " cells, the widest board"};
    if (!isBoardSize(width))
        return BoardTextError{1, static_cast<int>(width) + 1,
                              "the row ends after " + std::to_string(width) + " cells; a board is " + sizesText +
                                  " cells wide"};
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const int line = static_cast<int>(i) + 1;
        if (i >= width)
            return BoardTextError{line, 1, "one row too many: a board " + std::to_string(width) + " wide has " +
                                               std::to_string(width) + " rows"};
        const std::size_t length = lines[i].size();
        if (length < width)
            return BoardTextError{line, static_cast<int>(length) + 1,
                                  "the row ends after " + std::to_string(length) + " cells; the first row has " +
                                      std::to_string(width)};
        if (length > width)
            return BoardTextError{line, static_cast<int>(width) + 1,
                                  "the row goes on past " + std::to_string(width) + " cells, the width of the first row"};
    }
    // The loop has refused lines past width, so passing this test as well means exactly width
    // lines.
    if (lines.size() < width)
        return BoardTextError{static_cast<int>(lines.size()) + 1, 1,
                              "the board ends after " + std::to_string(lines.size()) + " rows; a board " +
                                  std::to_string(width) + " wide has " + std::to_string(width)};
    return std::nullopt;
}

}  // namespace

ParsedBoard boardFromText(std::string_view text) {
    const std::vector<std::string_view> lines = splitLines(text);
    if (const auto f = shapeFault(lines)) return {std::nullopt, *f};
    const int dim = static_cast<int>(lines.size());

    // glyph(x, y) for 1 <= x, y <= dim.
    const auto glyph = [&lines](int x, int y) { return lines[y - 1][x - 1]; };
    // All characters are checked before any tile, so the default case of the switch below can only
    // meet '|' or 'v'. An unknown character is therefore reported ahead of a broken tile that
    // stands earlier in the text.
    for (int y = 1; y <= dim; ++y)
        for (int x = 1; x <= dim; ++x)
            if (glyphs.find(glyph(x, y)) == std::string_view::npos)
                return fault(y, x, "unknown character " + quoted(glyph(x, y)) + "; a cell is one of . G < - > ^ | v");

    BoardModel board = emptyBoardOfSize(static_cast<u8>(dim));
    // Checks that the tile starting at (x, y) is whole, then lays it.
    const auto takeTile = [&](char kind, int x, int y) -> std::optional<BoardTextError> {
        const Direction& d = alongTile(kind);
        const char* name = kind == kindH ? "horizontal" : "vertical";
        // The caller has just read the start glyph, so only the two cells after it are compared.
        // For "<-." at x = 1, i = 2 expects '>' and the fault points at column 3, while a tile
        // that runs off the board is reported at its start.
        for (int i = 1; i <= 2; ++i) {
            const int cx = x + i * d.dx;
            const int cy = y + i * d.dy;
            // Must come before glyph(), which would index past the lines.
            if (cx > dim || cy > dim)
                return BoardTextError{y, x, std::string("the ") + name + " tile starting here runs off the board"};
            const char want = cellGlyph(tileCellCode(kind, i));
            if (glyph(cx, cy) != want)
                return BoardTextError{cy, cx, std::string("broken ") + name + " tile: expected '" + want +
                                                  "', found " + quoted(glyph(cx, cy))};
        }
        // Reached only when both cells match, so a broken tile leaves nothing on the board.
        board.layTile(kind, x, y);
        return std::nullopt;
    };

    // 0 means no green tile yet, since lines count from 1.
    int greenLine = 0;
    int greenColumn = 0;
    // Reading order reaches '<' and '^' before the rest of their tiles, so a middle or end glyph
    // on a cell still empty has no start. No cell is claimed twice, because a middle or end glyph
    // fits only one start position.
    for (int y = 1; y <= dim; ++y)
        for (int x = 1; x <= dim; ++x) {
            // Cells of tiles already taken carry their codes.
            if (board.cell(x, y) != cellEmpty) continue;
            const char c = glyph(x, y);
            std::optional<BoardTextError> f;
            switch (c) {
                case '.': break;
                case 'G':
                    if (greenLine != 0)
                        return fault(y, x, "a second green tile; the first is at line " + std::to_string(greenLine) +
                                               ", column " + std::to_string(greenColumn));
                    greenLine = y;
                    greenColumn = x;
                    board.setGreen(x, y);
                    break;
                case '<': f = takeTile(kindH, x, y); break;
                case '^': f = takeTile(kindV, x, y); break;
                case '-':
                case '>': return fault(y, x, "broken horizontal tile: " + quoted(c) + " without the '<' that starts it");
                default: return fault(y, x, "broken vertical tile: " + quoted(c) + " without the '^' that starts it");
            }
            if (f) return {std::nullopt, *f};
        }
    // Both counts are settled here, after the last tile is laid.
    board.resetTileCount();
    board.tilesPlaced = static_cast<u8>(board.tilesOnBoard());
    return {board, {}};
}

std::string describe(const BoardTextError& error) {
    return "line " + std::to_string(error.line) + ", column " + std::to_string(error.column) + ": " + error.problem;
}

}  // namespace vullo
