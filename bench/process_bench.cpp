// Whole vullo-solve processes, started with posix_spawn and waited for: what
// a script that runs it once per board pays per board, start-up and exit
// included. Wall-clock time; output goes to /dev/null.
//
// Solve/...: one process per iteration, on the fastest board (solved at
// once), the two hardest boards of the search, and --board on a started
// board and on the slowest board found for the completion.
// Every13: one iteration runs all 170 positions of 13 x 13 (169 green cells
// and no green tile), one process each.
// Generate/DIM/LEVEL: one iteration makes the puzzles of seeds 0 to 99,
// one `vullo-solve --generate DIM --level LEVEL --seed S` process each;
// LEVEL 4 is the expert puzzle (goal on 13 x 13: 1 s median, 4 s worst).
// Counters: child_cpu_ms, the processor time of one vullo-solve process
// (wall time minus it is mostly waiting for a core on a busy machine);
// per_process_ms, Every13's wall time per process; Generate's median_ms
// and worst_ms (wall, per process), worst_seed, and cpu_median_ms and
// cpu_worst_ms (processor time).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Ended {
    int status;    // the exit status; -1 when it did not start or a signal ended it
    double cpuMs;  // the child's own processor time, user and system
};

Ended runSolver(const std::vector<std::string>& args) {
    std::vector<std::string> all{VULLO_SOLVE};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return {-1, 0};
    int status = 0;
    rusage usage{};
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {}
    const double cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-3;
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, cpuMs};
}

// The first of complete_bench's Hardest boards: refuted after about
// 110,000 states, the slowest completion found.
constexpr const char* slowestCompletion =
    ".............\n.............\n.............\n.............\n.............\n"
    ".............\n.............\n.............\n.............\n.........G...\n"
    "........<->..\n......<-><->.\n.<->.........\n";

std::string slowestCompletionFile() {
    static const std::string path = [] {
        char name[] = "/tmp/vullo-process-bench-XXXXXX";
        const int fd = mkstemp(name);
        if (fd < 0) return std::string();
        const std::size_t length = std::strlen(slowestCompletion);
        const bool written = write(fd, slowestCompletion, length) == static_cast<ssize_t>(length);
        close(fd);
        return written ? std::string(name) : std::string();
    }();
    return path;
}

void Solve(benchmark::State& state, std::vector<std::string> args) {
    for (std::string& a : args)
        if (a == "@slowest") a = slowestCompletionFile();
    double cpuMs = 0;
    for (auto _ : state) {
        const Ended ended = runSolver(args);
        if (ended.status != 0) {
            state.SkipWithError("vullo-solve did not exit with status 0");
            return;
        }
        cpuMs += ended.cpuMs;
    }
    state.counters["child_cpu_ms"] = benchmark::Counter(cpuMs, benchmark::Counter::kAvgIterations);
}

void Every13(benchmark::State& state) {
    std::vector<std::vector<std::string>> positions{{"13"}};
    for (int y = 1; y <= 13; ++y)
        for (int x = 1; x <= 13; ++x) positions.push_back({"13", std::to_string(x), std::to_string(y)});
    double cpuMs = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        for (const auto& args : positions) {
            const Ended ended = runSolver(args);
            if (ended.status != 0) {
                state.SkipWithError("vullo-solve did not exit with status 0");
                return;
            }
            cpuMs += ended.cpuMs;
        }
    }
    const double wallMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const double processes = static_cast<double>(positions.size() * state.iterations());
    state.counters["per_process_ms"] = wallMs / processes;
    state.counters["child_cpu_ms"] = cpuMs / processes;
}

// The median of some numbers, the mean of the two middle ones when even.
double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n == 0 ? 0 : n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

constexpr int generateSeeds = 100;

void Generate(benchmark::State& state) {
    const std::string dim = std::to_string(state.range(0));
    const std::string level = std::to_string(state.range(1));
    std::vector<double> wallMs;
    std::vector<double> cpuMs;
    for (auto _ : state) {
        for (int seed = 0; seed < generateSeeds; ++seed) {
            const auto start = std::chrono::steady_clock::now();
            const Ended ended = runSolver({"--generate", dim, "--level", level, "--seed", std::to_string(seed)});
            wallMs.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            if (ended.status != 0) {
                state.SkipWithError("vullo-solve did not exit with status 0");
                return;
            }
            cpuMs.push_back(ended.cpuMs);
        }
    }
    const auto worst = std::max_element(wallMs.begin(), wallMs.end());
    state.counters["median_ms"] = median(wallMs);
    state.counters["worst_ms"] = *worst;
    state.counters["worst_seed"] = static_cast<double>((worst - wallMs.begin()) % generateSeeds);
    state.counters["cpu_median_ms"] = median(cpuMs);
    state.counters["cpu_worst_ms"] = *std::max_element(cpuMs.begin(), cpuMs.end());
}

}  // namespace

#define VULLO_PROCESS_BENCH(name, ...)            \
    BENCHMARK_CAPTURE(Solve, name, {__VA_ARGS__}) \
        ->UseRealTime()                           \
        ->Unit(benchmark::kMillisecond)           \
        ->Repetitions(5)                          \
        ->ReportAggregatesOnly(true)

VULLO_PROCESS_BENCH(fastest_13_green_7_7, "13", "7", "7");
VULLO_PROCESS_BENCH(hardest_13_no_green, "13");
VULLO_PROCESS_BENCH(hardest_13_green_11_13, "13", "11", "13");
VULLO_PROCESS_BENCH(board_13_started, "--board", VULLO_STARTED_BOARD);
VULLO_PROCESS_BENCH(board_13_slowest_completion, "--board", "@slowest");
BENCHMARK(Every13)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);
BENCHMARK(Generate)
    ->ArgsProduct({{4, 5, 7, 8, 10, 11, 13}, {1, 2, 3}})
    ->Args({11, 4})
    ->Args({13, 4})
    ->ArgNames({"dim", "level"})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_MAIN();
