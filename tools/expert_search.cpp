// vullo-expert-search: a deliberate search for boards of grade 4, which
// rule D finishes and A to C do not (docs/cli.md, "Boards that need rule
// D"). Not installed: a tool of the developers.
//
//   vullo-expert-search --size N --strategy beam|swap|lift|every|minimal
//                       [--seconds S] [--seed S] [--width K]
//                       [--progress S] [--expert] [--part I --parts N]
//
// The strategies (expert_strategies.h): beam, the hardest lifts from a
// random covering; swap, given tiles swapped from a deep level-3 puzzle;
// lift, its tiles lifted further with D; every, each board with one
// covering of every covering of the size (or of random ones); minimal,
// random boards with one covering from which no tile more can go.
//
// Prints a progress line every --progress seconds, every grade-4 board as
// it is found ("found: grade=4 ..." and the board text), and at the end
// a summary with the hardest puzzle met.
#include <cstdint>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "core/board/board.h"
#include "core/board/quoted_text.h"
#include "expert_strategies.h"

namespace {

using vullo::ExpertSearchOptions;

int refuse(const std::string& why) {
    std::cerr << "vullo-expert-search: " << why << '\n';
    return 2;
}

std::optional<std::uint64_t> number(std::string_view text, std::uint64_t most) {
    if (text.empty() || text.size() > 20) return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        const std::uint64_t digit = static_cast<std::uint64_t>(c - '0');
        if (value > (most - digit) / 10) return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

}  // namespace

int main(int argc, char** argv) {
    ExpertSearchOptions options;
    options.dim = 0;
    std::string strategy;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--expert") {
            options.expertStarts = true;
            continue;
        }
        if (i + 1 >= argc) return refuse(vullo::quotedText(arg) + " needs a value");
        const std::string_view value = argv[++i];
        if (arg == "--strategy") {
            if (value != "beam" && value != "swap" && value != "lift" && value != "every" && value != "minimal")
                return refuse("--strategy is beam, swap, lift, every or minimal");
            strategy = value;
            continue;
        }
        const auto n = number(value, UINT64_MAX);
        if (!n) return refuse(vullo::quotedText(arg) + " needs a number");
        if (arg == "--size") {
            if (!vullo::isBoardSize(static_cast<long long>(*n > 100 ? 0 : *n)))
                return refuse("--size is one of 4, 5, 7, 8, 10, 11, 13");
            options.dim = static_cast<int>(*n);
        } else if (arg == "--seconds") {
            if (*n > 86400) return refuse("--seconds is 0 to 86400");
            options.seconds = static_cast<double>(*n);
        } else if (arg == "--seed") {
            options.seed = *n;
        } else if (arg == "--width") {
            if (*n < 1 || *n > 1000) return refuse("--width is 1 to 1000");
            options.width = static_cast<int>(*n);
        } else if (arg == "--progress") {
            if (*n < 1 || *n > 86400) return refuse("--progress is 1 to 86400");
            options.progressSeconds = static_cast<double>(*n);
        } else if (arg == "--parts") {
            if (*n < 1 || *n > 1000) return refuse("--parts is 1 to 1000");
            options.parts = static_cast<int>(*n);
        } else if (arg == "--part") {
            if (*n > 999) return refuse("--part is 0 to 999");
            options.part = static_cast<int>(*n);
        } else {
            return refuse("unknown argument " + vullo::quotedText(arg));
        }
    }
    if (options.dim == 0) return refuse("--size N is needed");
    if (options.part >= options.parts) return refuse("--part is below --parts");
    if (strategy.empty()) return refuse("--strategy beam|swap|lift|every|minimal is needed");

    vullo::ExpertLog log(options, std::cout);
    if (strategy == "beam")
        vullo::searchByBeam(options, log);
    else if (strategy == "swap")
        vullo::searchBySwaps(options, log);
    else if (strategy == "lift")
        vullo::searchByLifts(options, log);
    else if (strategy == "minimal")
        vullo::searchByMinimal(options, log);
    else {
        vullo::ExhaustiveCounts counts;
        vullo::searchEveryPuzzle(options, log, counts);
        std::cout << "every: coverings=" << counts.coveringsDone << " of " << counts.coveringsOfSize
                  << (counts.allCoverings ? " in order" : " drawn at random") << " boards=" << counts.boards
                  << " one-covering=" << counts.oneCovering << " beyond-c=" << counts.beyondC << '\n';
    }
    log.summary(strategy);
    return 0;
}
