// vullo-solve DIM [X Y]: runs the program's search headless on a DIM x DIM
// board with the green tile at column X, row Y (no green tile without X Y),
// and prints "result=R tiles=T ms=M" followed by the final board.
//
// vullo-solve --board FILE (- for standard input): reads a board in the
// text this program prints, keeps its green tile and its tiles, completes
// it, and prints the same: the result line and the completed board (the
// board as read when there is no covering).
//
// vullo-solve --count DIM [X Y] or --count --board FILE: prints the number
// of coverings of that board, "coverings=C".
//
// vullo-solve --generate DIM [--level L] [--seed S]: prints a puzzle in the
// board text (every tile on it is given), and "seed=S" on standard error
// (the expert puzzle's seed among the expert seeds, puzzle.h).
//
// Ctrl+C: the search stops at its next report point and prints result=2
// with the board as far as it got; a search not yet started is not started.
// The completion of --board is exact and short and is not stopped part way;
// Ctrl+C while its board is read ends the program without output. Either
// way the exit status is then 130. Out of memory, it says so in one line
// and exits with status 1. Exit statuses: output.h.
#include <unistd.h>

#include <chrono>
#include <new>
#include <random>
#include <string>

#include "board_file.h"
#include "core/board/board_text.h"
#include "core/search/complete.h"
#include "core/covering/covering_count.h"
#include "core/puzzle/daily_puzzle.h"
#include "core/puzzle/puzzle_name_read.h"
#include "core/puzzle/reasoning.h"
#include "core/puzzle/puzzle.h"
#include "core/board/puzzle_random.h"
#include "core/search/solver.h"
#include "interrupt_flag.h"
#include "output.h"
#include "solve_args.h"
#include "solve_help.h"
#include "terminal_host.h"
#include "frontend/calendar.h"
#include "frontend/status_texts.h"

namespace {

using Stopwatch = std::chrono::steady_clock;

std::int64_t microsecondsSince(Stopwatch::time_point start) {
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(Stopwatch::now() - start).count();
    return (ns + 500) / 1000;
}

vullo::ExitStatus printResult(int result, std::uint64_t tilesLaid, std::int64_t us, const vullo::BoardModel& board) {
    const std::string text = "result=" + std::to_string(result) + " tiles=" + std::to_string(tilesLaid) +
                             " ms=" + vullo::frontend::millisecondsText(us) + '\n' + vullo::boardToText(board);
    const vullo::ExitStatus written = vullo::writeOutput(text, "the result");
    if (written != vullo::exitDone) return written;
    return vullo::interruptRequested() ? vullo::exitInterrupted : vullo::exitDone;
}

vullo::ExitStatus searchBoard(const vullo::SolveArgs& args) {
    vullo::BoardModel board = vullo::emptyBoardOfSize(static_cast<vullo::u8>(args.dim));
    if (args.greenX) board.setGreen(*args.greenX, *args.greenY);
    if (vullo::interruptRequested()) return printResult(vullo::resultAborted, 0, 0, board);

    vullo::SearchOutcome outcome;
    std::int64_t us = 0;
    {
        vullo::TerminalHost host(isatty(STDERR_FILENO) != 0);
        const auto start = Stopwatch::now();
        outcome = vullo::search(board, host);
        us = microsecondsSince(start);
    }
    return printResult(outcome.result, outcome.tilesLaid, us, board);
}

vullo::ExitStatus completeBoardFile(const std::string& path) {
    vullo::BoardFile file = vullo::readBoardFile(path, vullo::interruptRequested);
    if (file.interrupted) return vullo::exitInterrupted;
    if (!file.board) {
        vullo::complain(file.error);
        return vullo::exitBadInput;
    }
    vullo::BoardModel& board = *file.board;
    const auto start = Stopwatch::now();
    const vullo::Completion completion = vullo::completeBoard(board);
    const std::int64_t us = microsecondsSince(start);
    for (const vullo::Tile& t : completion.tiles) board.layTile(t.kind, t.x, t.y);
    return printResult(completion.solved() ? vullo::resultSolved : vullo::resultNoSolution, completion.tilesLaid, us,
                       board);
}

vullo::ExitStatus printCount(const vullo::BoardModel& board) {
    const std::string text = "coverings=" + std::to_string(vullo::countCoverings(board)) + '\n';
    const vullo::ExitStatus written = vullo::writeOutput(text, "the count");
    if (written != vullo::exitDone) return written;
    return vullo::interruptRequested() ? vullo::exitInterrupted : vullo::exitDone;
}

vullo::ExitStatus countCoverings(const vullo::SolveArgs& args) {
    if (!args.boardFile) {
        vullo::BoardModel board = vullo::emptyBoardOfSize(static_cast<vullo::u8>(args.dim));
        if (args.greenX) board.setGreen(*args.greenX, *args.greenY);
        return printCount(board);
    }
    vullo::BoardFile file = vullo::readBoardFile(*args.boardFile, vullo::interruptRequested);
    if (file.interrupted) return vullo::exitInterrupted;
    if (!file.board) {
        vullo::complain(file.error);
        return vullo::exitBadInput;
    }
    return printCount(*file.board);
}

std::string cellName(int x, int y) { return "(" + std::to_string(x) + "," + std::to_string(y) + ")"; }

std::string tileName(const vullo::Tile& t) {
    return std::string(1, t.kind) + std::to_string(t.x) + "," + std::to_string(t.y);
}

// One deduction as a line: the rule, the tile, the reason.
std::string deductionLine(const vullo::Deduction& d) {
    static constexpr const char* rules[] = {"A", "B", "C", "D"};
    std::string line =
        std::string(rules[static_cast<int>(d.rule)]) + " " + tileName(d.tile) + (d.lays ? " laid: " : " out: ");
    if (d.lays) return line + cellName(d.cells[0].x, d.cells[0].y) + " has one way\n";
    if (!d.chain.empty()) {
        line += "after";
        for (const vullo::Tile& t : d.chain) line += " " + tileName(t);
        line += ", ";
    }
    line += "leaves ";
    if (d.reason == vullo::Reason::dryCell) return line + cellName(d.cells[0].x, d.cells[0].y) + " without a tile\n";
    line += "a region of " + std::to_string(d.cells.size()) + " cells:";
    for (const vullo::Cell& c : d.cells) line += " " + cellName(c.x, c.y);
    return line + "\n";
}

vullo::ExitStatus gradeBoardFile(const vullo::SolveArgs& args) {
    vullo::BoardFile file = vullo::readBoardFile(*args.boardFile, vullo::interruptRequested);
    if (file.interrupted) return vullo::exitInterrupted;
    if (!file.board) {
        vullo::complain(file.error);
        return vullo::exitBadInput;
    }
    const vullo::BoardModel& board = *file.board;
    std::string text;
    switch (board.greenPlaced ? vullo::coveringsUpToTwo(board) : vullo::Coverings::none) {
        case vullo::Coverings::none: text = "grade=none\n"; break;
        case vullo::Coverings::many: text = "grade=many\n"; break;
        case vullo::Coverings::one: {
            const vullo::ReasoningDepth depth = vullo::depthOf(board);
            text = "grade=" + std::to_string(depth.grade);
            if (depth.grade >= 1 && depth.grade <= vullo::gradeTop)
                text += " depth=" + std::to_string(depth.topDeductions) +
                        " before=" + std::to_string(depth.laidBefore) + " given=" + std::to_string(depth.givenTiles);
            text += "\n";
            if (args.explain)
                for (const vullo::Deduction& d : vullo::explainBoard(board)) text += deductionLine(d);
            break;
        }
    }
    const vullo::ExitStatus written = vullo::writeOutput(text, "the grade");
    if (written != vullo::exitDone) return written;
    return vullo::interruptRequested() ? vullo::exitInterrupted : vullo::exitDone;
}

// A seed the program picks: short enough to pass on.
std::uint64_t freshSeed() {
    std::random_device device;
    const std::uint64_t entropy = std::uint64_t{device()} << 32 | device();
    return vullo::PuzzleRandom(entropy).below(vullo::puzzleSeedLimit);
}

// --generate NAME and --daily [DATE]: the named puzzle, its name on
// standard error.
// A clock off the calendar gives the daily of the calendar's end it lies
// beyond, as the window and the page do, and says so.
vullo::ExitStatus generateNamedPuzzle(const vullo::SolveArgs& args) {
    const std::int64_t clock = vullo::clockSecondsNow();
    if (!args.name && !vullo::clockInCalendar(clock))
        vullo::complain("the clock is off the calendar (1970-01-01 to 9999-12-31): the puzzle of " +
                        vullo::dateText(vullo::dayOfClock(clock)));
    const vullo::PuzzleName name = args.name ? *args.name : vullo::dailyPuzzle(vullo::dayOfClock(clock));
    const vullo::Puzzle puzzle = vullo::makePuzzle(name);
    const vullo::ExitStatus written = vullo::writeOutput(vullo::boardToText(puzzle.board), "the puzzle");
    if (written != vullo::exitDone) return written;
    (void)vullo::writeAll(STDERR_FILENO, "name=" + vullo::puzzleNameToShare(name) + '\n');
    return vullo::interruptRequested() ? vullo::exitInterrupted : vullo::exitDone;
}

vullo::ExitStatus generatePuzzle(const vullo::SolveArgs& args) {
    if (args.name || args.daily) return generateNamedPuzzle(args);
    const vullo::PuzzleName name{static_cast<vullo::u8>(args.dim), static_cast<vullo::u8>(args.level),
                                 args.seed ? *args.seed : freshSeed()};
    const vullo::Puzzle puzzle = vullo::makePuzzle(name);
    const vullo::ExitStatus written = vullo::writeOutput(vullo::boardToText(puzzle.board), "the puzzle");
    if (written != vullo::exitDone) return written;
    const std::string size = std::to_string(args.dim) + " x " + std::to_string(args.dim);
    if (name.level == vullo::puzzleLevelExpert && puzzle.name.level == vullo::puzzleLevelMax)
        vullo::complain(size + " has no puzzle that needs rule D: the puzzle is the deepest of level 3, " +
                        vullo::puzzleNameText(puzzle.name));
    else if (puzzle.name.level != name.level)
        vullo::complain(size + " reaches level " + std::to_string(puzzle.name.level) +
                        " at most: the puzzle is of level " + std::to_string(puzzle.name.level));
    // Whoever wants only the board sends standard error elsewhere.
    (void)vullo::writeAll(STDERR_FILENO, "seed=" + std::to_string(puzzle.name.seed) + '\n');
    return vullo::interruptRequested() ? vullo::exitInterrupted : vullo::exitDone;
}

// Everything that may allocate runs here, inside main's handler of
// std::bad_alloc.
int run(int argc, char** argv) {
    const auto parsed = vullo::parseSolveArgs(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.args) {
        vullo::complain(parsed.error + "; " + vullo::solveUsage);
        return vullo::exitBadInput;
    }
    const vullo::SolveArgs& args = *parsed.args;
    switch (args.action) {
        case vullo::SolveAction::help: return vullo::writeOutput(vullo::solveHelp, "the help");
        case vullo::SolveAction::version: return vullo::writeOutput("vullo-solve " VULLO_VERSION "\n", "the version");
        case vullo::SolveAction::completeBoard: return completeBoardFile(*args.boardFile);
        case vullo::SolveAction::count: return countCoverings(args);
        case vullo::SolveAction::grade: return gradeBoardFile(args);
        case vullo::SolveAction::generate: return generatePuzzle(args);
        case vullo::SolveAction::search: break;
    }
    return searchBoard(args);
}

}  // namespace

int main(int argc, char** argv) {
    vullo::catchInterrupts();
    try {
        return run(argc, argv);
    } catch (const std::bad_alloc&) {
        vullo::complain("out of memory");
        return vullo::exitOutOfMemory;
    }
}
