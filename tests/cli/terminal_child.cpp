/*
 * Starts the solver in a session of its own on a new pseudo-terminal and keeps the master side, so
 * a test can type keys and read what the terminal shows. The constructor can first stop the
 * terminal's output, then forks and execs with its signal settings laid down; the two waits poll
 * /proc until the child reaches a known state, so that a key typed next arrives at a defined
 * moment. finish() comes last: it gathers both outputs and gives up the descriptors and process
 * number that the other methods use.
 */
#include "cli/terminal_child.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <thread>

namespace vullo::test {

using namespace child;

namespace {

// Types Ctrl+S and waits until the terminal holds its output: a write that
// must not wait then writes nothing. (tcflow() would hold it too, but then
// only tcflow() lets it go, not Ctrl+C or Ctrl+Q as with a user.)
bool holdOutput(int terminal, int side) {
    // O_NONBLOCK belongs to the open terminal, not to one descriptor, so the child's copies of
    // `side` would share it. It must be off again before the fork, or the child's held write would
    // fail with EAGAIN instead of blocking.
    const int flags = ::fcntl(side, F_GETFL);
    ::fcntl(side, F_SETFL, flags | O_NONBLOCK);
    ::fcntl(terminal, F_SETFL, ::fcntl(terminal, F_GETFL) | O_NONBLOCK);
    bool held = false;
    if (::write(terminal, "\x13", 1) == 1) {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (!held && std::chrono::steady_clock::now() < deadline) {
            // Ctrl+S may take effect with a delay, so single bytes are tried until one is refused;
            // those that got through are read away below.
            held = ::write(side, "x", 1) < 0 && errno == EAGAIN;
            char drained[64];
            while (::read(terminal, drained, sizeof drained) > 0) {}
            if (!held) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    ::fcntl(side, F_SETFL, flags);
    ::fcntl(terminal, F_SETFL, ::fcntl(terminal, F_GETFL) & ~O_NONBLOCK);
    if (!held) ADD_FAILURE() << "the terminal does not hold its output after Ctrl+S";
    return held;
}

}  // namespace

TerminalChild::TerminalChild(const std::vector<std::string>& args, Options options) {
    int terminal = -1, side = -1, out[2];
    if (::openpty(&terminal, &side, nullptr, nullptr, nullptr) != 0 || ::pipe2(out, O_CLOEXEC) != 0) {
        ADD_FAILURE() << "pseudo-terminal: " << std::strerror(errno);
        return;
    }
    if (options.outputStopped && !holdOutput(terminal, side)) {
        // The members do not hold these descriptors yet, so the destructor would not close them.
        for (int fd : {terminal, side, out[0], out[1]}) ::close(fd);
        return;
    }
    // Built before the fork, because allocating memory is not async-signal-safe.
    std::vector<std::string> all = withProgram(args);
    std::vector<char*> argv = argvFor(all);
    started_ = now();
    pid_ = ::fork();
    // setsid() comes first: only a session leader can take a controlling terminal, and without one
    // Ctrl+C would send the child no SIGINT.
    if (pid_ == 0) {
        // Only async-signal-safe calls between fork and exec.
        ::setsid();
        ::ioctl(side, TIOCSCTTY, 0);
        ::dup2(side, STDIN_FILENO);
        ::dup2(side, STDERR_FILENO);
        ::dup2(out[1], STDOUT_FILENO);
        ::close(terminal);
        if (side > STDERR_FILENO) ::close(side);
        // Ignored signals stay ignored across exec, and so does the signal mask below; setting
        // both keeps the test runner's own settings out of the child.
        struct sigaction action {};
        action.sa_handler = options.interruptIgnored ? SIG_IGN : SIG_DFL;
        ::sigaction(SIGINT, &action, nullptr);
        action.sa_handler = SIG_DFL;
        ::sigaction(SIGPIPE, &action, nullptr);
        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(side);
    ::close(out[1]);
    // The parent's copies of the child's ends are closed by now; while one stayed open, reading
    // would not come to an end when the child does.
    terminal_ = terminal;
    out_ = out[0];
    if (pid_ < 0) ADD_FAILURE() << "fork: " << std::strerror(errno);
}

TerminalChild::~TerminalChild() {
    if (terminal_ >= 0) ::close(terminal_);
    if (out_ >= 0) ::close(out_);
    // The guard matters: kill() with -1 would signal every process the test may signal.
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
}

bool TerminalChild::waitForInterruptHandler() {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    const std::string path = "/proc/" + std::to_string(pid_) + "/status";
    while (std::chrono::steady_clock::now() < deadline) {
        std::ifstream status(path);
        std::string line;
        while (std::getline(status, line)) {
            if (line.rfind("SigCgt:", 0) != 0) continue;
            // A hexadecimal mask in which signal n is bit n - 1. SIGINT is 2, so 0000000000004002
            // has its bit (0x2) set and 0000000000004000 does not.
            const unsigned long long caught = std::stoull(line.substr(7), nullptr, 16);
            if (caught & (1ULL << (SIGINT - 1))) return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ADD_FAILURE() << "vullo-solve did not catch SIGINT within a minute";
    return false;
}

bool TerminalChild::waitUntilBlockedIn(long syscall, int fd) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    const std::string proc = "/proc/" + std::to_string(pid_);
    while (std::chrono::steady_clock::now() < deadline) {
        // "NUMBER ARG1 ..." while inside a system call, "running" otherwise.
        std::ifstream file(proc + "/syscall");
        std::string first, firstArgument;
        if (file >> first >> firstArgument) {
            // The call number is decimal and the argument hexadecimal: "1 0x2 ..." matches syscall
            // 1 on descriptor 2. A lone "running" fails the second extraction and skips the
            // fallback too, so polling goes on.
            if (first != "running" && std::stol(first) == syscall && std::stol(firstArgument, nullptr, 16) == fd)
                return true;
        } else if (first != "running") {
            // Where the system call is not shown (no permission): the child
            // computes or waits for a core except where it blocks, so an
            // interruptible sleep ("S", third field of stat) is that place.
            std::ifstream stat(proc + "/stat");
            std::string pid, name, state;
            if (stat >> pid >> name >> state && state == "S") return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ADD_FAILURE() << "vullo-solve did not block in system call " << syscall << " on descriptor " << fd;
    return false;
}

void TerminalChild::type(std::string_view keys) {
    if (::write(terminal_, keys.data(), keys.size()) != static_cast<ssize_t>(keys.size()))
        ADD_FAILURE() << "cannot type on the terminal: " << std::strerror(errno);
}

ChildOutcome TerminalChild::finish() {
    std::string outText, terminalText;
    nonBlocking(terminal_);
    nonBlocking(out_);
    pump(pid_, {{out_, &outText}, {terminal_, &terminalText}}, -1, {});
    terminal_ = out_ = -1;
    ChildOutcome outcome = reap(pid_, started_);
    // Once collected, the number may be given to another process, which the destructor must not
    // kill.
    pid_ = -1;
    outcome.out = std::move(outText);
    // All that the terminal put out, so its echo of typed keys can stand among the solver's error
    // text.
    outcome.err = std::move(terminalText);
    return outcome;
}

}  // namespace vullo::test
