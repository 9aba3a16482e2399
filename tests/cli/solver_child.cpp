/*
 * Runs the solver once with its three standard streams redirected and returns its output, exit and
 * times. Three pipes are made, the child is spawned on its ends of them, pump moves the bytes
 * until the streams close, and reap then collects the child. With no input given, the child reads
 * /dev/null and the input pipe goes unused.
 */
#include "cli/solver_child.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

extern char** environ;

namespace vullo::test {

using namespace child;

ChildOutcome runSolver(const std::vector<std::string>& args, const std::optional<std::string>& input) {
    int in[2], out[2], err[2];
    // Close-on-exec keeps the original pipe ends out of the child, while the copies made by dup2
    // stay open. A child holding in[1] would never see the end of its own input.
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
    // Without these flags the signal set and the mask above would be ignored.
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
    // The parent has dropped the child's ends by now; with out[1] still open here, reading out[0]
    // would never reach end of file.
    if (spawned != 0) {
        // posix_spawn returns the error number itself, so errno is not consulted.
        ADD_FAILURE() << "cannot start " << argv[0] << ": " << std::strerror(spawned);
        ::close(in[1]), ::close(out[0]), ::close(err[0]);
        return {};
    }
    std::string outText, errText;
    nonBlocking(out[0]);
    nonBlocking(err[0]);
    nonBlocking(in[1]);
    // A child that stops reading its input must not end the test with SIGPIPE.
    struct sigaction ignorePipe {
    }, previous{};
    // With the signal ignored, such a write fails with EPIPE, on which pump closes the input.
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

}  // namespace vullo::test
