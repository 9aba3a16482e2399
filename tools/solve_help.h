// What vullo-solve --help prints.
#pragma once

#include <string_view>

#include "core/board/board.h"

namespace vullo {

// Written out in one piece for --help, so each literal ends its line with its own newline. The
// parser does not read this text: a change to an option, the default level 2 or the seed range up
// to 2^64 - 1 has to be made in the parser and here. The square of each size listed leaves 1 when
// divided by 3, the cell of the green tile: 7 x 7 has 49 cells, so a full covering has (49 - 1) /
// 3 = 16 tiles. T can be higher, as it counts tiles the search took back.
inline constexpr const char* solveHelp =
    "usage: vullo-solve DIM [X Y]\n"
    "       vullo-solve --board FILE\n"
    "       vullo-solve --count DIM [X Y] | --count --board FILE\n"
    "       vullo-solve --grade [--explain] --board FILE\n"
    "       vullo-solve --generate DIM [--level 1|2|3] [--seed S]\n"
    "       vullo-solve --generate NAME | --daily [YYYY-MM-DD]\n"
    "\n"
    "Covers a DIM x DIM board (DIM 4, 5, 7, 8, 10, 11 or 13) with 1 x 3 tiles\n"
    "around a green tile at column X, row Y (1 to DIM from the top left; no\n"
    "green tile without X Y), by exhaustive search.\n"
    "\n"
    "  --board FILE  complete the board in FILE (- reads standard input),\n"
    "                keeping its green tile and its tiles\n"
    "  --count       print the number of coverings of the board instead,\n"
    "                as 'coverings=C'\n"
    "  --grade       print the board's grade, 'grade=L': the rules a player\n"
    "                needs, 1 (A: a cell with one way), 2 (A and B: regions)\n"
    "                or 3 (A, B and C: one step ahead), 4 beyond them;\n"
    "                'grade=none' without a covering, 'grade=many' with more\n"
    "  --explain     with --grade: one line per deduction, in order\n"
    "  --generate    print a new puzzle of size DIM in the board text: exactly\n"
    "                one covering completes it, and its tiles are given; its\n"
    "                seed goes to standard error as 'seed=S'\n"
    "  --level L     the puzzle's level, its grade (2 the default); 4 x 4\n"
    "                and 5 x 5 reach level 1, 7, 8 and 10 level 2, 11 and 13\n"
    "                level 3; above that the highest is made, said on\n"
    "                standard error\n"
    "  --seed S      the puzzle's seed (0 to 18446744073709551615); the same\n"
    "                size, level and seed give the same puzzle\n"
    "  --generate NAME  print the puzzle a name gives, as the game shows it:\n"
    "                10-2-48213/2 (size, level, seed, generator) or a date;\n"
    "                its name goes to standard error as 'name=NAME'\n"
    "  --daily [YYYY-MM-DD]  print the puzzle of the day (UTC), today's\n"
    "                without a date: Monday 7 x 7 level 1, Tuesday 8 x 8\n"
    "                level 2, Wednesday 10 x 10 level 2, Thursday 11 x 11\n"
    "                level 2, Friday 11 x 11 level 3, weekend 13 x 13 level 3\n"
    "  -h, --help    show this help\n"
    "  --version     show the version\n"
    "An option's value may also follow an equals sign: --seed=S.\n"
    "\n"
    "Output: a line 'result=R tiles=T ms=M', then the board, one line per row.\n"
    "  R  1 solved, 0 no covering exists, 2 stopped by Ctrl+C\n"
    "  T  tiles laid, the ones taken back included\n"
    "  M  milliseconds the search took\n"
    "  board: G green tile, <-> horizontal tile, ^ | v vertical tile, . empty\n"
    "Progress is shown on standard error when it is a terminal.\n"
    "\n"
    "Exit status: 0 result written, 1 it could not be written or memory ran\n"
    "out, 2 bad arguments or board file, 130 interrupted by Ctrl+C (the result\n"
    "so far is written).\n";

// Checked while compiling: find() gives npos when the list of sizes is not in the help, and the
// build stops. dimProblem() prints the same boardSizesText, so the help and the error message name
// the same sizes. The list has to stand unbroken in the help, as a line break inside it would hide
// it from find(). The sizes under --level and --daily are outside this test and are kept in step
// by hand.
static_assert(std::string_view(solveHelp).find(boardSizesText) != std::string_view::npos,
              "the help names the board sizes");

}  // namespace vullo
