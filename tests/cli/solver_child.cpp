#include "cli/solver_child.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <thread>

extern char** environ;

namespace vullo::test {

namespace {

constexpr auto patience = std::chrono::seconds(60);

double now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::vector<char*> argvFor(std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    return argv;
}

std::vector<std::string> withProgram(const std::vector<std::string>& args) {
    std::vector<std::string> all{VULLO_SOLVE};
    all.insert(all.end(), args.begin(), args.end());
    return all;
}

// Reads and writes until the child has closed its ends of every pipe and
// the terminal; each descriptor is closed when done. A descriptor of -1
// is skipped. A child that takes more than a minute is killed.
struct Stream {
    int fd;
    std::string* into;
};

void pump(pid_t child, std::vector<Stream> reads, int inputFd, std::string_view input) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        std::vector<pollfd> polled;
        for (const Stream& s : reads)
            if (s.fd >= 0) polled.push_back({s.fd, POLLIN, 0});
        if (inputFd >= 0) polled.push_back({inputFd, POLLOUT, 0});
        if (polled.empty()) return;
        if (std::chrono::steady_clock::now() > deadline) {
            ADD_FAILURE() << "the child did not end within a minute";
            ::kill(child, SIGKILL);
            for (const pollfd& p : polled) ::close(p.fd);
            return;
        }
        if (::poll(polled.data(), polled.size(), 1000) < 0 && errno != EINTR) return;
        for (Stream& s : reads) {
            if (s.fd < 0) continue;
            char buffer[65536];
            const ssize_t n = ::read(s.fd, buffer, sizeof buffer);
            if (n > 0) {
                s.into->append(buffer, static_cast<std::size_t>(n));
            } else if (n == 0 || (errno != EAGAIN && errno != EINTR)) {
                // EIO on a terminal's master: every slave side is closed.
                ::close(s.fd);
                s.fd = -1;
            }
        }
        if (inputFd >= 0) {
            const ssize_t n = input.empty() ? 0 : ::write(inputFd, input.data(), input.size());
            if (n > 0) input.remove_prefix(static_cast<std::size_t>(n));
            if (input.empty() || (n < 0 && errno != EAGAIN && errno != EINTR)) {
                ::close(inputFd);
                inputFd = -1;
            }
        }
    }
}

void nonBlocking(int fd) { ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK); }

ChildOutcome reap(pid_t pid, double started) {
    ChildOutcome outcome;
    int status = 0;
    rusage usage{};
    while (::wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    outcome.wallSeconds = now() - started;
    if (WIFEXITED(status)) outcome.exitStatus = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) outcome.signal = WTERMSIG(status);
    outcome.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    return outcome;
}

// Types Ctrl+S and waits until the terminal holds its output: a write that
// must not wait then writes nothing. (tcflow() would hold it too, but then
// only tcflow() lets it go, not Ctrl+C or Ctrl+Q as with a user.)
bool holdOutput(int terminal, int side) {
    const int flags = ::fcntl(side, F_GETFL);
    ::fcntl(side, F_SETFL, flags | O_NONBLOCK);
    ::fcntl(terminal, F_SETFL, ::fcntl(terminal, F_GETFL) | O_NONBLOCK);
    bool held = false;
    if (::write(terminal, "\x13", 1) == 1) {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (!held && std::chrono::steady_clock::now() < deadline) {
            held = ::write(side, "x", 1) < 0 && errno == EAGAIN;
            char drained[64];
            while (::read(terminal, drained, sizeof drained) > 0) {
            }
            if (!held) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    ::fcntl(side, F_SETFL, flags);
    ::fcntl(terminal, F_SETFL, ::fcntl(terminal, F_GETFL) & ~O_NONBLOCK);
    if (!held) ADD_FAILURE() << "the terminal does not hold its output after Ctrl+S";
    return held;
}

}  // namespace

ChildOutcome runSolver(const std::vector<std::string>& args, const std::optional<std::string>& input) {
    int in[2], out[2], err[2];
    if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) {
        ADD_FAILURE() << "pipe: " << std::strerror(errno);
        return {};
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (input)
        posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    else
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
    // The child starts with SIGINT and SIGPIPE as a shell's foreground job
    // has them, whatever the test runner inherited.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGINT);
    sigaddset(&defaults, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

    std::vector<std::string> all = withProgram(args);
    std::vector<char*> argv = argvFor(all);
    const double started = now();
    pid_t pid = -1;
    const int spawned = ::posix_spawn(&pid, argv[0], &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    ::close(in[0]);
    ::close(out[1]);
    ::close(err[1]);
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << argv[0] << ": " << std::strerror(spawned);
        ::close(in[1]), ::close(out[0]), ::close(err[0]);
        return {};
    }
    std::string outText, errText;
    nonBlocking(out[0]);
    nonBlocking(err[0]);
    nonBlocking(in[1]);
    // A child that stops reading its input must not end the test with SIGPIPE.
    struct sigaction ignorePipe {}, previous {};
    ignorePipe.sa_handler = SIG_IGN;
    ::sigaction(SIGPIPE, &ignorePipe, &previous);
    if (input) {
        pump(pid, {{out[0], &outText}, {err[0], &errText}}, in[1], *input);
    } else {
        ::close(in[1]);
        pump(pid, {{out[0], &outText}, {err[0], &errText}}, -1, {});
    }
    ::sigaction(SIGPIPE, &previous, nullptr);
    ChildOutcome outcome = reap(pid, started);
    outcome.out = std::move(outText);
    outcome.err = std::move(errText);
    return outcome;
}

TerminalChild::TerminalChild(const std::vector<std::string>& args, Options options) {
    int terminal = -1, side = -1, out[2];
    if (::openpty(&terminal, &side, nullptr, nullptr, nullptr) != 0 || ::pipe2(out, O_CLOEXEC) != 0) {
        ADD_FAILURE() << "pseudo-terminal: " << std::strerror(errno);
        return;
    }
    if (options.outputStopped && !holdOutput(terminal, side)) {
        for (int fd : {terminal, side, out[0], out[1]}) ::close(fd);
        return;
    }
    std::vector<std::string> all = withProgram(args);
    std::vector<char*> argv = argvFor(all);
    started_ = now();
    pid_ = ::fork();
    if (pid_ == 0) {
        // Only async-signal-safe calls between fork and exec.
        ::setsid();
        ::ioctl(side, TIOCSCTTY, 0);
        ::dup2(side, STDIN_FILENO);
        ::dup2(side, STDERR_FILENO);
        ::dup2(out[1], STDOUT_FILENO);
        ::close(terminal);
        if (side > STDERR_FILENO) ::close(side);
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
    terminal_ = terminal;
    out_ = out[0];
    if (pid_ < 0) ADD_FAILURE() << "fork: " << std::strerror(errno);
}

TerminalChild::~TerminalChild() {
    if (terminal_ >= 0) ::close(terminal_);
    if (out_ >= 0) ::close(out_);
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
    pid_ = -1;
    outcome.out = std::move(outText);
    outcome.err = std::move(terminalText);
    return outcome;
}

}  // namespace vullo::test
