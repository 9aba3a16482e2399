// Command-line arguments of vullo-solve: DIM [X Y].
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace vullo {

struct SolveArgs {
    int dim = 0;
    std::optional<int> greenX;  // both set or both empty
    std::optional<int> greenY;
};

struct ParsedSolveArgs {
    std::optional<SolveArgs> args;
    std::string error;  // set when args is empty
};

inline constexpr const char* solveUsage = "usage: vullo-solve DIM [X Y]";

// args excludes the program name.
ParsedSolveArgs parseSolveArgs(const std::vector<std::string>& args);

}  // namespace vullo
