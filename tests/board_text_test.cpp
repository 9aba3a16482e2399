// Reading a board back from its text: every board a player can leave
// comes back as it was, and a text that is not a board is refused with the
// line and column of its first fault.
#include <gtest/gtest.h>

#include <random>

#include "core/board_text.h"
#include "core/complete.h"
#include "support/board_pictures.h"
#include "support/hand_play_boards.h"

namespace vullo::test {
namespace {

TEST(BoardFromText, GivesBackEveryHandPlayedBoard) {
    std::mt19937_64 rng(5);
    for (int i = dimIndexMin; i <= dimIndexMax; ++i) {
        const int dim = dimTable[i];
        for (int n = 0; n < 60; ++n) {
            HandPlay play;
            play.moves = n % 2 ? 1000 : std::uniform_int_distribution<int>(0, 20)(rng);
            play.noGreenChance = 0.1;
            BoardModel b = handPlayBoard(dim, play, rng);
            // Some of them full.
            if (n % 5 == 0) {
                const Completion c = completeBoard(b);
                for (const Tile& t : c.tiles) b.layTile(t.kind, t.x, t.y);
                b.tilesPlaced = static_cast<u8>(b.tilesOnBoard());
            }
            const std::string text = boardToText(b);
            SCOPED_TRACE(text);
            const ParsedBoard parsed = boardFromText(text);
            ASSERT_TRUE(parsed.board) << describe(parsed.error);
            EXPECT_EQ(*parsed.board, b);
        }
    }
}

TEST(BoardFromText, AcceptsWindowsLineEndsAndAMissingLastLineEnd) {
    for (const char* text : {"G<->\r\n<->^\r\n<->|\r\n<->v\r\n", "G<->\n<->^\n<->|\n<->v"}) {
        const ParsedBoard parsed = boardFromText(text);
        ASSERT_TRUE(parsed.board) << describe(parsed.error);
        EXPECT_EQ(boardToText(*parsed.board), "G<->\n<->^\n<->|\n<->v\n");
        EXPECT_EQ(parsed.board->tilesPlaced, 5);
    }
}

TEST(BoardFromText, NamesTheFirstFault) {
    const struct {
        const char* text;
        int line;
        int column;
        const char* says;
    } cases[] = {
        {"", 1, 1, "empty"},
        {"\n", 1, 1, "after 0 cells"},
        {"......\n......\n......\n......\n......\n......\n", 1, 7, "after 6 cells"},
        {"..............\n", 1, 14, "past 13"},
        {"....\n...\n....\n....\n", 2, 4, "after 3 cells"},
        {"....\n.....\n....\n....\n", 2, 5, "past 4"},
        {"....\n....\n....\n", 4, 1, "after 3 rows"},
        {"....\n....\n....\n....\n....\n", 5, 1, "too many"},
        {"....\n....\n....\n....\n\n", 5, 1, "too many"},
        {"....\n..x.\n....\n....\n", 2, 3, "'x'"},
        {"....\n... \n....\n....\n", 2, 4, "a space"},
        {"....\n....\n.\t..\n....\n", 3, 2, "0x09"},
        {"G<-.\n....\n....\n....\n", 1, 4, "expected '>'"},
        {"G.<-\n....\n....\n....\n", 1, 3, "runs off"},
        {"G->.\n....\n....\n....\n", 1, 2, "'-' without"},
        {"G..>\n....\n....\n....\n", 1, 4, "'>' without"},
        {"G^..\n.|..\n.|..\n....\n", 3, 2, "expected 'v'"},
        {"G...\n....\n.^..\n.|..\n", 3, 2, "runs off"},
        {"G...\n.|..\n....\n....\n", 2, 2, "'|' without"},
        {"G.v.\n....\n....\n....\n", 1, 3, "'v' without"},
        {"G...\n....\n..G.\n....\n", 3, 3, "first is at line 1, column 1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const ParsedBoard parsed = boardFromText(c.text);
        ASSERT_FALSE(parsed.board);
        EXPECT_EQ(parsed.error.line, c.line);
        EXPECT_EQ(parsed.error.column, c.column);
        EXPECT_NE(parsed.error.problem.find(c.says), std::string::npos) << parsed.error.problem;
    }
}

TEST(BoardFromText, ErrorTextNamesLineAndColumn) {
    EXPECT_EQ(describe({3, 7, "unknown character 'x'"}), "line 3, column 7: unknown character 'x'");
}

}  // namespace
}  // namespace vullo::test
