// The current generator on the small sizes: a hundred consecutive seeds of
// one size and level give boards that differ up to rotation and
// reflection, as far as the size has such boards. The boards are compared
// by a plain form of their own: the text turned a quarter at a time and
// mirrored, the least of the eight.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/board/board_text.h"
#include "core/puzzle/puzzle.h"

namespace vullo::test {
namespace {

using Picture = std::vector<std::string>;

// The board's rows with a letter per cell: 'a' for a cell of a tile
// across, 'd' down, 'G' the green one, '.' empty.
Picture pictureOf(const BoardModel& board) {
    Picture rows;
    std::string row;
    for (const char c : boardToText(board)) {
        if (c == '\n') {
            rows.push_back(row);
            row.clear();
        } else {
            row += c == '<' || c == '-' || c == '>' ? 'a' : c == '^' || c == '|' || c == 'v' ? 'd' : c;
        }
    }
    return rows;
}

// A quarter turn clockwise: row y of the turned picture is column y read
// from the bottom up, and a tile across now runs down.
Picture turned(const Picture& p) {
    const std::size_t n = p.size();
    Picture out(n, std::string(n, '.'));
    for (std::size_t y = 0; y < n; ++y)
        for (std::size_t x = 0; x < n; ++x) {
            const char c = p[n - 1 - x][y];
            out[y][x] = c == 'a' ? 'd' : c == 'd' ? 'a' : c;
        }
    return out;
}

Picture mirrored(Picture p) {
    for (std::string& row : p) std::reverse(row.begin(), row.end());
    return p;
}

Picture leastOfEight(const BoardModel& board) {
    Picture p = pictureOf(board);
    Picture least = p;
    for (int turn = 0; turn < 4; ++turn) {
        least = std::min({least, p, mirrored(p)});
        p = turned(p);
    }
    return least;
}

std::size_t classesOver(u8 dim, u8 level, std::uint64_t first, std::uint64_t count, u8 generator) {
    std::set<Picture> classes;
    for (std::uint64_t seed = first; seed < first + count; ++seed)
        classes.insert(leastOfEight(makePuzzle({dim, level, seed, generator}).board));
    return classes.size();
}

// The form above tells a board from its turns and mirrors and nothing
// else.
TEST(DistinctPuzzles, ThePlainFormIsTheSameForTurnedAndMirroredBoards) {
    const BoardModel b = makePuzzle({7, 2, 3, puzzleGeneratorDeepest}).board;
    BoardModel quarter = emptyBoardOfSize(7);
    BoardModel mirror = emptyBoardOfSize(7);
    quarter.setGreen(8 - b.greenY, b.greenX);
    mirror.setGreen(8 - b.greenX, b.greenY);
    for (int y = 1; y <= 7; ++y)
        for (int x = 1; x <= 7; ++x)
            if (const u8 code = b.cell(x, y); code == cellHLeft || code == cellVTop) {
                const bool across = code == cellHLeft;
                // The cell (x, y) goes to (8 - y, x) under a quarter turn
                // clockwise, and to (8 - x, y) in the mirror.
                quarter.layTile(across ? kindV : kindH, 8 - y - (across ? 0 : 2), x);
                mirror.layTile(code == cellHLeft ? kindH : kindV, 8 - x - (across ? 2 : 0), y);
            }
    EXPECT_EQ(quarter.tilesOnBoard(), b.tilesOnBoard());
    EXPECT_EQ(mirror.tilesOnBoard(), b.tilesOnBoard());
    EXPECT_NE(pictureOf(quarter), pictureOf(b));
    EXPECT_EQ(leastOfEight(quarter), leastOfEight(b));
    EXPECT_EQ(leastOfEight(mirror), leastOfEight(b));
    EXPECT_NE(leastOfEight(makePuzzle({7, 2, 4, puzzleGeneratorDeepest}).board), leastOfEight(b));
}

// 7 x 7 at level 2, where the deepest generator's seeds 0 to 99 gave 73
// boards.
TEST(DistinctPuzzles, SevenAtLevelTwoGivesAHundredSeedsDifferentBoards) {
    EXPECT_GE(classesOver(7, 2, 0, 100, puzzleGeneratorCurrent), 95u);
    EXPECT_LT(classesOver(7, 2, 0, 100, puzzleGeneratorDeepest), 95u) << "the fault this guards against";
}

// A hundred consecutive seeds of every small size and level, from
// anywhere: as many boards as the size has, up to a hundred (4 x 4 and
// 5 x 5 have only a few).
TEST(DistinctPuzzles, AHundredConsecutiveSeedsGiveTheBoardsTheSizeHas) {
    for (const u8 dim : {4, 5, 7, 8})
        for (u8 level = 1; level <= puzzleLevelReached(dim, puzzleLevelMax); ++level) {
            // The boards the size has, as far as many seeds of the deepest
            // generator show them.
            const std::size_t has = classesOver(dim, level, 0, 400, puzzleGeneratorDeepest);
            const struct {
                std::uint64_t first;
                std::size_t atLeast;
            } runs[] = {{0, 100}, {1000, 100}, {777'777, 100}};
            for (const auto& run : runs)
                EXPECT_GE(classesOver(dim, level, run.first, 100, puzzleGeneratorCurrent), std::min(has, run.atLeast))
                    << int{dim} << "-" << int{level} << " from " << run.first;
        }
}

}  // namespace
}  // namespace vullo::test
