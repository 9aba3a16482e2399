#include <gtest/gtest.h>

#include "solve_args.h"

namespace vullo::test {
namespace {

TEST(SolveArgs, AcceptsEverySizeWithAndWithoutAGreenTile) {
    for (const char* dim : {"4", "5", "7", "8", "10", "11", "13"}) {
        const auto plain = parseSolveArgs({dim});
        ASSERT_TRUE(plain.args) << dim;
        EXPECT_EQ(plain.args->dim, std::stoi(dim));
        EXPECT_FALSE(plain.args->greenX);
    }
    const auto corner = parseSolveArgs({"13", "13", "1"});
    ASSERT_TRUE(corner.args);
    EXPECT_EQ(corner.args->greenX, 13);
    EXPECT_EQ(corner.args->greenY, 1);
}

TEST(SolveArgs, BoardTakesAFileOrStandardInput) {
    for (const char* file : {"board.txt", "-", "--board"}) {
        const auto parsed = parseSolveArgs({"--board", file});
        ASSERT_TRUE(parsed.args) << file;
        EXPECT_EQ(parsed.args->boardFile, file);
    }
}

TEST(SolveArgs, RejectsBadArgumentsNamingTheProblem) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> table = {
        {{}, "missing DIM"},
        {{"6"}, "DIM must be one of"},
        {{"0"}, "DIM must be one of"},
        {{"-4"}, "DIM must be one of"},
        {{"ten"}, "DIM is not a number"},
        {{"10x"}, "DIM is not a number"},
        {{""}, "DIM is not a number"},
        {{"99999999999999999999"}, "DIM is not a number"},
        {{"10", "5"}, "X given without Y"},
        {{"10", "5", "5", "1"}, "too many arguments"},
        {{"10", "a", "5"}, "X is not a number"},
        {{"10", "5", "5.0"}, "Y is not a number"},
        {{"10", "0", "5"}, "off the 10 x 10 board"},
        {{"10", "11", "5"}, "off the 10 x 10 board"},
        {{"4", "1", "-1"}, "off the 4 x 4 board"},
        {{"--board"}, "--board without FILE"},
        {{"--board", "a", "b"}, "too many arguments"},
        {{"--bord"}, "DIM is not a number"},
    };
    for (const auto& [args, problem] : table) {
        const auto parsed = parseSolveArgs(args);
        EXPECT_FALSE(parsed.args);
        EXPECT_NE(parsed.error.find(problem), std::string::npos) << parsed.error;
    }
}

}  // namespace
}  // namespace vullo::test
