// vullo-solve run as a child process through pipes: what it writes, where,
// and its exit status.
#include <gtest/gtest.h>

#include <algorithm>

#include "cli/solver_child.h"

namespace vullo::test {
namespace {

constexpr const char* usageLine = "usage: vullo-solve DIM [X Y]";

// A board the search covers at once leaves the process nothing else to do.
// A start-up calibration of a cycle counter spins for half a second of
// processor time; the bound is processor time, which a loaded machine does
// not stretch, with room for a sanitizer build.
TEST(SolverProcess, BoardSolvedAtOnceSpendsNoTimeOnStartUp) {
    const ChildOutcome run = runSolver({"13", "7", "7"});
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.out.rfind("result=1 tiles=56 ms=", 0), 0u) << run.out;
    EXPECT_LT(run.cpuSeconds, 0.25);
}

TEST(SolverProcess, HelpAndVersionGoToStandardOutput) {
    const ChildOutcome help = runSolver({"--help"});
    EXPECT_EQ(help.exitStatus, 0);
    EXPECT_EQ(help.out.rfind(usageLine, 0), 0u) << help.out;
    for (const char* part : {"--board FILE", "result=R tiles=T ms=M", "Exit status", "130"})
        EXPECT_NE(help.out.find(part), std::string::npos) << part;
    EXPECT_EQ(help.err, "");
    for (const std::vector<std::string>& same : {std::vector<std::string>{"-h"}, {"13", "1", "--help"}, {"x", "-h"}}) {
        const ChildOutcome run = runSolver(same);
        EXPECT_EQ(run.exitStatus, 0) << same.front();
        EXPECT_EQ(run.out, help.out) << same.front();
    }

    const ChildOutcome version = runSolver({"--version"});
    EXPECT_EQ(version.exitStatus, 0);
    EXPECT_EQ(version.out, "vullo-solve " VULLO_EXPECTED_VERSION "\n");
    EXPECT_EQ(version.err, "");
}

// One line on standard error, naming the argument with its control bytes
// escaped, saying what is wrong with it; exit status 2 and no output.
TEST(SolverProcess, EachBadArgumentGetsOneLineThatNamesIt) {
    struct Case {
        std::vector<std::string> args;
        std::string problem;
        bool withUsage;
    };
    const std::vector<Case> table = {
        {{"foo", "1"}, "DIM 'foo' is not a number", true},
        {{"99999999999999999999"}, "DIM '99999999999999999999' is out of range (4, 5, 7, 8, 10, 11 or 13)", true},
        {{"9"}, "DIM '9' is not a board size", true},
        {{"13", "1\n2", "3"}, "X '1\\n2' is not a number", true},
        {{"13", "1", "\x1b[2J\r\x07"}, "Y '\\x1b[2J\\r\\x07' is not a number", true},
        {{"13", "\xff\xc3", "1"}, "X '\\xff\\xc3' is not a number", true},
        {{"13", "14", "1"}, "X '14' is off the 13 x 13 board (1 to 13)", true},
        {{"--foo"}, "unknown option '--foo'", true},
        {{"-x", "13"}, "unknown option '-x'", true},
        {{"13", "1", "1", "\n"}, "too many arguments: '\\n'", true},
        {{"--board", "no\nsuch\tfile"}, "cannot open 'no\\nsuch\\tfile': No such file or directory", false},
    };
    for (const Case& c : table) {
        const ChildOutcome run = runSolver(c.args);
        EXPECT_EQ(run.exitStatus, 2) << c.problem;
        EXPECT_EQ(run.out, "") << c.problem;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_EQ(run.err.back(), '\n') << run.err;
        EXPECT_EQ(run.err.find_first_of("\r\x1b\x07"), std::string::npos) << run.err;
        EXPECT_EQ(run.err.rfind("vullo-solve: " + c.problem, 0), 0u) << run.err;
        EXPECT_EQ(run.err.find(usageLine) != std::string::npos, c.withUsage) << run.err;
    }
}

TEST(SolverProcess, CompletesABoardFromStandardInput) {
    const ChildOutcome run = runSolver({"--board", "-"}, "G...\n...^\n...|\n...v\n");
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.out.substr(0, run.out.find(" ms=")), "result=1 tiles=4");
    EXPECT_EQ(run.out.substr(run.out.find('\n') + 1), "G<->\n<->^\n<->|\n<->v\n");
    EXPECT_EQ(run.err, "");
}

// The board of CompletesABoardFromStandardInput as editors save it.
TEST(SolverProcess, ReadsABoardAsEditorsWriteIt) {
    for (const char* input : {"\xEF\xBB\xBFG...  \r\n...^\t\r\n...|\r\n...v\r\n\r\n\r\n",
                              "G...\r\n...^\r\n...|\r\n...v", "G...\n...^ \n...|\n...v\n\n"}) {
        const ChildOutcome run = runSolver({"--board", "-"}, input);
        EXPECT_EQ(run.exitStatus, 0) << run.err;
        EXPECT_EQ(run.out.substr(0, run.out.find(" ms=")), "result=1 tiles=4") << input;
        EXPECT_EQ(run.out.substr(run.out.find('\n') + 1), "G<->\n<->^\n<->|\n<->v\n") << input;
        EXPECT_EQ(run.err, "");
    }
}

// The whole line for a board that is not one: the place counted in
// characters, the character named once, counts with their nouns.
TEST(SolverProcess, NamesWhereABoardFileGoesWrong) {
    const std::string cells = "; a cell is one of . G < - > ^ | v";
    const std::vector<std::pair<std::string, std::string>> table = {
        {"G..\xC3\xA9\n....\n....\n....\n", "line 1, column 4: unknown character '\xC3\xA9' (U+00E9)" + cells},
        {"\xC3\xA9....\n....\n....\n....\n",
         "line 1, column 5: the row goes on past 4 cells; the board is 4 cells wide"},
        {"G..\xE9\n....\n....\n....\n", "line 1, column 4: byte 0xE9 (not UTF-8)" + cells},
        {"....\n.\n....\n....\n", "line 2, column 2: the row ends after 1 cell; the board is 4 cells wide"},
        {"\xEF\xBB\xBF.....\r\n....\r\n....\r\n....\r\n",
         "line 1, column 5: the row goes on past 4 cells; the board is 4 cells wide"},
        {"....\r\n....\r\n....\r\n", "line 4, column 1: the board ends after 3 rows; a board 4 wide has 4 rows"},
        {"G...\n....\n....\n....\n" + std::string(70000, '\n'), "longer than 65536 bytes, too long for a board"},
    };
    for (const auto& [input, problem] : table) {
        const ChildOutcome run = runSolver({"--board", "-"}, input);
        EXPECT_EQ(run.exitStatus, 2) << problem;
        EXPECT_EQ(run.out, "") << problem;
        EXPECT_EQ(run.err, "vullo-solve: standard input: " + problem + "\n");
    }
}

}  // namespace
}  // namespace vullo::test
