// vullo-solve with standard error on a terminal: the progress line and
// Ctrl+C typed on the keyboard.
#include <gtest/gtest.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>

#include "cli/terminal_child.h"

namespace vullo::test {
namespace {

// 13 x 13 without a green tile: the hardest board, 171,072 progress reports,
// no covering.
const std::vector<std::string> hardestBoard = {"13"};
constexpr const char* hardestResult = "result=0 tiles=171072081059 ms=";

// The texts the terminal was given, in order: each write starts with a
// carriage return and ends by clearing the rest of the line. An erased line
// reads as "".
std::vector<std::string> progressTexts(const std::string& terminal) {
    std::vector<std::string> texts;
    const std::string clear = "\033[K";
    std::size_t at = 0;
    while (at < terminal.size()) {
        EXPECT_EQ(terminal[at], '\r') << "at byte " << at;
        const std::size_t end = terminal.find(clear, at);
        if (end == std::string::npos) {
            ADD_FAILURE() << "a text that does not clear the rest of its line";
            break;
        }
        texts.push_back(terminal.substr(at + 1, end - at - 1));
        at = end + clear.size();
    }
    return texts;
}

int lineCount(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

TEST(SolverOnTerminal, ProgressIsWrittenOnlyWhenItsTextChanges) {
    TerminalChild child(hardestBoard, {});
    const ChildOutcome run = child.finish();
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.out.rfind(hardestResult, 0), 0u) << run.out.substr(0, 80);

    const std::vector<std::string> texts = progressTexts(run.err);
    ASSERT_GE(texts.size(), 2u) << "no progress shown: " << run.err.substr(0, 200);
    EXPECT_EQ(texts.back(), "") << "the progress line is left on the terminal";
    for (std::size_t i = 0; i + 1 < texts.size(); ++i) {
        EXPECT_EQ(texts[i].rfind("searching ", 0), 0u) << texts[i];
        if (i > 0) {
            EXPECT_NE(texts[i], texts[i - 1]) << "the same text written again";
        }
    }
    // At most one text per 250 ms after the first, however long the run
    // took on this machine.
    const std::size_t written = texts.size() - 1;
    EXPECT_LE(written, 1 + static_cast<std::size_t>(run.wallSeconds / 0.25)) << run.wallSeconds << " s";
}

// Ctrl+S first: the terminal holds the first progress text, so the search
// cannot end before Ctrl+C reaches it, whenever that happens once the
// handler is in place (before the search, during it, or while it waits for
// the terminal). The outcome does not depend on timing.
TEST(SolverOnTerminal, CtrlCStopsTheSearchPrintsResultTwoAndExits130) {
    TerminalChild child(hardestBoard, {.interruptIgnored = false, .outputStopped = true});
    ASSERT_TRUE(child.waitForInterruptHandler());
    child.type("\x03");  // also lets the terminal's output go, as Ctrl+Q would
    const ChildOutcome run = child.finish();
    EXPECT_EQ(run.signal, 0);
    EXPECT_EQ(run.exitStatus, 130);
    EXPECT_EQ(run.out.rfind("result=2 tiles=", 0), 0u) << run.out;
    EXPECT_EQ(lineCount(run.out), 1 + 13) << run.out;
}

// A caller that set SIGINT to be ignored (nohup, a background job of a
// script) keeps it ignored: Ctrl+C once the solver is well under way, held
// at its first progress text, changes nothing.
TEST(SolverOnTerminal, IgnoredInterruptStaysIgnored) {
    TerminalChild child(hardestBoard, {.interruptIgnored = true, .outputStopped = true});
    ASSERT_TRUE(child.waitUntilBlockedIn(SYS_write, STDERR_FILENO));
    child.type("\x03");
    const ChildOutcome run = child.finish();
    EXPECT_EQ(run.exitStatus, 0);
    EXPECT_EQ(run.out.rfind(hardestResult, 0), 0u) << run.out.substr(0, 80);
}

TEST(SolverOnTerminal, CtrlCWhileWaitingForABoardExits130WithoutOutput) {
    TerminalChild child({"--board", "-"}, {});
    ASSERT_TRUE(child.waitUntilBlockedIn(SYS_read, STDIN_FILENO));
    child.type("\x03");
    const ChildOutcome run = child.finish();
    EXPECT_EQ(run.signal, 0);
    EXPECT_EQ(run.exitStatus, 130);
    EXPECT_EQ(run.out, "");
}

}  // namespace
}  // namespace vullo::test
