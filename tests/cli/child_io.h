// What the runs of vullo-solve as a child process share: the outcome, and
// the plumbing between starting the child and collecting it.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

namespace vullo::test {

struct ChildOutcome {
    int exitStatus = -1;  // -1 when a signal ended it
    int signal = 0;
    std::string out;
    std::string err;  // for a run on a terminal: everything the terminal received
    double cpuSeconds = 0;
    double wallSeconds = 0;
};

namespace child {

// How long a child may take before it counts as hung.
inline constexpr auto patience = std::chrono::seconds(60);

// Seconds of the steady clock.
double now();

// The program path followed by args, and the argv that points into them.
std::vector<std::string> withProgram(const std::vector<std::string>& args);
std::vector<char*> argvFor(std::vector<std::string>& args);

struct Stream {
    int fd;
    std::string* into;
};

// Reads and writes until the child has closed its ends of every pipe and
// the terminal; each descriptor is closed when done. A descriptor of -1
// is skipped. A child that takes more than a minute is killed.
void pump(pid_t child, std::vector<Stream> reads, int inputFd, std::string_view input);

void nonBlocking(int fd);

// Waits for the child; its exit, signal, processor and wall time.
ChildOutcome reap(pid_t pid, double started);

}  // namespace child
}  // namespace vullo::test
