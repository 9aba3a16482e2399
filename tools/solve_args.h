// Command-line arguments of vullo-solve: DIM [X Y], or --board FILE.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vullo {

struct SolveArgs {
    int dim = 0;
    std::optional<int> greenX;  // both set or both empty
    std::optional<int> greenY;
    // With --board: the file holding the board to complete ("-" for
    // standard input); dim and the green tile are then the file's.
    std::optional<std::string> boardFile;
};

struct ParsedSolveArgs {
    std::optional<SolveArgs> args;
    std::string error;  // set when args is empty
};

inline constexpr const char* solveUsage = "usage: vullo-solve DIM [X Y] | vullo-solve --board FILE";

// args excludes the program name.
ParsedSolveArgs parseSolveArgs(const std::vector<std::string>& args);

}  // namespace vullo
