// Command-line arguments of vullo-solve: DIM [X Y], --board FILE (or
// --board=FILE), --count with either, --grade [--explain] with --board,
// --generate DIM [--level L] [--seed S], --generate NAME, --daily [DATE],
// --help, --version.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/puzzle/puzzle_name.h"

namespace vullo {

enum class SolveAction { search, completeBoard, count, grade, generate, help, version };

struct SolveArgs {
    SolveAction action = SolveAction::search;
    int dim = 0;
    std::optional<int> greenX;  // both set or both empty
    std::optional<int> greenY;
    // With --board: the file holding the board to complete ("-" for
    // standard input); dim and the green tile are then the file's.
    std::optional<std::string> boardFile;
    // With --generate: the puzzle's level, and its seed unless the program
    // is to pick one.
    int level = 2;
    std::optional<std::uint64_t> seed;
    // With --generate NAME or --daily DATE: the puzzle named (and then no
    // dim, level or seed). --daily alone names today's, which the program
    // finds from its clock.
    std::optional<PuzzleName> name;
    bool daily = false;
    // With --grade: a line for every deduction as well.
    bool explain = false;
};

struct ParsedSolveArgs {
    std::optional<SolveArgs> args;
    // Set when args is empty: one line that names the first bad argument
    // (quoted, see quotedText()) and says what is wrong with it.
    std::string error;
};

inline constexpr const char* solveUsage = "usage: vullo-solve DIM [X Y] | vullo-solve --board FILE (--help for more)";

// args excludes the program name. --help (-h) or --version anywhere except
// as the FILE of --board wins over everything else; otherwise the
// arguments are checked in order and the first problem is reported, and
// only then a missing one.
ParsedSolveArgs parseSolveArgs(const std::vector<std::string>& args);

}  // namespace vullo
