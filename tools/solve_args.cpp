#include "solve_args.h"

#include <algorithm>
#include <charconv>

#include "argument_quote.h"
#include "core/board.h"

namespace vullo {

namespace {

constexpr const char* offeredSizes = "(4, 5, 7, 8, 10, 11 or 13)";

struct Number {
    enum Kind { notANumber, outOfRange, fits } kind;
    int value = 0;
};

// Decimal digits with an optional minus sign; a number too large for an
// int is still a number.
Number readNumber(const std::string& text) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    const char* digits = !text.empty() && text[0] == '-' ? begin + 1 : begin;
    const bool allDigits = digits != end && std::all_of(digits, end, [](char c) { return c >= '0' && c <= '9'; });
    if (!allDigits) return {Number::notANumber};
    int value = 0;
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc{} || ptr != end) return {Number::outOfRange};
    return {Number::fits, value};
}

// "-" alone names standard input and "-5" is a number; anything else
// starting with '-' is an option.
bool looksLikeOption(const std::string& arg) {
    return arg.size() > 1 && arg[0] == '-' && !(arg[1] >= '0' && arg[1] <= '9');
}

std::optional<std::string> dimProblem(const std::string& arg) {
    const Number n = readNumber(arg);
    if (n.kind == Number::notANumber) return "DIM " + quotedArgument(arg) + " is not a number";
    if (n.kind == Number::fits && std::find(dimTable.begin() + 1, dimTable.end(), n.value) != dimTable.end())
        return std::nullopt;
    const bool between = n.kind == Number::fits && n.value > dimTable[1] && n.value < dimTable.back();
    return "DIM " + quotedArgument(arg) + (between ? " is not a board size " : " is out of range ") + offeredSizes;
}

std::optional<std::string> cellProblem(const char* name, const std::string& arg, int dim) {
    const Number n = readNumber(arg);
    if (n.kind == Number::notANumber) return std::string(name) + " " + quotedArgument(arg) + " is not a number";
    if (n.kind == Number::fits && n.value >= 1 && n.value <= dim) return std::nullopt;
    const std::string size = std::to_string(dim);
    return std::string(name) + " " + quotedArgument(arg) + " is off the " + size + " x " + size + " board (1 to " + size + ")";
}

constexpr std::string_view boardEquals = "--board=";

// "--board=FILE": FILE, which may be empty.
std::optional<std::string> boardFileJoined(const std::string& arg) {
    if (arg.compare(0, boardEquals.size(), boardEquals) != 0) return std::nullopt;
    return arg.substr(boardEquals.size());
}

// A seed: decimal digits, 0 to 2^64 - 1.
std::optional<std::string> seedProblem(const std::string& arg, std::uint64_t& seed) {
    const char* begin = arg.data();
    const char* end = begin + arg.size();
    const char* digits = !arg.empty() && arg[0] == '-' ? begin + 1 : begin;
    if (digits == end || !std::all_of(digits, end, [](char c) { return c >= '0' && c <= '9'; }))
        return "SEED " + quotedArgument(arg) + " is not a number";
    const auto [ptr, ec] = std::from_chars(begin, end, seed);
    if (digits != begin || ec != std::errc{} || ptr != end)
        return "SEED " + quotedArgument(arg) + " is out of range (0 to 18446744073709551615)";
    return std::nullopt;
}

std::optional<std::string> levelProblem(const std::string& arg) {
    if (arg == "1" || arg == "2" || arg == "3") return std::nullopt;
    return "LEVEL " + quotedArgument(arg) + " is not 1, 2 or 3";
}

ParsedSolveArgs fail(std::string problem) { return {std::nullopt, std::move(problem)}; }

ParsedSolveArgs only(SolveAction action) {
    SolveArgs args;
    args.action = action;
    return {args, {}};
}

}  // namespace

ParsedSolveArgs parseSolveArgs(const std::vector<std::string>& args) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--board") {
            ++i;  // its FILE may be called anything
        } else if (args[i] == "--help" || args[i] == "-h") {
            return only(SolveAction::help);
        } else if (args[i] == "--version") {
            return only(SolveAction::version);
        }
    }

    SolveArgs result;
    std::size_t positional = 0;
    // --count or --generate, once, before DIM.
    std::optional<SolveAction> mode;
    bool levelGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--grade") {
            if (mode == SolveAction::grade) return fail("'--grade' given twice");
            if (mode)
                return fail(std::string("'--grade' cannot go with ") +
                            (mode == SolveAction::count ? "'--count'" : "'--generate'"));
            mode = SolveAction::grade;
            continue;
        }
        if (arg == "--explain") {
            if (result.explain) return fail("'--explain' given twice");
            result.explain = true;
            continue;
        }
        if ((arg == "--count" || arg == "--generate") && mode == SolveAction::grade)
            return fail("'--grade' cannot go with " + quotedArgument(arg));
        if (arg == "--count" || arg == "--generate") {
            const SolveAction m = arg == "--count" ? SolveAction::count : SolveAction::generate;
            if (mode == m) return fail(quotedArgument(arg) + " given twice");
            if (mode) return fail("'--count' and '--generate' cannot go together");
            if (positional > 0) return fail(quotedArgument(arg) + " cannot follow DIM");
            mode = m;
            continue;
        }
        if (arg == "--level" || arg == "--seed") {
            const bool level = arg == "--level";
            if (level ? levelGiven : result.seed.has_value()) return fail(quotedArgument(arg) + " given twice");
            if (i + 1 == args.size()) return fail(arg + (level ? " without LEVEL" : " without SEED"));
            const std::string& value = args[++i];
            std::uint64_t seed = 0;
            if (auto problem = level ? levelProblem(value) : seedProblem(value, seed)) return fail(std::move(*problem));
            if (level) {
                result.level = value[0] - '0';
                levelGiven = true;
            } else {
                result.seed = seed;
            }
            continue;
        }
        const std::optional<std::string> joined = boardFileJoined(arg);
        if (arg == "--board" || joined) {
            if (result.boardFile) return fail("'--board' given twice");
            if (positional > 0) return fail("'--board' cannot follow DIM");
            if (joined ? joined->empty() : i + 1 == args.size()) return fail("--board without FILE");
            result.action = SolveAction::completeBoard;
            result.boardFile = joined ? *joined : args[++i];
            continue;
        }
        if (looksLikeOption(arg)) return fail("unknown option " + quotedArgument(arg));
        if (result.boardFile) return fail("too many arguments: " + quotedArgument(arg) + " after --board FILE");
        std::optional<std::string> problem;
        switch (positional++) {
            case 0:
                problem = dimProblem(arg);
                if (!problem) result.dim = readNumber(arg).value;
                break;
            case 1:
                if (mode == SolveAction::generate)
                    return fail("too many arguments: " + quotedArgument(arg) + " after --generate DIM");
                problem = cellProblem("X", arg, result.dim);
                if (!problem) result.greenX = readNumber(arg).value;
                break;
            case 2:
                problem = cellProblem("Y", arg, result.dim);
                if (!problem) result.greenY = readNumber(arg).value;
                break;
            default: return fail("too many arguments: " + quotedArgument(arg) + " after DIM X Y");
        }
        if (problem) return fail(std::move(*problem));
    }
    if (mode == SolveAction::generate && result.boardFile) return fail("'--generate' cannot go with --board");
    if (result.explain && mode != SolveAction::grade) return fail("'--explain' needs --grade");
    if (mode == SolveAction::grade && !result.boardFile) return fail("'--grade' needs --board FILE");
    if (mode != SolveAction::generate && (levelGiven || result.seed))
        return fail(std::string(levelGiven ? "'--level'" : "'--seed'") + " needs --generate");
    if (!result.boardFile && positional == 0) return fail("missing DIM");
    if (positional == 2) return fail("X given without Y");
    if (mode) result.action = *mode;
    return {result, {}};
}

}  // namespace vullo
