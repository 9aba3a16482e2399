/*
 * Carries bytes between a test and the child process it started, then collects how that child
 * ended. The caller takes a start time from now, makes its descriptors non-blocking, and calls
 * pump before reap. A child blocked on a full pipe never exits, so waiting before its output is
 * drained would hang.
 */
#include "cli/child_io.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace vullo::test::child {

double now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

// The pointers hold only while args is neither changed nor destroyed; the closing null ends the
// list for exec.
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
        // The wait is cut at one second so that the deadline is checked even while the child is
        // silent.
        if (::poll(polled.data(), polled.size(), 1000) < 0 && errno != EINTR) return;
        // Each open stream is read whatever poll reported, so a blocking descriptor would stall
        // the others; EAGAIN means another round.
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
            // A write may be partial: if 4 of 10 bytes are accepted, 6 stay for the next round.
            // Empty input closes the pipe at once.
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
    // wait4 gives the usage of this child alone, so earlier runs do not add to it.
    while (::wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {}
    outcome.wallSeconds = now() - started;
    if (WIFEXITED(status)) outcome.exitStatus = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) outcome.signal = WTERMSIG(status);
    outcome.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    return outcome;
}

}  // namespace vullo::test::child
