// Reading a board back from its text: every board a player can leave
// comes back as it was, and a text that is not a board is refused with the
// line and column of its first fault.
#include <gtest/gtest.h>

#include <random>

#include "core/board/board_text.h"
#include "core/search/complete.h"
#include "core/board/utf8.h"
#include "support/board_pictures.h"
#include "support/hand_play_boards.h"

namespace vullo::test {
namespace {

using namespace std::string_view_literals;

// Turns randomly played boards into text and back, sixty for each size. The fixed seed repeats the
// same boards on every run with the same standard library.
TEST(BoardFromText, GivesBackEveryHandPlayedBoard) {
    std::mt19937_64 rng(5);
    for (int i = dimIndexMin; i <= dimIndexMax; ++i) {
        const int dim = dimTable[i];
        for (int n = 0; n < 60; ++n) {
            HandPlay play;
            // Odd rounds may make up to 1000 moves, even ones at most 20, so both crowded and
            // sparse boards occur. The draw uses the same generator as the play, so adding or
            // removing a draw changes the boards that follow.
            play.moves = n % 2 ? 1000 : std::uniform_int_distribution<int>(0, 20)(rng);
            play.noGreenChance = 0.1;
            BoardModel b = handPlayBoard(dim, play, rng);
            // Some of them full.
            if (n % 5 == 0) {
                // Applies to rounds 0, 5, 10 and so on, twelve of the sixty, and so to both long
                // and short plays.
                const Completion c = completeBoard(b);
                for (const Tile& t : c.tiles) b.layTile(t.kind, t.x, t.y);
                // Sets the count from the tiles now on the board. The parsed board carries a count
                // of its own, so the two have to agree.
                b.tilesPlaced = static_cast<u8>(b.tilesOnBoard());
            }
            const std::string text = boardToText(b);
            // The boards are random, so a failure has to print the text that caused it.
            SCOPED_TRACE(text);
            const ParsedBoard parsed = boardFromText(text);
            ASSERT_TRUE(parsed.board) << describe(parsed.error);
            // Compares the models rather than their texts, which would miss a difference that the
            // text does not show.
            EXPECT_EQ(*parsed.board, b);
        }
    }
}

// The same board as editors and other programs write it.
TEST(BoardFromText, AcceptsTheTextAsEditorsWriteIt) {
    // The texts differ in their line ends (CR LF, LF or CR alone), a missing last line end, blank
    // lines at the end, spaces or tabs after a row, and a leading UTF-8 byte order mark. None of
    // these may count as a cell or a row.
    const char* const texts[] = {
        "G<->\r\n<->^\r\n<->|\r\n<->v\r\n",
        "G<->\r\n<->^\r\n<->|\r\n<->v",
        "G<->\n<->^\n<->|\n<->v",
        "G<->\r<->^\r<->|\r<->v\r",
        "G<->\n<->^\n<->|\n<->v\n\n",
        "G<->\r\n<->^\r\n<->|\r\n<->v\r\n\r\n\r\n",
        "G<->\n<->^\n<->|\n<->v\n \n\t\n\n",
        "\xEF\xBB\xBFG<->\n<->^\n<->|\n<->v\n",
        "G<-> \n<->^\t\n<->| \t \n<->v\n",
        "\xEF\xBB\xBFG<->  \r\n<->^\r\n<->|\t\r\n<->v\r\n\r\n",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const ParsedBoard parsed = boardFromText(text);
        ASSERT_TRUE(parsed.board) << describe(parsed.error);
        // Writing the board again gives one form whatever was read: no byte order mark, LF after
        // each row including the last, and nothing after the cells.
        EXPECT_EQ(boardToText(*parsed.board), "G<->\n<->^\n<->|\n<->v\n");
        // The parser counts the tiles as it builds the board: four lying and one standing fill the
        // 15 cells beside the green tile.
        EXPECT_EQ(parsed.board->tilesPlaced, 5);
    }
}

// One line of UTF-8 with nothing that a terminal acts on or hides.
bool showsAsItIs(std::string_view text) {
    // The loop header has no step; the position moves on by the length of the character just
    // decoded.
    for (std::size_t at = 0; at < text.size();) {
        const Utf8CodePoint c = decodeUtf8(text, at);
        // A length of 0 means the bytes are not valid UTF-8, and has to end the loop, since adding
        // 0 would never move on. Values below 0x20 include line feed and tab, which keeps the
        // message to one line. U+00A0 is refused because it looks like an ordinary space.
        if (c.length == 0 || c.value < 0x20 || c.value == 0x7F || isInvisibleControl(c.value) || c.value == 0xFEFF ||
            c.value == 0xA0)
            return false;
        // Moves by bytes, not characters: a two-byte character such as U+00E9 advances by 2.
        at += c.length;
    }
    return true;
}

// Lines and columns count from 1. A missing cell is reported just past the end of its row, so
// three cells where four are due give column 4, and a missing row is reported on the line after
// the last. A tile with a wrong part is reported at that part, but one that runs off the board at
// its first cell: "G<-." gives column 4 and "G.<-" column 3.
TEST(BoardFromText, NamesTheFirstFault) {
    const struct {
        // A view carries its length, so with the sv suffix a case can contain zero bytes;
        // converting a plain literal would stop at the first one.
        std::string_view text;
        int line;
        int column;
        const char* says;
    } cases[] = {
        {"", 1, 1, "no rows: the text is empty"},
        {"\n", 1, 1, "no rows: the text has only blank lines"},
        {" \r\n\t\r\n", 1, 1, "only blank lines"},
        {"......\n......\n......\n......\n......\n......\n", 1, 7, "after 6 cells"},
        {"..............\n", 1, 14, "past 13"},
        {"....\n...\n....\n....\n", 2, 4, "the row ends after 3 cells; the board is 4 cells wide"},
        {"....\n.\n....\n....\n", 2, 2, "the row ends after 1 cell; the board is 4 cells wide"},
        {"....\n.....\n....\n....\n", 2, 5, "the row goes on past 4 cells; the board is 4 cells wide"},
        {"....\n....\n....\n", 4, 1, "the board ends after 3 rows; a board 4 wide has 4 rows"},
        {"....\n", 2, 1, "the board ends after 1 row; a board 4 wide has 4 rows"},
        {"....\n....\n....\n....\n....\n", 5, 1, "1 row too many: a board 4 wide has 4 rows"},
        {"....\n....\n....\n....\n....\n....\n", 5, 1, "2 rows too many"},
        {"....\n....\n....\n....\n\n....\n", 5, 1, "an empty row; the board is 4 cells wide"},
        {"....\n\n....\n....\n....\n", 2, 1, "an empty row"},
        // The row at fault is the one that differs from the others, the first one too.
        {".....\n....\n....\n....\n", 1, 5, "past 4 cells"},
        {"....\n....\n.....\n....\n", 3, 5, "past 4 cells"},
        {".....\n.....\n....\n....\n", 1, 5, "past 4 cells"},
        {"...\n....\n....\n....\n", 1, 4, "after 3 cells"},
        {".....\n.....\n.....\n.....\n....\n", 5, 5, "after 4 cells; the board is 5 cells wide"},
        // Trailing spaces are no cells; a space or tab within a row is no cell either.
        {"....\n... \n....\n....\n", 2, 4, "the row ends after 3 cells"},
        {"....\n. ..\n....\n....\n", 2, 2, "unknown character a space"},
        {"....\n....\n.\t..\n....\n", 3, 2, "unknown character a tab"},
        {"....\n..x.\n....\n....\n", 2, 3, "unknown character 'x'; a cell is one of . G < - > ^ | v"},
        {"..\x1b.\n....\n....\n....\n", 1, 3, "control character U+001B"},
        {"....\n..\0.\n....\n....\n"sv, 2, 3, "control character U+0000"},
        // A character is one column, however many bytes it takes.
        {"G..\xC3\xA9\n....\n....\n....\n", 1, 4, "unknown character '\xC3\xA9' (U+00E9); a cell is one of"},
        {"\xC3\xA9....\n....\n....\n....\n", 1, 5, "past 4 cells"},
        {"....\n\xE2\x96\xA0\xE2\x96\xA0..\n....\n....\n", 2, 1, "'\xE2\x96\xA0' (U+25A0)"},
        {"...\xF0\x9F\x98\x80\n....\n....\n....\n", 1, 4, "'\xF0\x9F\x98\x80' (U+1F600)"},
        {"\xEF\xBB\xBFG..x\r\n....\r\n....\r\n....\r\n", 1, 4, "'x'"},
        // Characters that would hide or reorder the message are named by their code alone.
        {"G..\xE2\x80\xAE\n....\n....\n....\n", 1, 4, "unknown character U+202E; a cell"},
        {"....\n.\xEF\xBB\xBF..\n....\n....\n", 2, 2, "unknown character U+FEFF; a cell"},
        {"....\n.\xC2\xA0..\n....\n....\n", 2, 2, "unknown character U+00A0; a cell"},
        {"....\n.\xC2\x9B..\n....\n....\n", 2, 2, "control character U+009B"},
        // Bytes that are not UTF-8 are one column each.
        {"G..\xE9\n....\n....\n....\n", 1, 4, "byte 0xE9 (not UTF-8); a cell is one of . G < - > ^ | v"},
        {"G.\xC0\xAF\n....\n....\n....\n", 1, 3, "byte 0xC0 (not UTF-8)"},
        {"G\xED\xA0\x80\n....\n....\n....\n", 1, 2, "byte 0xED (not UTF-8)"},
        {"\xFF\xFEG\0.\0.\0.\0\n\0"sv, 1, 1, "UTF-16"},
        {"G<-.\n....\n....\n....\n", 1, 4, "broken horizontal tile: expected '>', found '.'"},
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
        SCOPED_TRACE(std::string(c.text));
        const ParsedBoard parsed = boardFromText(c.text);
        ASSERT_FALSE(parsed.board);
        EXPECT_EQ(parsed.error.line, c.line);
        EXPECT_EQ(parsed.error.column, c.column);
        // The cases give a fragment of the message, so its other wording can change without
        // breaking them.
        EXPECT_NE(parsed.error.problem.find(c.says), std::string::npos) << parsed.error.problem;
        // The message may quote the faulty text, so escape characters, invisible characters and
        // stray bytes from the input must not reach it raw.
        EXPECT_TRUE(showsAsItIs(parsed.error.problem)) << parsed.error.problem;
        // One cell or row takes the singular. The leading space keeps a number such as 11 from
        // matching, since "11 cells" does not contain " 1 cells".
        for (const char* plural : {" 1 cells", " 1 rows"})
            EXPECT_EQ(parsed.error.problem.find(plural), std::string::npos) << parsed.error.problem;
    }
}

// The values are given in the order line, column, problem. Both numbers are printed as stored,
// with nothing added, so they must already count from 1.
TEST(BoardFromText, ErrorTextNamesLineAndColumn) {
    EXPECT_EQ(describe({3, 7, "unknown character 'x'"}), "line 3, column 7: unknown character 'x'");
}

}  // namespace
}  // namespace vullo::test
