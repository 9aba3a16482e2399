// vullo-solve's --generate NAME and --daily [DATE]: the names and dates it
// takes, and the one line for those it refuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/puzzle/daily_puzzle.h"
#include "solve_args.h"

namespace vullo::test {
namespace {

// A NAME is either SIZE-LEVEL-NUMBER with an optional /GENERATOR, or a date that dailyPuzzle turns
// into such a name. Both options end in the same generate action.
TEST(SolveArgsNamed, generateTakesANameAndDailyADateOrNone) {
    struct Case {
        std::vector<std::string> args;
        // Stays empty for a bare --daily: parsing picks no day, so whoever uses the result must
        // cope with a missing name.
        std::optional<PuzzleName> name;
        // The same date gives the same name after either option, so this flag alone tells the two
        // requests apart.
        bool daily;
    };
    // dailyPuzzle counts days from 1970-01-01: 2026-01-01 is day 20454 and 16 December is 349 days
    // later, hence 20803. Without a suffix, 8-3-5 means puzzleGeneratorFirst.
    const Case cases[] = {
        {{"--generate", "10-2-48213/2"}, PuzzleName{10, 2, 48213, puzzleGeneratorGraded}, false},
        {{"--generate", "8-3-5"}, PuzzleName{8, 3, 5, puzzleGeneratorFirst}, false},
        {{"--generate", "2026-12-16"}, dailyPuzzle(20803), false},
        {{"--daily"}, std::nullopt, true},
        {{"--daily", "2026-12-16"}, dailyPuzzle(20803), true},
    };
    for (const Case& c : cases) {
        const ParsedSolveArgs parsed = parseSolveArgs(c.args);
        ASSERT_TRUE(parsed.args) << c.args[0] << ": " << parsed.error;
        EXPECT_EQ(parsed.args->action, SolveAction::generate);
        EXPECT_EQ(parsed.args->name, c.name) << c.args.back();
        EXPECT_EQ(parsed.args->daily, c.daily) << c.args.back();
    }
}

TEST(SolveArgsNamed, namesAndDatesThatGiveNoPuzzleAreOneLine) {
    // The label follows the option: a bad date is a NAME after --generate but a DATE after
    // --daily. An option after --daily is never read as its date.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--generate", "9-2-5/2"}, "NAME '9-2-5/2': no board is 9 \u00d7 9"},
        {{"--generate", "10-2-5/5"}, "NAME '10-2-5/5': this Vullo does not know generator 5"},
        {{"--generate", "4-3-5/2"}, "NAME '4-3-5/2': 4 \u00d7 4 reaches level 1"},
        {{"--generate", "10-x-5"}, "NAME '10-x-5': not a puzzle name (such as 10-2-48213/2 or 2026-12-16)"},
        {{"--generate", "2026-02-30"}, "NAME '2026-02-30': no such date"},
        {{"--generate", "10-2-5/2", "7"}, "too many arguments: '7' after --generate NAME"},
        {{"--generate", "10-2-5/2", "--level", "3"}, "'--level' cannot go with a puzzle's NAME"},
        {{"--daily", "2026-13-01"}, "DATE '2026-13-01' is not a date YYYY-MM-DD (1970-01-01 to 9999-12-31)"},
        {{"--daily", "2026-12-16", "x"}, "too many arguments: 'x' after --daily DATE"},
        {{"--daily", "--seed", "4"}, "'--seed' cannot go with --daily"},
        {{"--daily", "--daily"}, "'--daily' given twice"},
        {{"--daily", "--generate", "10"}, "'--daily' cannot go with '--generate'"},
        {{"--count", "--daily"}, "'--daily' cannot go with '--count'"},
        {{"10", "--daily"}, "'--daily' cannot follow DIM"},
    };
    for (const auto& [args, error] : cases) {
        const ParsedSolveArgs parsed = parseSolveArgs(args);
        EXPECT_FALSE(parsed.args) << error;
        // The whole message is compared, so any rewording must be repeated here.
        EXPECT_EQ(parsed.error, error);
    }
}

}  // namespace
}  // namespace vullo::test
