#include "solve_args.h"

#include <algorithm>
#include <charconv>

#include "core/board.h"

namespace vullo {

namespace {

std::optional<int> parseNumber(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc{} || ptr != end) return std::nullopt;
    return value;
}

ParsedSolveArgs fail(std::string problem) { return {std::nullopt, std::move(problem)}; }

}  // namespace

ParsedSolveArgs parseSolveArgs(const std::vector<std::string>& args) {
    if (args.empty()) return fail("missing DIM");
    if (args[0] == "--board") {
        if (args.size() == 1) return fail("--board without FILE");
        if (args.size() > 2) return fail("too many arguments");
        SolveArgs result;
        result.boardFile = args[1];
        return {result, {}};
    }
    if (args.size() == 2) return fail("X given without Y");
    if (args.size() > 3) return fail("too many arguments");

    const auto dim = parseNumber(args[0]);
    if (!dim) return fail("DIM is not a number: '" + args[0] + "'");
    const bool known = std::find(dimTable.begin() + 1, dimTable.end(), *dim) != dimTable.end();
    if (!known) return fail("DIM must be one of 4, 5, 7, 8, 10, 11, 13, not " + args[0]);

    SolveArgs result;
    result.dim = *dim;
    if (args.size() == 3) {
        const auto x = parseNumber(args[1]);
        const auto y = parseNumber(args[2]);
        if (!x) return fail("X is not a number: '" + args[1] + "'");
        if (!y) return fail("Y is not a number: '" + args[2] + "'");
        if (*x < 1 || *x > *dim || *y < 1 || *y > *dim)
            return fail("cell (" + args[1] + ", " + args[2] + ") is off the " + args[0] + " x " + args[0] + " board");
        result.greenX = *x;
        result.greenY = *y;
    }
    return {result, {}};
}

}  // namespace vullo
