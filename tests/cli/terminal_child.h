// vullo-solve run as a child process on a pseudo-terminal, the way a user
// at a terminal runs it.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

#include "cli/child_io.h"

namespace vullo::test {

// The solver with standard input and standard error on a new pseudo-terminal
// (its controlling terminal, with the usual settings: Ctrl+C interrupts,
// Ctrl+S/Ctrl+Q flow control) and standard output on a pipe. The
// destructor kills a child that is still running.
class TerminalChild {
public:
    struct Options {
        bool interruptIgnored = false;  // SIGINT set to be ignored, as by nohup or `cmd &`
        bool outputStopped = false;     // Ctrl+S typed first: the terminal holds its output
    };

    TerminalChild(const std::vector<std::string>& args, Options options);
    ~TerminalChild();
    TerminalChild(const TerminalChild&) = delete;
    TerminalChild& operator=(const TerminalChild&) = delete;

    // Each wait fails the test and returns false after a minute.
    // Until the child has a handler for SIGINT.
    bool waitForInterruptHandler();
    // Until the child is inside a write(2) or read(2) on descriptor fd that
    // has not returned: held by the stopped terminal, or waiting for input.
    bool waitUntilBlockedIn(long syscall, int fd);

    // As if typed on the terminal's keyboard.
    void type(std::string_view keys);
    // Reads everything until the child ends and collects it.
    ChildOutcome finish();

private:
    pid_t pid_ = -1;
    int terminal_ = -1;  // the pseudo-terminal's master side
    int out_ = -1;
    double started_ = 0;
};

}  // namespace vullo::test
