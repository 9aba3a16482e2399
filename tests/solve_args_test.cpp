/*
 * Feeds tables of argument lists to parseSolveArgs and raw byte strings to quotedText, and
 * compares each result with the one written in its row. A parse ends in one of two ways: args is
 * filled with an action and the fields that go with it, or args is empty and error holds a
 * one-line message. Those messages show the offending argument in the same quoted, escaped form
 * that the last test checks on its own. The tests share no state, so rows can be added or
 * reordered freely.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "core/board/quoted_text.h"
#include "solve_args.h"

namespace vullo::test {
namespace {

TEST(SolveArgs, AcceptsEverySizeWithAndWithoutAGreenTile) {
    // The sizes have gaps: 6, 9 and 12 lie between valid ones, so a plain range check from 4 to 13
    // would not do.
    for (const char* dim : {"4", "5", "7", "8", "10", "11", "13"}) {
        const auto plain = parseSolveArgs({dim});
        ASSERT_TRUE(plain.args) << dim;
        EXPECT_EQ(plain.args->action, SolveAction::search);
        EXPECT_EQ(plain.args->dim, std::stoi(dim));
        // A board without a green tile is told by an empty greenX, not by a zero coordinate.
        EXPECT_FALSE(plain.args->greenX);
    }
    // Coordinates are 1-based and include the size itself, so 13 and 1 are both extremes. Being
    // different, they also show a swap of X and Y.
    const auto corner = parseSolveArgs({"13", "13", "1"});
    ASSERT_TRUE(corner.args);
    EXPECT_EQ(corner.args->greenX, 13);
    EXPECT_EQ(corner.args->greenY, 1);
}

TEST(SolveArgs, BoardTakesAFileOrStandardInput) {
    // Whatever follows --board is its file, even text that is an option or a size elsewhere. Were
    // options looked for first, "--board --help" would print help and a file of that name could
    // not be opened this way.
    for (const char* file : {"board.txt", "-", "--board", "--help", "-h", "--version", "13"}) {
        const auto parsed = parseSolveArgs({"--board", file});
        ASSERT_TRUE(parsed.args) << file;
        EXPECT_EQ(parsed.args->action, SolveAction::completeBoard);
        EXPECT_EQ(parsed.args->boardFile, file);
    }
}

TEST(SolveArgs, BoardTakesItsFileAfterAnEqualsSignToo) {
    // Only the first equals sign splits the argument: "--board=a=b" gives the file "a=b". The rest
    // is kept byte for byte, including the leading space of " x".
    const std::vector<std::pair<std::string, std::string>> table = {
        {"--board=board.txt", "board.txt"}, {"--board=-", "-"},   {"--board=a=b", "a=b"}, {"--board=--help", "--help"},
        {"--board=--board", "--board"},     {"--board= x", " x"},
    };
    for (const auto& [arg, file] : table) {
        const auto parsed = parseSolveArgs({arg});
        ASSERT_TRUE(parsed.args) << arg << ": " << parsed.error;
        EXPECT_EQ(parsed.args->action, SolveAction::completeBoard) << arg;
        EXPECT_EQ(parsed.args->boardFile, file) << arg;
    }
}

TEST(SolveArgs, CountTakesABoardBySizeAndGreenTileOrByFile) {
    // With a board file the dim stays 0 and greenX stays empty, since no size was given on the
    // command line.
    const struct {
        std::vector<std::string> args;
        int dim;
        std::optional<int> x;
        std::optional<std::string> file;
    } table[] = {
        {{"--count", "10", "4", "4"}, 10, 4, {}},
        {{"--count", "13"}, 13, {}, {}},
        {{"--count", "--board", "b.txt"}, 0, {}, "b.txt"},
        {{"--board", "-", "--count"}, 0, {}, "-"},
    };
    for (const auto& c : table) {
        const auto parsed = parseSolveArgs(c.args);
        ASSERT_TRUE(parsed.args) << c.args.back() << ": " << parsed.error;
        // --count decides the action even when --board is present, which alone would mean
        // completeBoard. The last row shows that their order does not matter.
        EXPECT_EQ(parsed.args->action, SolveAction::count);
        EXPECT_EQ(parsed.args->dim, c.dim);
        EXPECT_EQ(parsed.args->greenX, c.x);
        EXPECT_EQ(parsed.args->boardFile, c.file);
    }
}

TEST(SolveArgs, GradeTakesABoardFileAndExplainsWhenAsked) {
    // The second row puts --explain before --grade, so whether --explain has its partner can only
    // be judged once later arguments have been read.
    const struct {
        std::vector<std::string> args;
        bool explain;
    } table[] = {
        {{"--grade", "--board", "b.txt"}, false},
        {{"--board=b.txt", "--explain", "--grade"}, true},
    };
    for (const auto& c : table) {
        const auto parsed = parseSolveArgs(c.args);
        ASSERT_TRUE(parsed.args) << parsed.error;
        EXPECT_EQ(parsed.args->action, SolveAction::grade);
        EXPECT_EQ(parsed.args->boardFile, "b.txt");
        EXPECT_EQ(parsed.args->explain, c.explain);
    }
}

TEST(SolveArgs, GenerateTakesASizeALevelAndASeed) {
    // Level 2 is the default when --level is left out. Options may stand before, between or after
    // --generate and its DIM: in "--generate --seed 0 13" the 0 belongs to the seed and 13 is
    // still the size.
    const struct {
        std::vector<std::string> args;
        int dim;
        int level;
        // Optional because 0 is a valid seed: the row with "--seed 0" must differ from those with
        // no seed. The largest value, 18446744073709551615, needs the full unsigned 64 bits and
        // would not fit a signed type.
        std::optional<std::uint64_t> seed;
    } table[] = {
        {{"--generate", "10"}, 10, 2, {}},
        {{"--generate", "4", "--level", "1"}, 4, 1, {}},
        {{"--generate", "--seed", "0", "13"}, 13, 2, 0},
        {{"--generate", "7", "--seed", "18446744073709551615", "--level", "3"}, 7, 3, 18446744073709551615u},
        {{"--level", "3", "--generate", "5"}, 5, 3, {}},
        {{"--generate", "10", "--level=1", "--seed=5"}, 10, 1, 5},
        {{"--seed=18446744073709551615", "--generate", "4"}, 4, 2, 18446744073709551615u},
    };
    for (const auto& c : table) {
        const auto parsed = parseSolveArgs(c.args);
        ASSERT_TRUE(parsed.args) << c.args.back() << ": " << parsed.error;
        EXPECT_EQ(parsed.args->action, SolveAction::generate);
        EXPECT_EQ(parsed.args->dim, c.dim);
        EXPECT_EQ(parsed.args->level, c.level);
        EXPECT_EQ(parsed.args->seed, c.seed);
    }
}

TEST(SolveArgs, HelpAndVersionWinWhereverTheyStand) {
    // Bad arguments such as "foo" or "99" do not stop help or version from being found, wherever
    // they stand. Between the two the first one wins, so "--version --help" gives version. The
    // exception is a word taken as the file of --board, as tested above.
    const std::vector<std::pair<std::vector<std::string>, SolveAction>> table = {
        {{"--help"}, SolveAction::help},
        {{"-h"}, SolveAction::help},
        {{"13", "--help"}, SolveAction::help},
        {{"foo", "-h", "bar"}, SolveAction::help},
        {{"--board", "x", "--help"}, SolveAction::help},
        {{"--version"}, SolveAction::version},
        {{"99", "--version"}, SolveAction::version},
        {{"--version", "--help"}, SolveAction::version},
    };
    for (const auto& [args, action] : table) {
        const auto parsed = parseSolveArgs(args);
        ASSERT_TRUE(parsed.args) << args.front();
        EXPECT_EQ(parsed.args->action, action) << args.front();
    }
}

// Each bad argument is named in the message, quoted, with what is wrong
// with it; the arguments are checked in order before their count.
TEST(SolveArgs, RejectsBadArgumentsNamingTheProblem) {
    // Numbers fail in stages. Text that is no integer comes first, and "+10" counts as such; then
    // a leading zero, so "-04" is told to be -4 before it is found off the board; then the range.
    // For DIM, 0 and 14 are out of range while 6 and 12 are inside it but no board size. Values
    // too long for an integer, such as twenty nines, must be reported as out of range, not as
    // text. The seed limit is tested one step past the maximum, at 18446744073709551616.
    const std::vector<std::pair<std::vector<std::string>, std::string>> table = {
        {{}, "missing DIM"},
        {{"6"}, "DIM '6' is not a board size (4, 5, 7, 8, 10, 11 or 13)"},
        {{"12"}, "DIM '12' is not a board size"},
        {{"0"}, "DIM '0' is out of range (4, 5, 7, 8, 10, 11 or 13)"},
        {{"14"}, "DIM '14' is out of range"},
        {{"-4"}, "DIM '-4' is out of range"},
        {{"99999999999999999999"}, "DIM '99999999999999999999' is out of range (4, 5, 7, 8, 10, 11 or 13)"},
        {{"-99999999999999999999"}, "DIM '-99999999999999999999' is out of range"},
        {{"ten"}, "DIM 'ten' is not a number"},
        {{"10x"}, "DIM '10x' is not a number"},
        {{"+10"}, "DIM '+10' is not a number"},
        {{""}, "DIM '' is not a number"},
        {{"-"}, "DIM '-' is not a number"},
        {{"foo", "1"}, "DIM 'foo' is not a number"},
        {{"6", "1"}, "DIM '6' is not a board size"},
        {{"10", "5"}, "X given without Y"},
        {{"10", "a"}, "X 'a' is not a number"},
        {{"10", "5", "5", "1"}, "too many arguments: '1' after DIM X Y"},
        {{"10", "a", "5"}, "X 'a' is not a number"},
        {{"10", "5", "5.0"}, "Y '5.0' is not a number"},
        {{"10", "0", "5"}, "X '0' is off the 10 x 10 board (1 to 10)"},
        {{"10", "11", "5"}, "X '11' is off the 10 x 10 board"},
        {{"4", "1", "-1"}, "Y '-1' is off the 4 x 4 board (1 to 4)"},
        {{"13", "1", "99999999999999999999"}, "Y '99999999999999999999' is off the 13 x 13 board"},
        {{"--board"}, "--board without FILE"},
        {{"--board", "a", "b"}, "too many arguments: 'b' after --board FILE"},
        {{"--board", "a", "--board", "b"}, "'--board' given twice"},
        {{"13", "--board", "a"}, "'--board' cannot follow DIM"},
        {{"--board="}, "--board without FILE"},
        {{"--board=a", "b"}, "too many arguments: 'b' after --board FILE"},
        {{"--board=a", "--board", "b"}, "'--board' given twice"},
        {{"--board", "a", "--board=b"}, "'--board' given twice"},
        {{"13", "--board=a"}, "'--board' cannot follow DIM"},
        {{"--boards=a"}, "unknown option '--boards=a'"},
        {{"--bord"}, "unknown option '--bord'"},
        {{"-x", "13"}, "unknown option '-x'"},
        {{"13", "--", "1"}, "unknown option '--'"},
        {{"--count"}, "missing DIM"},
        {{"--count", "10", "4"}, "X given without Y"},
        {{"--count", "--count", "10"}, "'--count' given twice"},
        {{"10", "--count"}, "'--count' cannot follow DIM"},
        {{"--count", "--generate", "10"}, "'--count' and '--generate' cannot go together"},
        {{"--grade", "10"}, "'--grade' needs --board FILE"},
        {{"--grade", "--grade", "--board", "b"}, "'--grade' given twice"},
        {{"--count", "--grade", "--board", "b"}, "'--grade' cannot go with '--count'"},
        {{"--grade", "--generate", "10"}, "'--grade' cannot go with '--generate'"},
        {{"--board", "b", "--explain"}, "'--explain' needs --grade"},
        {{"--explain", "--explain", "--grade"}, "'--explain' given twice"},
        {{"--generate"}, "missing DIM"},
        {{"--generate", "6"}, "DIM '6' is not a board size"},
        {{"--generate", "10", "4", "4"}, "too many arguments: '4' after --generate DIM"},
        {{"--generate", "--board", "b.txt"}, "'--generate' cannot go with --board"},
        {{"--generate", "10", "--level"}, "--level without LEVEL"},
        {{"--generate", "10", "--seed"}, "--seed without SEED"},
        {{"--generate", "10", "--level", "0"}, "LEVEL '0' is not 1, 2, 3 or 4"},
        {{"--generate", "10", "--level", "2.0"}, "LEVEL '2.0' is not 1, 2, 3 or 4"},
        {{"--generate", "10", "--level", "1", "--level", "2"}, "'--level' given twice"},
        {{"--generate", "10", "--seed", "x"}, "SEED 'x' is not a number"},
        {{"--generate", "10", "--seed", ""}, "SEED '' is not a number"},
        {{"--generate", "10", "--seed", "-1"}, "SEED '-1' is out of range (0 to 18446744073709551615)"},
        {{"--generate", "10", "--seed", "18446744073709551616"}, "SEED '18446744073709551616' is out of range"},
        {{"--generate", "10", "--seed", "1", "--seed", "1"}, "'--seed' given twice"},
        {{"--generate", "10", "--level="}, "--level without LEVEL"},
        {{"--generate", "10", "--seed="}, "--seed without SEED"},
        {{"--generate", "10", "--level=5"}, "LEVEL '5' is not 1, 2, 3 or 4"},
        {{"--generate", "10", "--seed=x"}, "SEED 'x' is not a number"},
        {{"--generate", "10", "--level=1", "--level", "2"}, "'--level' given twice"},
        {{"--generate", "10", "--seed", "1", "--seed=1"}, "'--seed' given twice"},
        {{"--generate", "10", "--seeds=1"}, "unknown option '--seeds=1'"},
        {{"--generate", "10", "--seed", "05"}, "SEED '05' has a leading zero (write 5)"},
        {{"--generate", "10", "--seed=00"}, "SEED '00' has a leading zero (write 0)"},
        {{"010"}, "DIM '010' has a leading zero (write 10)"},
        {{"10", "04", "4"}, "X '04' has a leading zero (write 4)"},
        {{"10", "4", "-04"}, "Y '-04' has a leading zero (write -4)"},
        {{"10", "--level=2"}, "'--level' needs --generate"},
        {{"10", "--level", "2"}, "'--level' needs --generate"},
        {{"--count", "10", "--seed", "2"}, "'--seed' needs --generate"},
        {{"x\ny"}, "DIM 'x\\ny' is not a number"},
        {{"13", "\x1b[2J", "1"}, "X '\\x1b[2J' is not a number"},
    };
    for (const auto& [args, problem] : table) {
        const auto parsed = parseSolveArgs(args);
        EXPECT_FALSE(parsed.args) << problem;
        // A row may hold just part of the message, so a long tail such as the list of sizes need
        // not be repeated in every row.
        EXPECT_NE(parsed.error.find(problem), std::string::npos) << parsed.error;
        // "x\ny" is the row that matters here: its newline has to come out as a backslash and an
        // n, or one error would fill two lines.
        EXPECT_EQ(parsed.error.find('\n'), std::string::npos) << parsed.error;
    }
}

// Whatever the bytes, the quoted text is one printable line that shows
// them all; valid UTF-8 letters stay readable.
TEST(QuotedArgument, EscapesWhatCouldBreakOrHideTheLine) {
    const std::vector<std::pair<std::string, std::string>> table = {
        {"", "''"},
        {"plain 13", "'plain 13'"},
        {"a\nb", "'a\\nb'"},
        {"\t\r", "'\\t\\r'"},
        {"\x1b[31mred", "'\\x1b[31mred'"},
        {std::string("nul\0byte", 8), "'nul\\x00byte'"},
        {"\x7f", "'\\x7f'"},
        {"it's a\\b", "'it\\'s a\\\\b'"},
        {"b\xc3\xa9ton \xe2\x82\xac \xf0\x9f\x98\x80", "'b\xc3\xa9ton \xe2\x82\xac \xf0\x9f\x98\x80'"},
        {"\xff\xfe", "'\\xff\\xfe'"},
        {"\xc3", "'\\xc3'"},                             // cut short at the end
        {"\xc3(", "'\\xc3('"},                           // not followed by a continuation byte
        {"\xc0\xaf", "'\\xc0\\xaf'"},                    // overlong '/'
        {"\xed\xa0\x80", "'\\xed\\xa0\\x80'"},           // a surrogate
        {"\xf4\x90\x80\x80", "'\\xf4\\x90\\x80\\x80'"},  // past U+10FFFF
        {"\xc2\x9b"
         "2J",
         "'\\u009b2J'"},  // C1 control sequence introducer
        {"a\xe2\x80\xa8"
         "b",
         "'a\\u2028b'"},  // line separator
        {"\xe2\x80\xae"
         "txt.exe",
         "'\\u202etxt.exe'"},  // right-to-left override
    };
    // After a bad lead byte, reading resumes at the very next one: C3 followed by "(" escapes C3
    // alone and keeps the bracket.
    for (const auto& [raw, shown] : table) EXPECT_EQ(quotedText(raw), shown);
}

}  // namespace
}  // namespace vullo::test
