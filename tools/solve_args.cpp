/*
 * Turns the argument vector into a SolveArgs or a one-line problem. A first pass looks for help
 * and version; a second goes from left to right and fills the result, while mode and the count of
 * plain arguments decide what the next argument may be. Checks that need the whole command line
 * come after that loop. The helpers that check a value return an empty optional when it is good
 * and the problem's text otherwise, which the parser passes on through fail().
 */
#include "solve_args.h"

#include <algorithm>
#include <climits>

#include "core/board/quoted_text.h"
#include "core/board/board.h"
#include "core/puzzle/daily_puzzle.h"
#include "core/board/decimal_text.h"
#include "core/puzzle/puzzle_name_read.h"
#include "frontend/puzzle_texts.h"

namespace vullo {

namespace {

// value has a meaning only when kind is fits; otherwise it stays 0, so callers look at kind first.
struct Number {
    enum Kind { notANumber, outOfRange, fits } kind;
    int value = 0;
};

// A decimal number as readDecimal() reads it; one with a minus sign or
// too large for an int is still a number, out of range.
Number readNumber(const std::string& text) {
    const Decimal d = readDecimal(text, INT_MAX);
    if (d.kind == DecimalKind::number) return {Number::fits, static_cast<int>(d.value)};
    return {d.kind == DecimalKind::outOfRange ? Number::outOfRange : Number::notANumber};
}

// "is not a number", or how a number with a leading zero is written.
std::string notANumber(const std::string& arg) {
    const Decimal d = readDecimal(arg);
    if (d.kind != DecimalKind::leadingZero) return " is not a number";
    const std::size_t sign = arg[0] == '-' ? 1 : 0;
    // Skips the zeros after the sign but keeps one digit: "-007" has its first other digit at
    // index 3 and gives "-7"; "000" has none, so min() picks the last index, 2, and gives "0".
    const std::size_t first = std::min(arg.find_first_not_of('0', sign), arg.size() - 1);
    return " has a leading zero (write " + arg.substr(0, sign) + arg.substr(first) + ")";
}

// "-" alone names standard input and "-5" is a number; anything else
// starting with '-' is an option.
bool looksLikeOption(const std::string& arg) {
    return arg.size() > 1 && arg[0] == '-' && !(arg[1] >= '0' && arg[1] <= '9');
}

std::optional<std::string> dimProblem(const std::string& arg) {
    const Number n = readNumber(arg);
    if (n.kind == Number::notANumber) return "DIM " + quotedText(arg) + notANumber(arg);
    if (n.kind == Number::fits && isBoardSize(n.value)) return std::nullopt;
    // Picks the wording: a number strictly between dimTable[1] and the last size falls in a gap of
    // the table, while one outside, or one that did not fit an int, is out of range.
    const bool between = n.kind == Number::fits && n.value > dimTable[1] && n.value < dimTable.back();
    return "DIM " + quotedText(arg) + (between ? " is not a board size (" : " is out of range (") +
           std::string(boardSizesText) + ")";
}

// dim must already be checked, as it is the upper bound. With dim 7, 1 to 7 pass, while 0, 8 and
// -1 are off the board.
std::optional<std::string> cellProblem(const char* name, const std::string& arg, int dim) {
    const Number n = readNumber(arg);
    if (n.kind == Number::notANumber) return std::string(name) + " " + quotedText(arg) + notANumber(arg);
    if (n.kind == Number::fits && n.value >= 1 && n.value <= dim) return std::nullopt;
    const std::string size = std::to_string(dim);
    return std::string(name) + " " + quotedText(arg) + " is off the " + size + " x " + size + " board (1 to " + size +
           ")";
}

// Whether args[i] is the option name, which takes a value: "--name
// VALUE" (i then steps to VALUE) or "--name=VALUE". The value is empty
// when there is none ("--name" last, or "--name=").
bool optionWithValue(const std::vector<std::string>& args, std::size_t& i, std::string_view name,
                     std::optional<std::string>& value) {
    const std::string& arg = args[i];
    if (arg == name) {
        value = i + 1 < args.size() ? std::optional(args[++i]) : std::nullopt;
        return true;
    }
    // The character after the name must be '=', so "--seeds" is not taken for "--seed". In
    // "--seed=5" the '=' is at index 6 and the value starts at 7.
    if (arg.size() <= name.size() || !arg.starts_with(name) || arg[name.size()] != '=') return false;
    value = arg.substr(name.size() + 1);
    if (value->empty()) value.reset();
    return true;
}

// A seed: 0 to 2^64 - 1.
std::optional<std::string> seedProblem(const std::string& arg, std::uint64_t& seed) {
    // Read without the int limit, as a seed uses all 64 bits. seed is written only once the number
    // is accepted.
    const Decimal d = readDecimal(arg);
    if (d.kind == DecimalKind::outOfRange)
        return "SEED " + quotedText(arg) + " is out of range (0 to 18446744073709551615)";
    if (d.kind != DecimalKind::number) return "SEED " + quotedText(arg) + notANumber(arg);
    seed = d.value;
    return std::nullopt;
}

std::optional<std::string> levelProblem(const std::string& arg) {
    if (arg == "1" || arg == "2" || arg == "3" || arg == "4") return std::nullopt;
    return "LEVEL " + quotedText(arg) + " is not 1, 2, 3 or 4";
}

// Why a NAME opens no puzzle, in the words the window's status line has
// for it in English.
std::string nameProblem(const std::string& arg, const PuzzleNameRead& read) {
    std::string why = *frontend::puzzleStatusText(puzzleNameProblemMessage(read), frontend::Wording::keys,
                                                  *frontend::findLanguage("en"));
    constexpr std::string_view prefix = "no puzzle: ";
    if (why.starts_with(prefix)) why = why.substr(prefix.size());
    return "NAME " + quotedText(arg) + ": " + why;
}

ParsedSolveArgs fail(std::string problem) { return {std::nullopt, std::move(problem)}; }

ParsedSolveArgs only(SolveAction action) {
    SolveArgs args;
    args.action = action;
    return {args, {}};
}

}  // namespace

ParsedSolveArgs parseSolveArgs(const std::vector<std::string>& args) {
    // This pass runs before anything is checked, so "--help" after a bad argument still gives the
    // help.
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--board") {
            // "--board=--help" needs no such step, being one argument that equals neither option.
            // With "--board" last, i passes the end and the loop stops.
            ++i;  // its FILE may be called anything
        } else if (args[i] == "--help" || args[i] == "-h") {
            return only(SolveAction::help);
        } else if (args[i] == "--version") {
            return only(SolveAction::version);
        }
    }

    SolveArgs result;
    // Counts the plain arguments taken so far; a NAME or DATE counts too, in the place of DIM.
    std::size_t positional = 0;
    // --count or --generate, once, before DIM.
    std::optional<SolveAction> mode;
    bool levelGiven = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Must come before the checks of mode: --daily sets mode to generate, so "--daily
        // --generate" would otherwise be reported as "--generate" given twice.
        if (result.daily && (arg == "--grade" || arg == "--count" || arg == "--generate"))
            return fail("'--daily' cannot go with " + quotedText(arg));
        if (arg == "--daily") {
            if (result.daily) return fail("'--daily' given twice");
            if (mode)
                return fail("'--daily' cannot go with " + quotedText(mode == SolveAction::count      ? "--count"
                                                                     : mode == SolveAction::generate ? "--generate"
                                                                                                     : "--grade"));
            if (positional > 0) return fail("'--daily' cannot follow DIM");
            result.daily = true;
            mode = SolveAction::generate;
            continue;
        }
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
            return fail("'--grade' cannot go with " + quotedText(arg));
        if (arg == "--count" || arg == "--generate") {
            const SolveAction m = arg == "--count" ? SolveAction::count : SolveAction::generate;
            if (mode == m) return fail(quotedText(arg) + " given twice");
            if (mode) return fail("'--count' and '--generate' cannot go together");
            // mode decides whether the first plain argument can be a NAME or has to be a DIM, so
            // it must be known before one is taken.
            if (positional > 0) return fail(quotedText(arg) + " cannot follow DIM");
            mode = m;
            continue;
        }
        std::optional<std::string> value;
        // When the name does not match, optionWithValue() leaves i and value alone, so the next
        // name can be tried on the same argument.
        const bool level = optionWithValue(args, i, "--level", value);
        if (level || optionWithValue(args, i, "--seed", value)) {
            const std::string name = level ? "--level" : "--seed";
            // level has a default, so levelGiven is needed to tell "--level 2" from no level at
            // all.
            if (level ? levelGiven : result.seed.has_value()) return fail(quotedText(name) + " given twice");
            if (!value) return fail(name + (level ? " without LEVEL" : " without SEED"));
            std::uint64_t seed = 0;
            if (auto problem = level ? levelProblem(*value) : seedProblem(*value, seed))
                return fail(std::move(*problem));
            if (level) {
                // levelProblem() let through a single character from '1' to '4', so '3' - '0'
                // gives 3.
                result.level = (*value)[0] - '0';
                levelGiven = true;
            } else {
                result.seed = seed;
            }
            continue;
        }
        if (optionWithValue(args, i, "--board", value)) {
            if (result.boardFile) return fail("'--board' given twice");
            if (positional > 0) return fail("'--board' cannot follow DIM");
            if (!value) return fail("--board without FILE");
            result.action = SolveAction::completeBoard;
            result.boardFile = *value;
            continue;
        }
        if (looksLikeOption(arg)) return fail("unknown option " + quotedText(arg));
        if (result.boardFile) return fail("too many arguments: " + quotedText(arg) + " after --board FILE");
        // --generate NAME and --daily DATE.
        if (mode == SolveAction::generate && (result.daily || arg.find('-') != std::string::npos)) {
            if (positional++ > 0)
                return fail("too many arguments: " + quotedText(arg) +
                            (result.daily ? " after --daily DATE" : " after --generate NAME"));
            if (result.daily) {
                const auto day = readDate(arg);
                if (!day)
                    return fail("DATE " + quotedText(arg) + " is not a date YYYY-MM-DD (1970-01-01 to 9999-12-31)");
                result.name = dailyPuzzle(*day);
            } else {
                const PuzzleNameRead read = readPuzzleName(arg);
                if (!read.name) return fail(nameProblem(arg, read));
                result.name = read.name;
            }
            continue;
        }
        // A NAME has already moved positional to 1, so "--generate 10-2-48213/2 7" would otherwise
        // reach case 1 and be told about DIM.
        if (result.name) return fail("too many arguments: " + quotedText(arg) + " after --generate NAME");
        std::optional<std::string> problem;
        // The label is the count before this argument. DIM comes first, since X and Y are checked
        // against result.dim.
        switch (positional++) {
            case 0:
                problem = dimProblem(arg);
                if (!problem) result.dim = readNumber(arg).value;
                break;
            case 1:
                if (mode == SolveAction::generate)
                    return fail("too many arguments: " + quotedText(arg) + " after --generate DIM");
                problem = cellProblem("X", arg, result.dim);
                if (!problem) result.greenX = readNumber(arg).value;
                break;
            case 2:
                problem = cellProblem("Y", arg, result.dim);
                if (!problem) result.greenY = readNumber(arg).value;
                break;
            default: return fail("too many arguments: " + quotedText(arg) + " after DIM X Y");
        }
        if (problem) return fail(std::move(*problem));
    }
    // Whether options fit together is settled here, since the loop takes --seed before or after
    // --generate and --explain before or after --grade.
    if (mode == SolveAction::generate && result.boardFile) return fail("'--generate' cannot go with --board");
    if (result.explain && mode != SolveAction::grade) return fail("'--explain' needs --grade");
    if (mode == SolveAction::grade && !result.boardFile) return fail("'--grade' needs --board FILE");
    if (mode != SolveAction::generate && (levelGiven || result.seed))
        return fail(std::string(levelGiven ? "'--level'" : "'--seed'") + " needs --generate");
    if ((result.name || result.daily) && (levelGiven || result.seed))
        return fail(std::string(levelGiven ? "'--level'" : "'--seed'") +
                    (result.daily ? " cannot go with --daily" : " cannot go with a puzzle's NAME"));
    // A NAME was counted in positional, and --daily may stand alone for today's puzzle, so neither
    // lacks a DIM.
    if (!result.boardFile && positional == 0 && !result.daily) return fail("missing DIM");
    if (positional == 2) return fail("X given without Y");
    // Replaces completeBoard: "--count --board FILE" ends as count with boardFile set. Without a
    // mode the action stays search or completeBoard.
    if (mode) result.action = *mode;
    return {result, {}};
}

}  // namespace vullo
