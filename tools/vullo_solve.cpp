// vullo-solve DIM [X Y]: runs the program's search headless on a DIM x DIM
// board with the green tile at column X, row Y (no green tile without X Y),
// and prints "result=R tiles=T ms=M" followed by the final board.
// Ctrl+C stops the search at its next pass.
//
// vullo-solve --board FILE (- for standard input): reads a board in the
// text this program prints, keeps its green tile and its tiles, completes
// it, and prints the same: the result line and the completed board (the
// board as read when there is no covering).
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <iostream>

#include "board_file.h"
#include "core/board_text.h"
#include "core/complete.h"
#include "core/solver.h"
#include "solve_args.h"
#include "timing/timer_unit.h"
#include "ui/status_texts.h"

namespace {

volatile std::sig_atomic_t interrupted = 0;

extern "C" void onInterrupt(int) { interrupted = 1; }

class TerminalHost : public vullo::SearchHost {
public:
    explicit TerminalHost(bool showProgress) : showProgress_(showProgress) {}
    ~TerminalHost() override {
        if (shown_) std::fputs("\r\033[K", stderr);
    }

    bool stepMode() override { return false; }
    bool stopRequested() override { return interrupted != 0; }
    bool looksAtBoard() override { return false; }
    void setStatus(const vullo::StatusMessage& message) override {
        if (!showProgress_) return;
        std::fprintf(stderr, "\r%s\033[K", vullo::ui::statusText(message).c_str());
        std::fflush(stderr);
        shown_ = true;
    }
    void redrawAll() override {}
    void processEvents() override {}
    void waitForStep() override {}
    // The seconds of a progress report are only worth a clock reading when
    // they are shown.
    std::uint32_t tickCount() override { return showProgress_ ? timer_unit::tickCount() : 0; }

private:
    bool showProgress_;
    bool shown_ = false;
};

void printResult(int result, std::uint64_t tilesLaid, std::int64_t us, const vullo::BoardModel& board) {
    std::cout << "result=" << result << " tiles=" << tilesLaid << " ms=" << vullo::ui::millisecondsText(us) << '\n'
              << vullo::boardToText(board);
}

int completeBoardFile(const std::string& path) {
    vullo::BoardFile file = vullo::readBoardFile(path);
    if (!file.board) {
        std::cerr << "vullo-solve: " << file.error << '\n';
        return 2;
    }
    vullo::BoardModel& board = *file.board;
    timer_unit::initialise();
    const std::uint64_t c0 = timer_unit::readCycles();
    const vullo::Completion completion = vullo::completeBoard(board);
    const std::uint64_t c1 = timer_unit::readCycles();
    for (const vullo::Tile& t : completion.tiles) board.layTile(t.kind, t.x, t.y);
    printResult(completion.solved() ? vullo::resultSolved : vullo::resultNoSolution, completion.tilesLaid,
                timer_unit::cyclesToMicroseconds(static_cast<std::int64_t>(c1 - c0)), board);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const auto parsed = vullo::parseSolveArgs(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.args) {
        std::cerr << "vullo-solve: " << parsed.error << "; " << vullo::solveUsage << '\n';
        return 2;
    }
    const vullo::SolveArgs& args = *parsed.args;
    if (args.boardFile) return completeBoardFile(*args.boardFile);

    vullo::BoardModel board = vullo::emptyBoardOfSize(static_cast<vullo::u8>(args.dim));
    if (args.greenX) board.setGreen(*args.greenX, *args.greenY);

    timer_unit::initialise();
    std::signal(SIGINT, onInterrupt);

    vullo::SearchOutcome outcome;
    std::int64_t us = 0;
    {
        TerminalHost host(isatty(STDERR_FILENO) != 0);
        const std::uint64_t c0 = timer_unit::readCycles();
        outcome = vullo::search(board, host);
        const std::uint64_t c1 = timer_unit::readCycles();
        us = timer_unit::cyclesToMicroseconds(static_cast<std::int64_t>(c1 - c0));
    }

    printResult(outcome.result, outcome.tilesLaid, us, board);
    return 0;
}
